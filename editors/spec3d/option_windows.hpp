#pragma once

#include "editors/shared/layout/form_row.hpp"
#include "records/shared_record.hpp"

namespace nuv::editors {

/// 3D GRAPH TYPE OPTIONS: how surfaces, boxes, contours and points are drawn.
FormSpec graph_type_options_form(SharedRecord& record);

/// MULTIPLE 3D PLOT SETTINGS: the points, Z-lines and legend texts of the ten plots.
FormSpec multiple_plots_form(Graph3D& graph);

/// Style or OFF, colour and width. 12 columns.
FormRow optional_line_slots(LineStyle& style);

} // namespace nuv::editors
