#include "editors/shared/forms/extra_keys.hpp"

namespace nuv::editors {

bool editor_extra_keys(Form& form, KeyCode key) {
    // A lone field has nowhere to move to, and a formula needs * and +.
    const bool several_fields = form.field_count() > 1;
    switch (key) {
    case key::tab: form.move_right(); return true;
    case key::shift_tab: form.move_left(); return true;
    case key::keypad_star: form.move_up(); return several_fields;
    case key::keypad_plus: form.move_down(); return several_fields;
    case key::f(2): form.edit(); return true;
    default: return false;
    }
}

} // namespace nuv::editors
