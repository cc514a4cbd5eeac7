/*
 * Opens a framed window and fills it with one page of a text file of fixed layout, which lets a
 * line be read directly by its position instead of searching for the page.
 */
#include "grafmenu/shell/options/side_help.hpp"

#include "grafmenu/shell/dialogs/messages.hpp"
#include "platform/machine/environment.hpp"
#include "platform/machine/files.hpp"

namespace nuv::grafmenu {
namespace {

constexpr int page_lines = 21;
constexpr int line_length = 28;
// Two more bytes follow the text of a line in the file; they are stepped over and not shown.
constexpr int stored_line_length = line_length + 2;
constexpr Area help_area{.row = 2, .column = 1, .width = line_length + 2, .height = page_lines + 2};

void show_page(Console& console, machine::File& file, GraphNumber graph) {
    const int page = static_cast<int>(graph) - static_cast<int>(GraphNumber::BasicHistogram);
    for (int line = 0; line < page_lines; ++line) {
        std::array<char, line_length> text{};
        const int position = (page * page_lines + line) * stored_line_length;
        // A short read counts as an error too. Lines already written stay in the window.
        if (file.read_at(position, machine::writable_bytes_of(text)).value_or(0) != text.size()) {
            msg_error(console, Message::ReadError);
            return;
        }
        console.screen.write({help_area.row + 1 + line, help_area.column + 1}, {text.data(), text.size()}, Ink::Box);
    }
}

} // namespace

Window gopt_side_help(Console& console, GraphNumber graph) {
    Window window = Window::open(console.screen, help_area);
    console.screen.write({help_area.last_row(), 14}, " F9 - more help ", Ink::Prompt);

    auto file = machine::File::open(machine::find_on_path("help-scr.txt").value_or(""));
    if (file)
        show_page(console, *file, graph);
    else
        dlg_message_wait(console, " File \"help-scr.txt\" not found");
    return window;
}

} // namespace nuv::grafmenu
