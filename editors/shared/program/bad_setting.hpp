#pragma once

#include "codes/request_code.hpp"
#include "editors/shared/forms/error_box.hpp"

namespace nuv::editors {

/// A setting that is refused, and where it is mended. A check or a field's callback throws it.
struct BadSetting {
    ErrorNumber number;
    std::optional<int> field{}; ///< Without one the cursor stays where it is.
    RequestCode screen = RequestCode::GeneralLayout;
};

/// Refuses a setting by throwing its `BadSetting`: the screen on which it is mended, and the field that the cursor goes
/// to, if one is given.
[[noreturn]] void raise_settings_error(RequestCode screen, std::optional<int> field, ErrorNumber number);

/// Repeats `attempt` until it ends without a `BadSetting`. Each one is shown in its numbered box and then given to
/// `return_to`, which puts the cursor on the field. For the box to stand over the screen, the attempt runs its form
/// with `draw` and `loop`, not with `run`.
void until_settings_hold(FormKit& kit, const std::function<void()>& attempt,
                         const std::function<void(const BadSetting&)>& return_to, KeyHint hint = KeyHint::Shown);

} // namespace nuv::editors
