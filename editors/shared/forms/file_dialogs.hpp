#pragma once

#include "common/forms/form.hpp"

#include <optional>
#include <string>

/// The editors' file dialogs, which list the current directory only.
namespace nuv::editors {

/// Lets the user pick one of the files that match a pattern. Nothing after Esc, or when there is none.
std::optional<std::string> fsel_review_list(FormKit& kit, const Placement& window, std::string_view pattern);

/// Asks until `name` is that of an existing file, with the extension added where it has none. False: cancelled.
bool fsel_open_review(FormKit& kit, std::string& name, std::string_view extension, const Placement& question,
                      const Placement& list);

/// Asks until `name` is that of a file that can be made or may be overwritten. False: cancelled.
bool fsel_save_confirm(FormKit& kit, std::string& name, std::string_view extension, const Placement& question);

} // namespace nuv::editors
