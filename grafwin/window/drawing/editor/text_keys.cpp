/*
 * Turns one key press into a change of the sketch's text, text cursor or text alignment. edit_text
 * tries the groups of keys in turn: cursor keys, the two deleting keys, keys that type something,
 * and last the alignment keys. Typing and the moves between or along lines lay the text out
 * through a ShapePainter, since line positions and refused codes are read from its layout. One
 * table links keys, control codes and their descriptions; it is searched by key for typing and by
 * code for describing.
 */
#include "grafwin/window/drawing/editor/text_keys.hpp"

#include "grafwin/render/text/rich/text_lines.hpp"
#include "grafwin/window/drawing/shape_painter.hpp"
#include "platform/machine/sound.hpp"

namespace nuv::grafwin {
namespace {

// The limit comes from the field that the text is stored in, so typing stops before the text
// outgrows it.
constexpr std::size_t longest_text = decltype(DrawObject::text)::capacity;

struct CodeKey {
    KeyCode key;
    RichTextCode code;
    std::string_view description;
};

// clang-format off
constexpr CodeKey code_keys[] = {
    {key::keypad_plus,    RichTextCode::Superscript,   "<GREY+>.....Superscript"},
    {key::keypad_minus,   RichTextCode::Subscript,     "<GREY->.......Subscript"},
    {key::keypad_star,    RichTextCode::Explode,       "<GREY*>....Explode (*2)"},
    {key::page_up,        RichTextCode::HalfLineUp,    "<PgUp>........\xAE Line Up"},
    {key::page_down,      RichTextCode::HalfLineDown,  "<PgDn>......\xAE Line Down"},
    {key::ctrl_page_up,   RichTextCode::LineUp,        "<Ctrl+PgUp>.....Line Up"},
    {key::ctrl_page_down, RichTextCode::LineDown,      "<Ctrl+PgDn>...Line Down"},
    {key::end,            RichTextCode::LocalNewline,  "<End>.....Local Newline"},
    {key::ctrl_end,       RichTextCode::Newline,       "<Ctrl+End>......Newline"},
    {key::home,           RichTextCode::PreviousLevel, "<Home>...Previous Level"},
    {key::ctrl_home,      RichTextCode::MainLevel,     "<Ctrl+Home>..Main Level"},
    {key::ctrl('q'),      RichTextCode::CloseLocal,    "<Ctrl+Q>....Close Local"},
    {key::ctrl('s'),      RichTextCode::Stop,          "<Ctrl+S>......STOP code"},
    {key::ctrl_backspace, RichTextCode::GoBack,        "<Ctrl+BackSp>...Go back"},
    {key::tab,            RichTextCode::Underline,     "<Tab>.........Underline"},
    {key::shift_tab,      RichTextCode::Upperline,     "<Shift+Tab>...Upperline"},
};
// clang-format on

/// 0 for a key that types nothing.
char character_for(KeyCode key) {
    // The table is asked first, so a listed key gives its control code whatever character_of would
    // make of it. A result of 0 sends the key on to align in edit_text.
    const auto row = std::ranges::find(code_keys, key, &CodeKey::key);
    return row != std::end(code_keys) ? static_cast<char>(row->code) : static_cast<char>(key::character_of(key));
}

// The runs are copied out because the painter that laid them out ends with this call.
std::vector<TextRunNode> runs_of(const GraphContext& graph, const Shape& shape) {
    const ShapePainter painter(graph, shape);
    return {painter.text()->runs().begin(), painter.text()->runs().end()};
}

// The shape passed must already hold the character in question, as the answer is read from a
// layout of the whole text.
bool is_refused_code(const GraphContext& graph, const Shape& shape, int position) {
    const ShapePainter painter(graph, shape);
    return std::ranges::count(painter.text()->removed_codes(), position) != 0;
}

void text_type_char(const GraphContext& graph, Sketch& sketch, char character) {
    Shape longer = sketch.shape;
    longer.text.insert(sketch.cursor, 1, character);
    // The character is tried in a copy, so a refusal leaves text and cursor as they were. The
    // length is checked after the insertion: in a full text one more character exceeds
    // longest_text, and the test stops before any layout is made.
    if (longer.text.size() > longest_text || character == '\xFF' || is_refused_code(graph, longer, sketch.cursor))
        return machine::beep();
    sketch.shape = std::move(longer);
    ++sketch.cursor;
}

void text_delete_char(Sketch& sketch, int position) {
    // Backspace at the start of the text arrives here as -1. Delete at the end arrives with the
    // text's size, where erase takes nothing away and the cursor stays.
    if (position < 0)
        return;
    sketch.shape.text.erase(position, 1);
    sketch.cursor = position;
}

// A cursor key gives a position even when it cannot move, such as 0 for left at 0. An empty result
// means that the key belongs to another group.
std::optional<int> cursor_after(const GraphContext& graph, const Sketch& sketch, KeyCode key) {
    const int cursor = sketch.cursor;
    switch (key) {
    case key::left: return std::max(cursor - 1, 0);
    case key::right: return std::min(cursor + 1, static_cast<int>(sketch.shape.text.size()));
    case key::up: return position_above(runs_of(graph, sketch.shape), cursor);
    case key::down: return position_below(runs_of(graph, sketch.shape), cursor);
    case key::ctrl_left: return main_line_start(runs_of(graph, sketch.shape), cursor);
    case key::ctrl_right: return main_line_end(runs_of(graph, sketch.shape), cursor);
    default: return std::nullopt;
    }
}

void align(TextAttributes& text, KeyCode key) {
    switch (key) {
    case key::alt('l'): text.horizontal = static_cast<u8>(HAlign::Left); break;
    case key::alt('c'): text.horizontal = static_cast<u8>(HAlign::Centre); break;
    case key::alt('r'): text.horizontal = static_cast<u8>(HAlign::Right); break;
    case key::alt('t'): text.vertical = static_cast<u8>(VAlign::Top); break;
    case key::alt('h'): text.vertical = static_cast<u8>(VAlign::Half); break;
    case key::alt('b'): text.vertical = static_cast<u8>(VAlign::Bottom); break;
    default: break;
    }
}

} // namespace

void edit_text(const GraphContext& graph, Sketch& sketch, KeyCode key) {
    // The test is on the optional and not on the number in it, so a move to position 0 counts as
    // handled.
    if (const std::optional<int> position = cursor_after(graph, sketch, key))
        sketch.cursor = *position;
    else if (key == key::backspace)
        text_delete_char(sketch, sketch.cursor - 1);
    else if (key == key::del)
        text_delete_char(sketch, sketch.cursor);
    else if (const char character = character_for(key))
        text_type_char(graph, sketch, character);
    else
        align(sketch.shape.text_attrs, key);
    // What was deleted or typed may leave a code behind it with nothing to do.
    drop_refused_codes(graph, sketch);
}

std::string_view code_description(char character) {
    const auto row = std::ranges::find(code_keys, static_cast<RichTextCode>(character), &CodeKey::code);
    return row != std::end(code_keys) ? row->description : "";
}

} // namespace nuv::grafwin
