#include "grafmenu/shell/tools/macro_list.hpp"

#include "grafmenu/shell/console.hpp"
#include "grafmenu/shell/tools/children.hpp"
#include "platform/machine/code_page.hpp"
#include "platform/machine/files.hpp"

namespace nuv::grafmenu {
namespace {

constexpr Area list_area{1, 1, screen_columns, 25};
constexpr int first_row = 4;
constexpr int last_row = 23;
constexpr std::size_t first_line_bytes = 63;
constexpr std::size_t line_bytes = 76;

/// Hands out the rows of the window. When they are used up it waits for a key and starts again at the top, with a line
/// between the new rows and the old.
class Pager {
public:
    explicit Pager(Console& console) : console_(console) {}

    Place next_line() {
        Screen& screen = console_.screen;
        if (++row_ > last_row) {
            screen.write({list_area.last_row(), 1}, " More ", Ink::Prompt);
            console_.keys.read_keyboard();
            row_ = first_row;
            paging_ = true;
        }
        screen.clear_rect({row_, 2, screen_columns - 2, 2});
        if (paging_)
            screen.repeat({row_ + 1, 3}, machine::glyph::horizontal_line, line_bytes, Ink::Frame);
        return {row_, 3};
    }

private:
    Console& console_;
    int row_ = first_row - 1;
    bool paging_ = false;
};

void list_macro(Screen& screen, Pager& pager, int number) {
    const Place line = pager.next_line();
    screen.write(line, "<Alt> F" + std::to_string(number));
    const Place after = screen.write({line.row, 13}, "= ");

    const auto macro = machine::read_file(macro_file_name(number));
    if (!macro) {
        screen.write(after, "\xDC\xDC\xDC not defined \xDC\xDC\xDC");
        return;
    }
    const std::string_view bytes = *macro;
    screen.write(after, bytes.substr(0, first_line_bytes));
    for (std::size_t start = first_line_bytes; start < bytes.size(); start += line_bytes)
        screen.write(pager.next_line(), bytes.substr(start, line_bytes));
}

} // namespace

void mac_list_window(Console& console) {
    const Window window = Window::open_plain(console.screen, list_area);
    console.screen.write({list_area.row, 37}, " MACROS ", Ink::Prompt);
    Pager pager(console);
    for (int number = 1; number <= macro_count; ++number)
        list_macro(console.screen, pager, number);
    press_any_key_bios(console);
}

} // namespace nuv::grafmenu
