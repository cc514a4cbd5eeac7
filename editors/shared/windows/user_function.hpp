#pragma once

#include "common/forms/form_kit.hpp"
#include "common/formula/formula.hpp"
#include "records/texts.hpp"

namespace nuv::editors {

/// Runs the " User Function: " window until its text is a sound formula or blank. F9 shows the formula language.
/// The window opens on row 12, at the column or as near to it as the screen holds the window whole.
void edit_user_function(FormKit& kit, UserFunctionText& text, FormulaVariables variables, int column = 0);

/// The same for the curve of a custom fit, which keeps its formula's length beside it.
void edit_fit_function(FormKit& kit, UserFunctionText& text, u8& length, int column);

/// The same window for a surface's formula that has failed. It takes any text, and tells whether the user ended it
/// with Enter rather than Esc.
bool correct_user_function(FormKit& kit, UserFunctionText& text);

} // namespace nuv::editors
