#pragma once

#include "common/forms/form.hpp"

namespace nuv::editors {

/// The keys that every settings form has, for `FormKit::set_key_hook`: Tab and Shift-Tab move along a row, keypad *
/// and + up and down, and F2 edits the current field.
bool editor_extra_keys(Form& form, KeyCode key);

} // namespace nuv::editors
