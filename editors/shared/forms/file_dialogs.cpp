/*
 * Wraps the shared file selector for the editors: each function builds a temporary FileSelector
 * with the one style below and passes its arguments on, so nothing is kept here between calls.
 */
#include "editors/shared/forms/file_dialogs.hpp"

#include "common/dialogs/file_selector.hpp"

namespace nuv::editors {

namespace {

// Shared by the three dialogs, so a change here shows in picking, opening and saving alike.
constexpr FileSelectorStyle style = {.name_width = 21,
                                     .changes_directory = false,
                                     .missing_message = "   This file does not exist",
                                     .exists_message = "  This file already exists ",
                                     .empty_list = "           No file found.           "};

} // namespace

std::optional<std::string> fsel_review_list(FormKit& kit, const Placement& window, std::string_view pattern) {
    // An empty path list becomes nullopt; front() would be undefined on it.
    const FileSelectionList choice = FileSelector(kit, style).pick_one(window, pattern);
    return choice.paths.empty() ? std::nullopt : std::optional(choice.paths.front());
}

bool fsel_open_review(FormKit& kit, std::string& name, std::string_view extension, const Placement& question,
                      const Placement& list) {
    return FileSelector(kit, style).open(name, extension, question, list);
}

bool fsel_save_confirm(FormKit& kit, std::string& name, std::string_view extension, const Placement& question) {
    return FileSelector(kit, style).save(name, extension, question);
}

} // namespace nuv::editors
