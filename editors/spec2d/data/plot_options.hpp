#pragma once

#include "common/forms/field.hpp"
#include "records/graph_2d.hpp"

/// The fields of DATA/LAYOUT that depend on a plot's type. Each row always has the same number of them; those without
/// a meaning are blank.
namespace nuv::editors {

/// The marker, line style or fill pattern; its colour; its size.
std::vector<FormField> pattern_fields(PlotRecord2D& plot);

/// A label and three values.
std::vector<FormField> first_option_fields(PlotRecord2D& plot);
std::vector<FormField> second_option_fields(PlotRecord2D& plot);

/// A label and the bars' style; a label and the width.
std::vector<FormField> third_option_fields(PlotRecord2D& plot);

} // namespace nuv::editors
