#pragma once

#include "common/forms/field.hpp"
#include "records/graph_3d.hpp"

// "Type:" and "Data:" offer only what the graph has the data for.
namespace nuv::editors {

/// The slots that either field needs.
inline constexpr int type_choice_width = 13;

/// Sets `no_raw_data` when the graph has no points that a surface could be fitted to.
void note_lack_of_raw_data(Graph3D& graph);

/// The choice of the graph type.
FormField graph_type_field(Graph3D& graph);

/// The choice of where the grid's values come from.
FormField surface_method_field(Graph3D& graph);

} // namespace nuv::editors
