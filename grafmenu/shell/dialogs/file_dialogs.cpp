/*
 * Asks for a file name and a header text in small windows, and settles whether an existing file
 * may be replaced. A typed name is trimmed, checked and completed before it is used.
 * `save_file_dialog` ties the steps together: a refusal after the name leads back to the name, and
 * giving up at the name ends the dialog without a result.
 */
#include "grafmenu/shell/dialogs/file_dialogs.hpp"

#include "common/text/paths.hpp"
#include "common/text/strings.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"
#include "grafmenu/shell/dialogs/text_entry.hpp"
#include "platform/machine/directories.hpp"

#include <algorithm>

namespace nuv::grafmenu {
namespace {

bool file_name_chars_check(std::string_view name) {
    using namespace std::string_view_literals;
    // A colon may stand only at index 1, as in "C:X"; ":X" and "AB:X" are refused.
    const bool stray_colon = name.starts_with(':') || name.find(':', 2) != name.npos;
    // Everything from 'A' upwards passes as a letter, bytes above 127 included, which is why the
    // character is taken as unsigned. A name of digits alone, such as "123", is refused.
    const bool has_letter = std::ranges::any_of(name, [](unsigned char character) { return character >= 'A'; });
    // The `sv` suffix keeps the NUL in the set; as a plain C string the literal would end before
    // it.
    return has_letter && !stray_colon && name.find_first_of("~ \0"sv) == name.npos;
}

/// The small window of the name and of the overwrite question.
Area name_area(const Screen& screen) {
    // The field starts at column 3 and holds 40 characters, so it ends at column 42 of these 45.
    return {screen.rows() - 3, 1, file_name_capacity + 5, 3};
}

std::string with_extension(std::string_view name, char extension) {
    const PathParts parts = path_split(str_trim(name));
    if (parts.stem.empty())
        return std::string(parts.directory);
    return std::string(parts.directory) + std::string(parts.stem) + '.' + extension;
}

std::optional<std::string> file_name_entry(Console& console, std::string_view title, const std::string& offered) {
    const Area area = name_area(console.screen);
    const Window window = Window::open_plain(console.screen, area);
    console.screen.write({area.row, 3}, title, Ink::Prompt);
    TextField field{.at = {area.row + 1, 3},
                    .capacity = file_name_capacity,
                    .text = offered,
                    .selected = true,
                    .kind = FieldKind::FileName};
    while (text_accept(console, field))
        if (auto name = file_name_check(console, field.text))
            return name;
    return std::nullopt;
}

bool overwrite_question(Console& console, std::string_view name) {
    const Area area = name_area(console.screen);
    const Window window = Window::open_plain(console.screen, area);
    console.screen.write({area.row, 3}, " OVERWRITE? (Y/N) ", Ink::Prompt);
    console.screen.write({area.row + 1, 3}, name, Ink::Item);
    return yes_no_read(console);
}

} // namespace

std::optional<std::string> file_name_normalise(std::string_view name) {
    constexpr std::size_t longest_to_extend = 34, longest_extension = 4;
    name = str_trim(name);
    if (!file_name_chars_check(name))
        return std::nullopt;
    const std::string_view extension = path_split(name).extension;
    // 34 characters and the four of ".NUV" make 38, within the 40 of the field. A longer name
    // without an extension goes back as it is.
    if (extension.empty() && name.size() <= longest_to_extend)
        return std::string(name) + ".NUV";
    // The dot counts: ".NUVX" has 5 characters, so one is cut and ".NUV" remains.
    if (extension.size() > longest_extension)
        name.remove_suffix(extension.size() - longest_extension);
    return std::string(name);
}

std::optional<std::string> file_name_check(Console& console, std::string_view name) {
    std::optional<std::string> normalised = file_name_normalise(name);
    if (!normalised)
        dlg_message_wait(console, " invalid file name: " + std::string(str_trim(name)));
    return normalised;
}

std::optional<std::string> file_header_entry(Console& console, int row, std::string_view header,
                                             std::string_view name) {
    const Window window = Window::open_plain(console.screen, {row, 1, screen_columns, 3});
    const std::string title = name.empty() ? " Enter  job header " : " Enter file header for " + std::string(name);
    console.screen.write({row, 2}, title, Ink::Prompt);
    TextField field{.at = {row + 1, 2}, .capacity = 77, .text = std::string(str_trim_right(header)), .selected = true};
    return text_accept(console, field) ? std::optional(field.text) : std::nullopt;
}

std::optional<SaveAs> save_file_dialog(Console& console, std::string_view title, char extension) {
    const std::string offered = with_extension(console.hooks.data_file_name(), extension);
    while (const auto name = file_name_entry(console, title, offered)) {
        const auto header =
            file_header_entry(console, name_area(console.screen).row, console.settings.job_header, *name);
        // The tests run from left to right: without a header the disk is not asked, and the
        // overwrite question comes only for an existing file. When they fail, the loop asks for
        // the name again with the original offer, not the name just typed.
        if (header && (!machine::file_exists(*name) || overwrite_question(console, *name)))
            return SaveAs{*name, *header};
    }
    return std::nullopt;
}

} // namespace nuv::grafmenu
