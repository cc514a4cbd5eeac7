/*
 * Lets the user pick an object of the graph by number, to delete it or to mark it for editing.
 * select does the work for both kinds of object: it writes a number beside each one, has
 * objlist_run ask for a number, and then unlinks that object or stores its number in the record.
 * Numbers start at 1 and follow the order of the list, which is also how page_objects.cpp counts
 * when it leaves out the marked object.
 */
#include "grafwin/window/drawing/object_choice.hpp"

#include "grafwin/render/text/plain_text.hpp"
#include "grafwin/window/dialog/dialog.hpp"
#include "grafwin/window/drawing/placement.hpp"
#include "grafwin/window/help/menu_help.hpp"
#include "grafwin/window/object_lists.hpp"
#include "platform/machine/sound.hpp"

#include <charconv>

namespace nuv::grafwin {
namespace {

constexpr KeyCode help_key = key::f(9);

// Where the record has no colour display, colours other than 0 are replaced by 1 before the
// contrast with the background is settled.
Colour label_colour(const SharedRecord& record, Colour colour) {
    return contrasting(record.background_colour, record.colour_display || colour == 0 ? colour : 1);
}

void objlist_entry_text(GraphWindowState& window, const PlacedShape& placed, int number) {
    const DialogScreen screen = window.dialog_screen();
    const Rect page = screen.device.bounds();
    const std::string digits = std::to_string(number);
    const std::string to_the_right = placed.first_point_inside ? digits : digits + "\x1A(out of screen)";
    const std::string to_the_left = placed.first_point_inside ? digits : "(out of screen)\x1B" + digits;

    const Point at = nearest_within(placed.shape.points.front(), inset(page, Margins{.top = screen.cell.height}));
    // The label goes to the right of the point unless it would cross the page's edge. With cells 8
    // wide and an edge at 640, "12" at 620 ends at 636 and fits; at 630 it would end at 646, so it
    // is written to the left, aligned right.
    const bool fits = at.x + std::ssize(to_the_right) * screen.cell.width <= page.x2;
    draw_plain(screen.device, at, fits ? to_the_right : to_the_left,
               {.colour = label_colour(window.record, placed.shape.line.colour),
                .h_align = fits ? HAlign::Left : HAlign::Right});
}

bool give_up_for_help(GDialog& dialog, KeyCode key) {
    if (key == help_key)
        dialog.give_up();
    return key == help_key;
}

/// The number typed; 0 for none.
int objlist_run(GraphWindowState& window, ObjectAction action, HelpTopic topic) {
    const DialogScreen screen = window.dialog_screen();
    std::string verb = action == ObjectAction::Modify ? "Modify" : "Cancel", typed;
    GDialog dialog = GDialog::place(screen, {.lines = {"^p[______] object no. ^f[____]"},
                                             .fields = {DialogText{&verb}, DialogText{&typed}},
                                             .top_left = {screen.device.bounds().x2, screen.bottom_line()},
                                             .on_key = give_up_for_help});

    DialogResult result = dialog.run();
    // OtherKey is taken as the wish for help, after which the same dialog runs on. If a loop
    // request is pending after the help, the choice is dropped by returning 0.
    for (; result.how == DialogResult::How::OtherKey; result = dialog.run()) {
        show_menu_help(window, topic);
        if (window.loop_request)
            return 0;
    }
    int number = 0;
    // from_chars leaves number at 0 when the text is empty or doesn't begin with a number, or when
    // the number is too large for an int.
    if (result.how == DialogResult::How::Chosen)
        std::from_chars(typed.data(), typed.data() + typed.size(), number);
    return number;
}

template <class List>
bool select(GraphWindowState& window, ObjectAction action, List list, u8& marked, HelpTopic topic) {
    if (list.count() == 0) {
        machine::beep();
        return false;
    }
    Device& device = window.canvas().device;
    // This must come before the numbers are written, as it is to hold the screen without them.
    const SavedScreen without_numbers(device, device.bounds());
    const ObjectSpace space = object_space(window.graph());
    for (int number = 0; const auto* item : list.items())
        objlist_entry_text(window, object_to_screen(*item, space), ++number);

    const int number = objlist_run(window, action, topic);
    // Also has to turn away the 0 that stands for no choice.
    if (!list.at(number))
        return false;
    if (action == ObjectAction::Cancel) {
        list.unlink(number);
    } else if (object_to_screen(*list.at(number), space).first_point_inside) {
        marked = static_cast<u8>(number);
    } else {
        machine::beep();
        return false;
    }
    return true;
}

} // namespace

bool select_drawing_object(GraphWindowState& window, ObjectAction action) {
    SharedRecord& record = window.record;
    return select(window, action, draw_objects_of(record), record.edited_object, HelpTopic::Draw);
}

bool select_embedded_graph(GraphWindowState& window, ObjectAction action) {
    SharedRecord& record = window.record;
    return select(window, action, embedded_graphs_of(record), record.edited_embedded, HelpTopic::Meta);
}

} // namespace nuv::grafwin
