#pragma once

#include "common/forms/form_kit.hpp"
#include "records/shared_record.hpp"

namespace nuv::editors {

/// Runs ICON/LAYOUT until Esc.
void icon_layout_screen(FormKit& kit, SharedRecord& record);

} // namespace nuv::editors
