/*
 * Shows windows of plain text and waits for a key that closes them. The two public functions share
 * one loop and differ only in the test they pass to it.
 */
#include "common/dialogs/popups.hpp"

namespace nuv {

namespace {

KeyCode form_popup(FormKit& kit, const FormMarkup& lines, const Placement& window, bool (*closes)(KeyCode)) {
    // Declared before the window, so it is destroyed after the window has put the screen back.
    const SavedCursor cursor;
    scr_park_cursor();
    const TextWindow text(kit, lines, window);
    for (;;) {
        const KeyCode key = kit.keys().read();
        if (closes(key))
            return key;
    }
}

} // namespace

TextWindow::TextWindow(FormKit& kit, const FormMarkup& lines, const Placement& window)
    : form_(kit, {.window = window, .lines = lines}) {
    open();
}

void TextWindow::open() {
    // Must come before drawing, or `close` would put back the window's own cells.
    form_.save_under();
    form_.draw();
}

KeyCode form_popup_any_key(FormKit& kit, const FormMarkup& lines, const Placement& window) {
    return form_popup(kit, lines, window, [](KeyCode) { return true; });
}

KeyCode form_popup_page_keys(FormKit& kit, const FormMarkup& lines, const Placement& window) {
    return form_popup(kit, lines, window,
                      [](KeyCode key) { return key == key::esc || key == key::page_up || key == key::page_down; });
}

} // namespace nuv
