#pragma once

#include "grafmenu/plotprep/builders/builder_2d.hpp"
#include "grafmenu/plotprep/preparation.hpp"
#include "grafmenu/plotprep/statistics/moments.hpp"

namespace nuv::grafmenu {

/// The boxes of a box plot. Its last slot is the value variable; a slot before that, if any, holds the categories.
struct Boxes {
    /// The moments of the values in each category.
    std::span<const Moments> moments;
    bool horizontal = false;
};

/// Adds the series "OUTLIERS" to a box plot: the cases that lie further from their category's mean than the user's
/// outliers level times its standard deviation. Returns the range of their values, which is empty without any.
/// Add the boxes first, since the outliers are condensed to fit the room that is left.
ValueRange prep_mark_outliers(const Preparation& prep, const Boxes& boxes, Builder2D& graph);

} // namespace nuv::grafmenu
