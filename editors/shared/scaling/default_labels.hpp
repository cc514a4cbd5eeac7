#pragma once

#include "records/axes.hpp"

namespace nuv::editors {

/// Whether any row of the table has a text.
bool axis_desc_has_labels(const AxisDescTable& table);

/// Readies a table without texts for editing: its rows get the coordinates of the scale's major ticks, as far as they
/// reach. A step that is not positive leaves all rows unused; a table with texts stays as it is.
void axis_desc_fill(AxisDescTable& table, const ScaleRecord& scale);

} // namespace nuv::editors
