#include "grafwin/window/help/tutorial.hpp"

#include "common/dialogs/popups.hpp"
#include "common/forms/markup.hpp"
#include "common/text/strings.hpp"
#include "platform/machine/environment.hpp"
#include "platform/machine/files.hpp"
#include "platform/machine/sound.hpp"

namespace nuv::grafwin {
namespace {

constexpr std::string_view tutorial_file = "kbr_grhe.hlp";
constexpr std::size_t most_lines = 25, longest_line = 255;

std::string_view take_line(std::string_view& text) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return line.substr(0, std::min(line.find('\r'), longest_line));
}

/// The marker of page 1 is not the beginning of that of page 12.
bool begins_page(std::string_view line, int page) {
    const std::string marker = formatted(".help_%d", page);
    line = str_skip_blanks(line);
    return line.starts_with(marker) && (line.size() == marker.size() || !is_digit(line[marker.size()]));
}

/// The first page has no frame, and so no title either: it brings its own heading.
Placement place_of(int page) {
    return {.column = 2,
            .row = 2,
            .frame = page == 1 ? Frame::None : Frame::Double,
            .title = formatted(" Page: %d    TUTORIAL      <PgUp>-previous  <PgDn>-next  <esc>-exit ", page)};
}

} // namespace

FormMarkup read_help_section(std::string_view contents, int page) {
    while (!contents.empty() && !begins_page(take_line(contents), page)) {
    }
    FormMarkup lines;
    while (!contents.empty() && lines.size() < most_lines) {
        const std::string_view line = take_line(contents);
        if (str_skip_blanks(line).starts_with(".end"))
            break;
        // A page has nothing to enter. An empty line stands as one blank, so that it keeps its row.
        lines.push_back(line.empty() ? " " : markup_without_fields(line));
    }
    return lines;
}

void help_tutorial(GraphWindowState& window, int page) {
    const std::optional<std::string> path = machine::find_on_path(tutorial_file);
    if (!path)
        return machine::beep();
    // A file that cannot be read has no pages to step back through.
    const auto contents = machine::read_file(*path);
    if (!contents)
        return;

    while (page > 0) {
        const FormMarkup lines = read_help_section(*contents, page);
        if (lines.empty()) {
            machine::beep();
            --page;
            continue;
        }
        const KeyCode key = form_popup_page_keys(window.forms, lines, place_of(page));
        if (key == key::esc)
            return;
        if (key == key::page_down)
            ++page;
        else if (page > 1)
            --page;
        else
            machine::beep();
    }
}

} // namespace nuv::grafwin
