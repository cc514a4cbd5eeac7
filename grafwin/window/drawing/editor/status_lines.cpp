/*
 * Composes the two status lines that tell the user which keys work and what values they have set.
 * Small functions make items from the sketch, two items form a column, and `side_by_side` joins
 * the columns into two rows of markup with dividers between them. The widths are fixed in advance,
 * so the lines do not shift when a value changes. A separate plain line names the control
 * character at the cursor.
 */
#include "grafwin/window/drawing/editor/status_lines.hpp"

#include "common/text/strings.hpp"
#include "grafwin/window/drawing/editor/text_keys.hpp"
#include "grafwin/window/drawing/placement.hpp"
#include "grafwin/window/drawing/shape_painter.hpp"

namespace nuv::grafwin {
namespace {

// The names stand in the order of the enum values, which serve as indexes in `name_of`.
constexpr std::string_view type_names[] = {"ARROW", "POLYLINE", "BOX", "ELLIPSE", "TEXT"};
constexpr std::string_view frame_names[] = {"OFF", "BOX", "ELLIPS"};

// clang-format off
constexpr std::string_view line_samples[] = {
    "\xC4\xC4\xC4\xC4\xC4\xC4\xC4",
    "\xC4\xC4\xC4 \xC4\xC4\xC4",
    "\xFA\xFA\xFA\xFA\xFA\xFA\xFA",
    "\xC4\xFA\xC4\xFA\xC4\xFA\xC4",
    "\xC4 \xC4 \xC4 \xC4",
    "\xC4\xFA\xFA\xC4\xFA\xFA\xC4",
    "-------",
};
// clang-format on

/// A key, what it does, and the value that it changes.
struct Item {
    std::string_view key, label{};
    std::string value{};
    int width = 0;

    // Counts the characters that show, without markup, and takes the value at its fixed width: F2
    // with "-type:" and a width of 8 makes 2 + 6 + 8 = 16.
    int columns() const { return static_cast<int>(key.size() + label.size()) + width; }
};

/// Two items that stand one above the other.
using Column = std::array<Item, 2>;

/// A value from a file that has no name is shown as the first, which is how it is drawn.
template <class Value>
std::string name_of(Value value, std::span<const std::string_view> names) {
    const auto index = static_cast<std::size_t>(value);
    return std::string(names[index < names.size() ? index : 0]);
}

Item on_off(std::string_view key, std::string_view label, bool on) {
    return {key, label, on ? "ON" : "OFF", 3};
}

// Backgrounds from solid upwards replace the ON with a name: solid is "SOL", and the third one
// after it is "p3".
Item background_item(u8 background) {
    constexpr int solid_background = clear_background + solid_pattern;
    Item item = on_off("F6", "-clear:", background != no_background);
    if (background >= solid_background)
        item.value = background == solid_background ? "SOL" : formatted("p%d", background - solid_background);
    return item;
}

Item mode_item(const Shape& shape) {
    return {"F3", "-mode:", shape.mode == ObjectMode::Dynamic ? "DYNAMIC" : "FIXED", 7};
}
Item drag_item(const Sketch& sketch) {
    return on_off("F4", "-drag:", sketch.drag);
}
Item size_item(int step) {
    return {"F7", "-size:", std::to_string(step), 1};
}
Item colour_item(int colour) {
    return {"F8", "-color:", formatted("%2d", colour), 2};
}

Column position_column(const GraphContext& graph, const Sketch& sketch) {
    // The position is shown in page units and not in the coordinates that the points are stored
    // in.
    const Point at = page_units(sketch.current_point(), graph.box);
    return {{{"", "X=", formatted("%4d", at.x), 4}, {"", "Y=", formatted("%4d", at.y), 4}}};
}

// Follows what F2 and F6 do in `change_setting`: a box shows its frame and background, an arrow
// its label, and other objects their type and background.
Column kind_column(const Shape& shape) {
    if (shape.box_frame)
        return {on_off("F2", "-frame:", shape.box_frame == BoxFrame::On), background_item(shape.background)};
    return {Item{"F2", "-type:", name_of(shape.type, type_names), 8}, shape.type == ObjectType::Arrow
                                                                          ? on_off("F6", "-label:", shape.labelled)
                                                                          : background_item(shape.background)};
}

// Serves boxes as well as objects. "ins" and "cr" have no value; they just remind the user of
// those keys.
std::vector<Column> object_columns(const GraphContext& graph, const Sketch& sketch) {
    const Shape& shape = sketch.shape;
    return {kind_column(shape),
            {mode_item(shape), size_item(shape.line.width)},
            {drag_item(sketch), colour_item(shape.line.colour)},
            {Item{"F5", "-style:", name_of(shape.line.type, line_samples), 7}, Item{"F9", "-help   cursors"}},
            {Item{"ins"}, Item{"cr"}},
            position_column(graph, sketch)};
}

std::vector<Column> text_columns(const GraphContext& graph, const Sketch& sketch) {
    const Shape& shape = sketch.shape;
    const TextAttributes& text = shape.text_attrs;
    const FontLibrary& fonts = graph.canvas.fonts;
    // Needs a sketch in text mode, as it takes the laid-out text for granted. The angle comes in
    // tenths of a degree, so 450 is shown as 45.
    const int degrees = ShapePainter(graph, shape).text()->angle() / 10;
    return {{Item{"F1", "-rotat:", formatted("%3d", degrees), 3}, background_item(shape.background)},
            {Item{"F2", "-type:", "TEXT", 4}, size_item(text.style.size)},
            {mode_item(shape), colour_item(text.style.colour)},
            {drag_item(sketch), Item{"F9", "-help"}},
            {Item{"F5", "-font:", std::string(fonts.name_at(fonts.font_entry_of_number(text.font))), 8},
             Item{"F10", "-frame:", name_of(text.frame, frame_names), 6}},
            position_column(graph, sketch)};
}

// `columns` must be at least the item's own width, or the count of blanks turns negative. The
// blanks are worked out from the visible width, since the markup codes take no room: the mode item
// has 15 columns and the size item below it 9, so the latter gets 6. The value is padded before it
// is quoted, so that quoting does not count towards its width.
std::string markup_of(const Item& item, int columns) {
    std::string markup = "^c[k]" + std::string(item.key) + "^c[t]" + std::string(item.label);
    if (item.width > 0)
        markup += "^p[" + markup_quote(str_pad_blank(item.value, item.width)) + "]";
    return markup.append(columns - item.columns(), ' ');
}

// Both items of a column are filled up to the wider one, which keeps the dividers of the two rows
// in line. The first column has no divider before it.
FormMarkup side_by_side(const std::vector<Column>& columns, std::string_view divider) {
    FormMarkup lines(2);
    for (const Column& column : columns)
        for (std::size_t row = 0; row < lines.size(); ++row) {
            if (&column != &columns.front())
                lines[row] += divider;
            lines[row] += markup_of(column[row], std::max(column[0].columns(), column[1].columns()));
        }
    return lines;
}

} // namespace

FormMarkup status_lines(const GraphContext& graph, const Sketch& sketch) {
    // The text columns are wider: they take 72 characters, or 77 with five dividers, and a blank
    // after each divider would make 82. The object columns take 68, or 78 with the blanks.
    if (sketch.mode() == EditMode::Text)
        return side_by_side(text_columns(graph, sketch), "^c[b]\xB3");
    return side_by_side(object_columns(graph, sketch), "^c[b]\xB3 ");
}

// While the text is dragged the cursor keys move the whole of it and not the cursor, so no
// character is described.
std::string control_character_line(const Sketch& sketch) {
    if (sketch.mode() != EditMode::Text || sketch.drag)
        return "";
    const std::string_view description = code_description(sketch.shape.text[sketch.cursor]);
    return description.empty() ? "" : " CONTROL CHARACTER      Key: " + std::string(description) + " ";
}

} // namespace nuv::grafwin
