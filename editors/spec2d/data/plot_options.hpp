#pragma once

#include "common/forms/field.hpp"
#include "records/graph_2d.hpp"

/// The fields of DATA/LAYOUT that depend on a plot's type. Each row always has the same number of them; those without
/// a meaning are blank.
namespace nuv::editors {

/// The marker, line style or fill pattern; its colour; its size.
std::vector<Field> pattern_fields(PlotRecord2D& plot);

/// A label and three values.
std::vector<Field> first_option_fields(PlotRecord2D& plot);
std::vector<Field> second_option_fields(PlotRecord2D& plot);

/// A label and the bars' style; a label and the width.
std::vector<Field> third_option_fields(PlotRecord2D& plot);

} // namespace nuv::editors
