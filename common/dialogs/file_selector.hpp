#pragma once

#include "common/forms/form.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace nuv {

/// What the user took from a list of files.
struct FileSelectionList {
    std::vector<std::string> paths; ///< In the order of the list; none after Esc.
    bool no_files = false;          ///< The list was empty.
};

/// Why `FileSelector::open` is called.
enum class OpenReason {
    NewName,     ///< Ask only when the file does not exist.
    LoadFailed,  ///< "Unable to load this file"
    MergeFailed, ///< "Unable to merge this file"
    Review,      ///< Show the list at once.
};

/// What differs between the programs' file dialogs.
struct FileSelectorStyle {
    int name_width = 32;
    bool changes_directory = true; ///< Whether the list offers F1.
    std::string_view missing_message = "        This file does not exist";
    std::string_view exists_message = "       This file already exists ";
    std::string_view empty_list = "           No file found.            ";
};

/// Lists of files, and the questions about a file that is missing or in the way. It remembers the directory that the
/// user chose last.
class FileSelector {
public:
    explicit FileSelector(FormKit& kit, const FileSelectorStyle& style = {}) : kit_(kit), style_(style) {}

    /// Lets the user pick one of the first 255 files that match a pattern such as "*.ngf".
    FileSelectionList pick_one(const Placement& window, std::string_view pattern);

    /// Lets the user mark any number of them.
    FileSelectionList pick_several(const Placement& window, std::string_view pattern);

    /// Asks until `name` is that of an existing file, with the extension added where it has none. False: cancelled.
    /// The list that Review shows has the double-horizontal frame, whatever frame `list` gives.
    bool open(std::string& name, std::string_view extension, const Placement& question, const Placement& list,
              OpenReason reason = OpenReason::NewName);

    /// Asks until `name` is that of a file that can be made or may be overwritten. False: cancelled.
    bool save(std::string& name, std::string_view extension, const Placement& question);

private:
    enum class Picking { One, Several };

    FileSelectionList pick(const Placement& window, std::string_view pattern, Picking picking);
    std::optional<FileSelectionList> list_once(const Placement& window, std::string_view pattern, Picking picking);
    bool list_key(Form& list, KeyCode key);
    bool change_directory(machine::CellRect list);
    std::string name_line() const;

    FormKit& kit_;
    FileSelectorStyle style_;
    std::string directory_; ///< Empty for the current one.
};

} // namespace nuv
