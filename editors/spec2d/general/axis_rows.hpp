#pragma once

#include "editors/shared/layout/form_row.hpp"
#include "editors/spec2d/editor_2d.hpp"

namespace nuv::editors {

/// The block of GENERAL/LAYOUT that has a column for each axis: its heading and ten rows, from "Scale type" to "Scale
/// line". 55 columns.
std::vector<FormRow> axis_rows(Editor2D& editor);

} // namespace nuv::editors
