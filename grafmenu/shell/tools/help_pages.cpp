#include "grafmenu/shell/tools/help_pages.hpp"

#include "platform/machine/environment.hpp"
#include "platform/machine/files.hpp"

#include <algorithm>

namespace nuv::grafmenu {
namespace {

constexpr std::size_t page_lines = 24;
constexpr std::size_t line_length = 80;
constexpr std::size_t general_page_count = 6;
constexpr std::size_t general_page_bytes = page_lines * (line_length + 2);

bool help_is_line_end(char character) {
    return character == '\r' || character == '\n';
}

/// A line that is too long goes on as the next one.
std::string take_line(std::string_view& text) {
    const std::string_view longest = text.substr(0, line_length);
    std::string line(longest.begin(), std::ranges::find_if(longest, help_is_line_end));
    text.remove_prefix(line.size());
    for (const char end : {'\r', '\n'})
        if (text.starts_with(end))
            text.remove_prefix(1);
    return line;
}

HelpPage take_page(std::string_view& text) {
    HelpPage page;
    while (!text.empty() && page.size() < page_lines && (page.empty() || !text.starts_with("HELP")))
        page.push_back(take_line(text));
    return page;
}

} // namespace

std::vector<HelpPage> program_help_pages(std::string_view text) {
    std::vector<HelpPage> pages;
    for (;;) {
        HelpPage page = take_page(text);
        if (text.empty() && page.size() < page_lines)
            return pages;
        pages.push_back(std::move(page));
    }
}

std::vector<HelpPage> general_help_pages(std::string_view text) {
    std::vector<HelpPage> pages;
    for (std::size_t page = 0; page < general_page_count; ++page) {
        std::string_view rest = text.substr(std::min(page * general_page_bytes, text.size()));
        pages.push_back(take_page(rest));
    }
    return pages;
}

std::string read_help_file(std::string_view name) {
    const auto path = machine::find_on_path(name);
    return path ? machine::read_file(*path).value_or("") : "";
}

HelpPage formula_help() {
    const std::string text = read_help_file("FORMULA.HLP");
    std::string_view rest = text;
    return take_page(rest);
}

} // namespace nuv::grafmenu
