#pragma once

#include "common/forms/form.hpp"

namespace nuv {

/// Lines of mark-up without fields, on the screen for as long as the object lives. Windows that overlap must go in the
/// reverse order of their coming.
class TextWindow {
public:
    /// Opens the window.
    TextWindow(FormKit& kit, const FormMarkup& lines, const Placement& window);
    ~TextWindow() { close(); }
    TextWindow(const TextWindow&) = delete;
    TextWindow& operator=(const TextWindow&) = delete;

    /// Puts back what was under the window. Later calls do nothing.
    void close() { form_.restore_under(); }

private:
    /// Keeps the screen under the window and draws it.
    void open();

    Form form_;
};

/// Shows lines until a key is pressed, and gives the key.
KeyCode form_popup_any_key(FormKit& kit, const FormMarkup& lines, const Placement& window);

/// Shows one page of a longer text until Esc, PgUp or PgDn is pressed, and gives that key.
KeyCode form_popup_page_keys(FormKit& kit, const FormMarkup& lines, const Placement& window);

} // namespace nuv
