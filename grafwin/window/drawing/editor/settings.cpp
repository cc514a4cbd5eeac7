/*
 * Turns a function key or a mouse click into a numbered setting with a step of 1 or -1, and
 * applies it to the sketch. Mode and drag work alike for every kind of sketch; the other settings
 * go to the object, the text or the box, according to the edit mode. Values wrap around at the
 * ends of their ranges. The functions change the sketch without checking that it still fits the
 * page, which is left to `settle`.
 */
#include "grafwin/window/drawing/editor/settings.hpp"

#include "common/math/cycle.hpp"
#include "grafwin/window/drawing/placement.hpp"

namespace nuv::grafwin {
namespace {

// `LineType::Off` is the count and not one of the values, so stepping through the styles does not
// reach it.
constexpr int line_type_count = static_cast<int>(LineType::Off);
constexpr int frame_count = static_cast<int>(TextFrame::Ellipse) + 1;

/// The settings, by the numbers of their function keys. What some of them set depends on the mode.
enum class Setting { Rotation = 1, Type, Mode, Drag, Style, Background, Size, Colour, Frame = 10 };

struct Change {
    Setting setting;
    int step = 1;
};

// The number of the key is the value of the setting: Shift-F5 gives `Style` with a step of -1.
// Number 9 has no setting; the editor takes F9 for help beforehand, and the functions below ignore
// it.
std::optional<Change> change_for(KeyCode key) {
    if (key == key::mouse_left_double)
        return Change{Setting::Type};
    if (key == key::mouse_left)
        return Change{Setting::Drag};
    for (int number = 1; number <= static_cast<int>(Setting::Frame); ++number)
        if (key == key::f(number) || key == key::shift_f(number))
            return Change{static_cast<Setting>(number), key == key::f(number) ? 1 : -1};
    return std::nullopt;
}

template <class Value>
void cycle(Value& value, int step, int count) {
    value = static_cast<Value>(cycled(static_cast<int>(value), step, count));
}

/// Stored directions count the four quarter turns first, and then the diagonals.
void rotate(TextAttributes& text, int eighths) {
    // The position counts eighths of a turn in order. Direction 1 is position 2; one step on is
    // position 3, stored as 3 % 2 * 4 + 3 / 2 = 5, a diagonal. From direction 7, position 7, a
    // step leads back to 0.
    const int position = cycled(text.direction % 4 * 2 + text.direction / 4 % 2, eighths, 8);
    text.direction = static_cast<u8>(position % 2 * 4 + position / 2);
}

bool turns_by_quarters(const FontLibrary& fonts, const TextAttributes& text) {
    return fonts.nearest_installed(text.font) == fixed_font;
}

// Passes over fonts that cannot be loaded. The number of tries is limited to the number of fonts,
// so the search ends even if none loads, and the text then keeps its font.
void change_font(FontLibrary& fonts, TextAttributes& text, int step) {
    int entry = fonts.font_entry_of_number(text.font);
    for (int tried = 0; tried < fonts.count(); ++tried) {
        entry = cycled(entry, step, fonts.count());
        if (const int number = fonts.number_at(entry); number == fixed_font || fonts.load(number)) {
            text.font = static_cast<u8>(number);
            break;
        }
    }
    // A font that turns by quarters cannot keep a diagonal, so the text goes on to the next
    // quarter turn: direction 5 becomes 2.
    if (turns_by_quarters(fonts, text) && static_cast<Heading>(text.direction) >= Heading::UpRight)
        rotate(text, 1);
}

// The scale is cleared for a fixed shape and comes back from `dynamic_scale`, so switching there
// and back loses nothing. Without a world in the object space a fixed shape stays fixed.
void change_mode(const GraphContext& graph, Sketch& sketch) {
    Shape& shape = sketch.shape;
    if (shape.mode == ObjectMode::Dynamic) {
        shape.mode = ObjectMode::Fixed;
        shape.scale = {};
    } else if (object_space(graph).world) {
        shape.mode = ObjectMode::Dynamic;
        shape.scale = sketch.dynamic_scale;
    }
}

// Settings that a line does not have, such as rotation, fall through to the default and change
// nothing.
void change_line(LineStyle& line, Change change) {
    switch (change.setting) {
    case Setting::Style: return cycle(line.type, change.step, line_type_count);
    case Setting::Size: return cycle(line.width, change.step, size_step_count);
    case Setting::Colour: return cycle(line.colour, change.step, colour_count);
    default: return;
    }
}

// An arrow has no background to choose, so the same key switches its label.
void change_object(const GraphContext& graph, Sketch& sketch, Change change) {
    Shape& shape = sketch.shape;
    if (change.setting == Setting::Type)
        change_type(graph, sketch, change.step);
    else if (change.setting != Setting::Background)
        change_line(shape.line, change);
    else if (shape.type == ObjectType::Arrow)
        shape.labelled = !shape.labelled;
    else
        cycle(shape.background, change.step, background_count);
}

void change_text(const GraphContext& graph, Sketch& sketch, Change change) {
    TextAttributes& text = sketch.shape.text_attrs;
    FontLibrary& fonts = graph.canvas.fonts;
    switch (change.setting) {
    // Two eighths at a time for a font that turns by quarters, so that it skips the diagonals.
    case Setting::Rotation: return rotate(text, change.step * (turns_by_quarters(fonts, text) ? 2 : 1));
    case Setting::Type: return change_type(graph, sketch, change.step);
    case Setting::Style: return change_font(fonts, text, change.step);
    case Setting::Background: return cycle(sketch.shape.background, change.step, background_count);
    case Setting::Size: return cycle(text.style.size, change.step, size_step_count);
    case Setting::Colour: return cycle(text.style.colour, change.step, colour_count);
    case Setting::Frame: return cycle(text.frame, change.step, frame_count);
    default: return;
    }
}

// A box has two backgrounds, none and clear, rather than the whole cycle of patterns. Its line
// settings are frozen while the frame is off.
void change_box(Shape& box, Change change) {
    if (change.setting == Setting::Type)
        box.box_frame = box.box_frame == BoxFrame::On ? BoxFrame::Off : BoxFrame::On;
    else if (change.setting == Setting::Background)
        box.background = box.background == no_background ? clear_background : no_background;
    else if (box.box_frame == BoxFrame::On)
        change_line(box.line, change);
}

} // namespace

// The answer is true even if the key has no effect in the current mode, so that the caller does
// not try it as text.
bool change_setting(const GraphContext& graph, Sketch& sketch, KeyCode key) {
    const std::optional<Change> change = change_for(key);
    if (!change)
        return false;

    if (change->setting == Setting::Mode) {
        change_mode(graph, sketch);
    } else if (change->setting == Setting::Drag) {
        sketch.drag = !sketch.drag;
        // Once the user has switched the drag by hand, Enter no longer treats it as the opening
        // drag of a new object.
        sketch.fresh = false;
    } else {
        switch (sketch.mode()) {
        case EditMode::Object: change_object(graph, sketch, *change); break;
        case EditMode::Text: change_text(graph, sketch, *change); break;
        case EditMode::MetaBox: change_box(sketch.shape, *change); break;
        }
    }
    return true;
}

} // namespace nuv::grafwin
