#pragma once

#include "common/forms/form_kit.hpp"
#include "records/shared_record.hpp"

namespace nuv::editors {

/// Runs MATRIX/LAYOUT until Esc.
void matrix_layout_screen(FormKit& kit, SharedRecord& record);

} // namespace nuv::editors
