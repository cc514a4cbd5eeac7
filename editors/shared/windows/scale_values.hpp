#pragma once

#include "common/forms/form_kit.hpp"
#include "common/graph/arena.hpp"

namespace nuv::editors {

/// Runs the custom scale value window of axis 0..2, and stores its rows as they are; the editor sorts them. An axis
/// without a table gets one from the arena, provided that a row has a text and that there is room.
void axis_desc_editor(FormKit& kit, Arena& arena, FarPtr<AxisDescTable>& table, const ScaleRecord& scale, int axis);

/// For the way out: an axis that is to show texts but has no table shows nothing.
void drop_text_without_table(AxisStyle& style, FarPtr<AxisDescTable> table);

} // namespace nuv::editors
