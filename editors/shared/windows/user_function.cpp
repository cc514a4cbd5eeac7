#include "editors/shared/windows/user_function.hpp"

#include "common/forms/fields.hpp"
#include "common/text/strings.hpp"
#include "platform/machine/sound.hpp"

namespace nuv::editors {

namespace {

FormMarkup formula_help(FormulaVariables variables) {
    // clang-format off
    return {
        variables == FormulaVariables::X
            ? " X is argument;                    e.g:  y = 2*x + sin(pi)"
            : " X and Y are arguments;            e.g:  z = 2*x + sin(y)",
        " The left side is not required",
        " Operators: + - * ** ^^ / ( )",
        " Constants: Pi = 3.1415...   e = 2.7182...",
        " Comments: require semicolon       e.g:  2*x ; a line",
        " Functions: abs, acos, asin, atan, cos, cosh, exp, log, log10,    ",
        "            sin, sinh, sqrt, tan, tanh, trunc,",
        "            hypot(x,y) = sqrt(x^^2+y^^2), min(x,y), max(x,y)",
    };
    // clang-format on
}

Placement help_window() {
    return {.column = 6, .row = 1, .frame = Frame::Single};
}

/// Shows what is wrong until a key is pressed, with the cursor on the place.
void show_formula_error(Form& form, const FormulaError& error) {
    machine::beep();
    const TextWindow box(form.kit(), {"^c[112]", formatted("    Error: %s    ", error.error_text()), " "},
                         {.column = 20, .row = 15, .frame = Frame::Double});
    form.place_cursor(error.error_pos());
    form.kit().keys().read();
}

bool ends_form(KeyCode key) {
    return key == key::esc || key == key::enter || key == key::mouse_right || key == key::mouse_both;
}

/// False after Esc. The window stands as near to the column as it can while the screen holds it whole.
bool run_formula_window(FormKit& kit, UserFunctionText& text, const KeyCallback& on_key, int column = 0) {
    constexpr int row = 12;
    Form window(kit, {.window = {.frame = Frame::Single},
                      .lines = {" User Function: ", "^w[76]"},
                      .fields = {scrolling_text_field(text).auto_edit()},
                      .on_key = on_key});
    window.move_to(column, row);
    return window.run().has_value();
}

} // namespace

bool UserFunctionWindow::check(Form& form, KeyCode key, FormulaVariables variables) {
    if (key == key::f(9)) {
        help_.emplace(kit_, formula_help(variables), help_window());
        return true;
    }
    if (!ends_form(key) || str_is_blank(text_.view()))
        return false;
    const std::optional<FormulaError> error = expr_check(text_.view(), variables);
    if (error)
        show_formula_error(form, *error);
    return error.has_value();
}

void edit_user_function(FormKit& kit, UserFunctionText& text, UserFunctionCheck check, int column) {
    UserFunctionWindow window(kit, text);
    run_formula_window(
        kit, text, [&](Form& form, KeyCode key) { return check(window, form, key); }, column);
}

void edit_fit_function(FormKit& kit, UserFunctionText& text, u8& length, UserFunctionCheck check, int column) {
    edit_user_function(kit, text, check, column);
    length = static_cast<u8>(text.view().size());
}

bool correct_user_function(FormKit& kit, UserFunctionText& text) {
    const auto surfcalc_help_key = [&](Form&, KeyCode key) {
        if (key == key::f(9))
            form_popup_any_key(kit, formula_help(FormulaVariables::XAndY), help_window());
        return key == key::f(9);
    };
    return run_formula_window(kit, text, surfcalc_help_key);
}

} // namespace nuv::editors
