/*
 * Shows the files that match a pattern as a form with one line each, and returns the paths that
 * the user picks. pick calls list_once until it gives a selection; a change of directory gives
 * none and so leads to a new listing. In between, list_key handles the extra keys, and
 * change_directory stores what was typed in directory_, which the next listing reads.
 */
#include "common/dialogs/file_selector.hpp"

#include "common/forms/fields.hpp"
#include "common/text/dates.hpp"
#include "common/text/paths.hpp"
#include "common/text/strings.hpp"
#include "platform/machine/directories.hpp"

#include <algorithm>

namespace nuv {

namespace {

constexpr std::size_t most_files = 255;
constexpr int name_column_width = 16;
/// What the list ends with after a change of directory: list again.
constexpr int form_relist = 0x7FFF;

/// The order of the list: by name, without the extensions.
bool fsel_compare(const machine::DirectoryEntry& a, const machine::DirectoryEntry& b) {
    // Files that differ only in their extension compare as equal, and the stable sort leaves them
    // in the order in which they were found.
    return path_split(a.name).stem < path_split(b.name).stem;
}

std::vector<machine::DirectoryEntry> sorted_files(std::string_view pattern) {
    std::vector<machine::DirectoryEntry> files = machine::find_files(pattern);
    // The cut comes before the sorting, so the files kept are the first 255 found, not the first
    // 255 by name.
    files.resize(std::min(files.size(), most_files));
    std::ranges::stable_sort(files, fsel_compare);
    return files;
}

std::string fsel_entry_text(const machine::DirectoryEntry& file, const machine::CountryFormat& country) {
    return "  " + str_pad_blank(file.name, name_column_width) + date_format_dos(file.date, country) + "    " +
           time_format_dos(file.time, country) + "  ";
}

void add_entry(FormSpec& list, std::string_view text, FormField field) {
    // Each line has one field mark, which belongs to the field added with it, so the two lists
    // must grow together. The text is quoted so that nothing in a file name is taken for markup.
    list.lines.push_back("^f[" + markup_quote(text) + "]");
    list.fields.push_back(std::move(field));
}

} // namespace

FileSelectionList FileSelector::pick_one(const Placement& window, std::string_view pattern) {
    return pick(window, pattern, Picking::One);
}

FileSelectionList FileSelector::pick_several(const Placement& window, std::string_view pattern) {
    return pick(window, pattern, Picking::Several);
}

FileSelectionList FileSelector::pick(const Placement& window, std::string_view pattern, Picking picking) {
    for (;;)
        if (std::optional<FileSelectionList> choice = list_once(window, pattern, picking))
            return *choice;
}

/// Gives nothing when the user has changed the directory.
std::optional<FileSelectionList> FileSelector::list_once(const Placement& window, std::string_view pattern,
                                                         Picking picking) {
    // The directory is tidied on each listing, because it is kept just as the user typed it.
    const std::string directory = path_add_backslash(str_upper(str_trim(directory_)));
    const std::vector<machine::DirectoryEntry> files = sorted_files(directory + std::string(pattern));
    const machine::CountryFormat country = date_load_country();

    FormSpec spec{.window = window, .on_key = [this](Form& list, KeyCode key) { return list_key(list, key); }};
    // This line has no field, so the field numbers still equal the indexes into the file list.
    if (style_.changes_directory)
        spec.lines.emplace_back("      <F1> - change directory");
    for (const machine::DirectoryEntry& file : files)
        add_entry(spec, fsel_entry_text(file, country), picking == Picking::One ? button() : markable_entry());
    // The message becomes a button so that the form has a field even without files. Choosing it
    // yields no path, since the loop below has nothing to run over.
    if (files.empty())
        add_entry(spec, style_.empty_list, button());

    Form list(kit_, std::move(spec));
    const std::optional<int> result = list.run();
    // With at most 255 files the field numbers end at 254, so this value cannot be mistaken for a
    // picked line.
    if (result == form_relist)
        return std::nullopt;
    FileSelectionList choice{.no_files = files.empty()};
    // Without a result, as when the list is cancelled, no path is added, even if entries were
    // marked. With one, a single pick takes the file whose index is the result, and a multiple
    // pick takes the marked ones.
    for (int index = 0; result && index < std::ssize(files); ++index)
        if (picking == Picking::One ? index == *result : list.is_marked(index))
            choice.paths.push_back(directory + files[index].name);
    return choice;
}

// Returns true for a key that is used up here. F1 is among them only when the style allows it and
// a directory was entered; the form then ends with form_relist.
bool FileSelector::list_key(Form& list, KeyCode key) {
    if (key == key::home)
        list.goto_field(0);
    else if (key == key::end)
        list.goto_field(list.field_count() - 1);
    else if (key == key::f(1) && style_.changes_directory && change_directory(list.rect()))
        list.finish(form_relist);
    else
        return false;
    return true;
}

bool FileSelector::change_directory(machine::CellRect list) {
    // The form edits a copy, so leaving it without a result keeps the old directory.
    std::string typed = directory_;
    // The box is placed relative to the list's corner, so it moves along with the list's window.
    Form form(kit_, {.window = {.column = list.left + 8, .row = list.top + 1, .frame = Frame::DoubleVertical},
                     .lines = {" ^f[___________________] "},
                     .fields = {text_field(typed).auto_edit()}});
    if (!form.run())
        return false;
    directory_ = typed;
    return true;
}

} // namespace nuv
