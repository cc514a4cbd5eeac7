/*
 * Shows the help text of a topic over the graph and turns F9 into a request for the tutorial,
 * which runs later in text mode.
 */
#include "grafwin/window/help/menu_help.hpp"

#include "grafwin/window/dialog/dialog.hpp"
#include "grafwin/window/help/help_texts.hpp"

namespace nuv::grafwin {

KeyCode show_help_window(const DialogScreen& screen, HelpTopic topic, std::optional<Point> top_left) {
    const std::span<const std::string_view> lines = help_text(topic).lines;
    constexpr int columns_from_right = 63, lines_up = 12;
    // Starts 63 columns from the right edge and 12 lines up, which leaves room for rows of 60
    // characters.
    const Point lower_right = Point{screen.device.bounds().x2, 0} + screen.at(-columns_from_right, lines_up);
    GDialog text = GDialog::place(screen, {.lines = {lines.begin(), lines.end()},
                                           .top_left = top_left.value_or(lower_right),
                                           .frame = DialogFrame::None});
    return text.run().key;
}

Request tutorial_request(HelpTopic topic) {
    return {.code = RequestCode::HelpTutorial, .tutorial_page = help_text(topic).tutorial_page};
}

void show_menu_help(GraphWindowState& window, HelpTopic topic) {
    // Needs graphics mode, as dialog_screen does. A key other than F9 leaves loop_request as it
    // was.
    if (show_help_window(window.dialog_screen(), topic) == key::f(9))
        window.loop_request = tutorial_request(topic);
}

} // namespace nuv::grafwin
