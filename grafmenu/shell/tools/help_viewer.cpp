#include "grafmenu/shell/tools/help_viewer.hpp"

#include "grafmenu/shell/dialogs/messages.hpp"
#include "grafmenu/shell/tools/children.hpp"
#include "grafmenu/shell/tools/help_pages.hpp"
#include "grafmenu/shell/tools/modules.hpp"

#include <algorithm>

namespace nuv::grafmenu {
namespace {

enum class Help { General, Program };

/// None when the file is missing or holds no whole page.
std::vector<HelpPage> read_help(Help help) {
    const std::string text =
        read_help_file(std::string(help == Help::General ? "NUV" : graphics_module.code()) + ".HLP");
    if (text.empty())
        return {};
    return help == Help::General ? general_help_pages(text) : program_help_pages(text);
}

std::string prompt_of(Help help) {
    if (help == Help::General)
        return " NUV/HELP: F1,2,...6;  <PgUp>; <PgDn>;  <cr>-pgm/help;  F8-DOS;  <esc>-return   ";
    return ' ' + std::string(graphics_module.code()) +
           "/HELP:  Type page number, <PgUp>, <PgDn>, <cr>-nuv/help, F8-DOS, <esc>-exit ";
}

void draw_page(Screen& screen, const HelpPage& page, Help help) {
    screen.clear_rect(screen.all());
    int row = 0;
    for (const std::string& line : page)
        screen.write({++row, 1}, line);
    screen.write({screen.rows(), 1}, prompt_of(help), Ink::Prompt);
}

int page_after(KeyCode pressed, int page, int last_page, Help help) {
    constexpr int last_digit = 9;
    if (pressed == key::page_up || pressed == key::page_down)
        return std::clamp(page + (pressed == key::page_up ? -1 : 1), 1, last_page);
    for (int number = 1; number <= std::min(last_page, last_digit); ++number)
        if (pressed == (help == Help::General ? key::f(number) : key::typed(static_cast<char>('0' + number))))
            return number;
    return page;
}

/// Pages through one of the two helps from its first page, or for the program's help from the topic's page. True
/// when the user asks for the other.
bool browse(Console& console, Help help, int topic) {
    const std::vector<HelpPage> pages = read_help(help);
    if (pages.empty()) {
        dlg_message_wait(console, " Help file not found     ");
        return false;
    }
    const int last_page = static_cast<int>(pages.size());
    for (int page = help == Help::Program ? std::clamp(topic, 1, last_page) : 1;;) {
        draw_page(console.screen, pages[static_cast<std::size_t>(page - 1)], help);
        const KeyCode pressed = console.keys.read_code();
        if (pressed == key::esc)
            return false;
        if (pressed == key::enter && topic > 0)
            return true;
        if (pressed == key::enter) {
            msg_error(console, Message::NoProgramSelected);
            page = 1;
        } else if (pressed == key::f(8))
            shell_dos_prompt(console);
        else
            page = page_after(pressed, page, last_page, help);
    }
}

} // namespace

void help_show(Console& console, int topic) {
    const Window window(console.screen, console.screen.all());
    Help help = topic > 0 ? Help::Program : Help::General;
    while (browse(console, help, topic))
        help = help == Help::General ? Help::Program : Help::General;
}

} // namespace nuv::grafmenu
