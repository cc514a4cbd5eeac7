#pragma once

#include "records/shared_record.hpp"

namespace nuv::editors {

/// Sketches the icon type at the upper left of ICON/LAYOUT.
void icon_type_picture(const SharedRecord& record);

/// Sketches the cells of the matrix, and what they hold, at the upper left of MATRIX/LAYOUT.
void matrix_type_picture(const SharedRecord& record);

} // namespace nuv::editors
