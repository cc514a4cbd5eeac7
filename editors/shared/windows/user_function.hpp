#pragma once

#include "common/dialogs/popups.hpp"
#include "common/forms/form_kit.hpp"
#include "common/formula/formula.hpp"
#include "records/texts.hpp"

namespace nuv::editors {

/// The " User Function: " window, as the key callback of each editor sees it.
class UserFunctionWindow {
public:
    UserFunctionWindow(FormKit& kit, const UserFunctionText& text) : kit_(kit), text_(text) {}

    /// F9 shows the formula language, until the window ends. Esc and Enter end the window only on a sound formula or a
    /// blank text; otherwise the error is shown, with the cursor on its place. True when the key is taken.
    bool check(Form& form, KeyCode key, FormulaVariables variables);

private:
    FormKit& kit_;
    const UserFunctionText& text_;
    std::optional<TextWindow> help_;
};

/// An editor's key callback of the window, which knows the arguments of its formulas.
using UserFunctionCheck = bool (*)(UserFunctionWindow& window, Form& form, KeyCode key);

/// Runs the window until `check` lets it end. The window opens on row 12, at the column or as near to it as the screen
/// holds the window whole.
void edit_user_function(FormKit& kit, UserFunctionText& text, UserFunctionCheck check, int column = 0);

/// The same for the curve of a custom fit, which keeps its formula's length beside it.
void edit_fit_function(FormKit& kit, UserFunctionText& text, u8& length, UserFunctionCheck check, int column);

/// The same window for a surface's formula that has failed. It takes any text, and tells whether the user ended it
/// with Enter rather than Esc.
bool correct_user_function(FormKit& kit, UserFunctionText& text);

} // namespace nuv::editors
