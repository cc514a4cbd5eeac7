/*
 * A refused setting travels as an exception from the check that finds it to the loop that made the
 * attempt, which reports it and tries again.
 */
#include "editors/shared/program/bad_setting.hpp"

namespace nuv::editors {

void raise_settings_error(RequestCode screen, std::optional<int> field, ErrorNumber number) {
    throw BadSetting{.number = number, .field = field, .screen = screen};
}

void until_settings_hold(FormKit& kit, const std::function<void()>& attempt,
                         const std::function<void(const BadSetting&)>& return_to, KeyHint hint) {
    for (;;) {
        try {
            return attempt();
        } catch (const BadSetting& bad) {
            show_settings_error(kit, bad.number, hint);
            // This runs outside the `try` block, so a `BadSetting` thrown here ends the loop.
            return_to(bad);
        }
    }
}

} // namespace nuv::editors
