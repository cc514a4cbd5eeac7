#pragma once

#include "codes/error_number.hpp"
#include "records/graph_2d.hpp"

/// What keeps a bad setting from the graph window. Each check throws a `BadSetting` for the first fault it finds.
namespace nuv::editors {

/// Refuses the scale of an axis, with the cursor on its Scaling field on GENERAL/LAYOUT.
[[noreturn]] void raise_field_error(AxisId axis, ErrorNumber number);

/// A categorized graph needs categories, and each scale sound limits and no more ticks than can be drawn.
void check_general_layout(const Graph2D& graph);

/// No box may have a negative width.
void check_data_layout(const Graph2D& graph);

/// A pie that is placed by hand must lie within the scales. This involves both screens, so it waits for the end.
void check_pies(const Graph2D& graph);

} // namespace nuv::editors
