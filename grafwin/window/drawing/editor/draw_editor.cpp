/*
 * Runs the loop in which the user shapes one sketch with keys and mouse. A turn shows the sketch,
 * waits for a key and tries its effect on a copy, which replaces the sketch if it settles on the
 * page. A key that ends the edit yields an `EditEnd`, which goes through `take` and `run` to the
 * caller. The sketch belongs to the caller and is changed in place, so even after a cancel it
 * holds the last accepted state.
 */
#include "grafwin/window/drawing/editor/draw_editor.hpp"

#include "grafwin/window/drawing/editor/editor_screen.hpp"
#include "grafwin/window/drawing/editor/settings.hpp"
#include "grafwin/window/drawing/editor/text_keys.hpp"
#include "grafwin/window/help/menu_help.hpp"

namespace nuv::grafwin {
namespace {

constexpr std::chrono::milliseconds blink_time{150};
constexpr KeyCode help_key = key::f(9), font_tables_key = key::f(5);

/// The keys that close the help window and then count in the editor too.
constexpr KeyCode keys_through_help[] = {
    key::esc,         key::enter,      key::shift_f(9),        key::ctrl_print_screen,
    key::mouse_right, key::mouse_both, key::mouse_right_double};

// Up is +1 because y grows towards the top of the page.
std::optional<Point> direction_of(KeyCode key) {
    switch (key) {
    case key::left: return Point{-1, 0};
    case key::right: return Point{1, 0};
    case key::up: return Point{0, 1};
    case key::down: return Point{0, -1};
    default: return std::nullopt;
    }
}

HelpTopic topic_of(EditMode mode) {
    if (mode == EditMode::Text)
        return HelpTopic::Text;
    return mode == EditMode::Object ? HelpTopic::Object : HelpTopic::MetaBox;
}

class DrawEditor {
public:
    DrawEditor(GraphWindowState& window, Sketch& sketch)
        : window_(window), graph_(window.graph()), screen_(window.graph(), window.dialog_screen()), sketch_(sketch) {}

    EditEnd run() {
        for (;;)
            if (const std::optional<EditEnd> end = take(next_key()))
                return *end;
    }

private:
    KeyCode next_key() {
        using enum EditorScreen::Cursor;
        KeySource& keys = graph_.canvas.keys();
        EditorScreen::Cursor cursor = Shown;
        screen_.show(sketch_, cursor);
        // A wait that runs out flips the blink phase. Without a cursor both phases look alike, so
        // nothing is drawn again.
        while (!keys.wait(blink_time)) {
            cursor = cursor == Shown ? Hidden : Shown;
            if (screen_.has_cursor(sketch_))
                screen_.show(sketch_, cursor);
        }
        return keys.read();
    }

    std::optional<EditEnd> take(KeyCode key) {
        switch (key) {
        case key::esc:
        case key::mouse_both: return EditEnd::Cancel;
        case key::ctrl_print_screen:
        case key::mouse_right_double: return EditEnd::Store;
        case help_key:
        case key::shift_f(9): return help();
        default: break;
        }

        // The key works on a copy, so a change that does not settle leaves the sketch as it was.
        // `settle` may adjust the copy too, and that is kept with it. The ending is returned in
        // either case.
        Sketch changed = sketch_;
        const std::optional<EditEnd> end = change(changed, key);
        if (settle(graph_, changed))
            sketch_ = std::move(changed);
        return end;
    }

    // The order of the tests decides who gets a key. Cursor keys move the sketch, except in a text
    // that is not being dragged, where they reach `edit_text`. Settings come before the text, so a
    // function key is not taken for typing.
    std::optional<EditEnd> change(Sketch& sketch, KeyCode key) {
        const bool writing = sketch.mode() == EditMode::Text;
        const std::optional<Point> direction = direction_of(key);
        if (key == key::enter || key == key::mouse_right)
            return confirm(graph_, sketch);

        if (key == key::insert)
            sketch.fine = !sketch.fine;
        else if (direction && (sketch.drag || !writing))
            move_sketch(graph_, sketch, *direction);
        else if (writing && key == key::alt('f'))
            screen_.stamp(sketch);
        else if (!change_setting(graph_, sketch, key) && writing)
            edit_text(graph_, sketch, key);
        return std::nullopt;
    }

    // F9 inside the help window asks for the tutorial, and F5 for the font tables if the topic is
    // text. Keys of `keys_through_help` go back through `take`, so Shift-F9 opens the window
    // again; other keys just close it.
    std::optional<EditEnd> help() {
        const HelpTopic topic = topic_of(sketch_.mode());
        const KeyCode key = show_help_window(window_.dialog_screen(), topic, screen_.help_place(sketch_));
        if (key == help_key)
            window_.loop_request = tutorial_request(topic);
        else if (key == font_tables_key && topic == HelpTopic::Text)
            window_.loop_request = {.code = RequestCode::FontTables};
        else
            return std::ranges::count(keys_through_help, key) != 0 ? take(key) : std::nullopt;
        return EditEnd::Help;
    }

    GraphWindowState& window_;
    GraphContext graph_;
    EditorScreen screen_;
    Sketch& sketch_;
};

} // namespace

EditEnd draw_editor_run(GraphWindowState& window, Sketch& sketch) {
    return DrawEditor(window, sketch).run();
}

} // namespace nuv::grafwin
