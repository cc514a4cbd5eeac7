#pragma once

#include "grafmenu/plotprep/histogram/category_graph.hpp"
#include "grafmenu/plotprep/statistics/moments.hpp"

namespace nuv::grafmenu {

/// Adds the series "OUTLIERS" to a box plot: the cases that lie further from their category's mean than the user's
/// outliers level times its standard deviation. Returns the range of their values, which is empty without any.
/// `boxes` has the moments of each category. Add them first, since the outliers are condensed to fit the room that is
/// left.
ValueRange prep_mark_outliers(const Preparation& prep, std::span<const Moments> boxes, CategoryGraph& graph);

} // namespace nuv::grafmenu
