#pragma once

#include "grafmenu/plotprep/axes/axes.hpp"

/// The axes of graphs that have a bar or a box for each category.
namespace nuv::grafmenu {

/// How the categories share an axis.
enum class Spacing {
    ByValue, ///< Each stands at its values.
    Even,    ///< Each gets an equal part, however far its boundaries lie apart.
};

/// What stands along an axis of categories besides its numbers.
enum class CategoryLabels {
    None,
    Values, ///< the value labels of integer categories, which leave the ticks to the style
    Bounds, ///< the boundaries, each at a plain tick
};

/// The scale of an axis of categories, and how its values are written.
struct CategoryAxis {
    ScaleRecord scale;
    CategoryLabels kind = CategoryLabels::None;
    std::vector<AxisLabel> labels; ///< None where numbers say it all.
    u8 value_format = 0;
};

/// The axis for the categories of a slot. Unless they are boundaries, whole categories are added to show `reach`.
CategoryAxis category_axis(const Preparation& prep, const Slot& slot, Spacing spacing, ValueRange reach = {});

/// Moves the end of an axis on by whole steps, until the target lies less than half a step beyond it.
/// A negative step moves it downwards.
double prep_align_bin_start(double target, double start, double step);

/// The scale for counts from 0 up to the largest, with some room above.
ScaleRecord count_scale(float largest);

} // namespace nuv::grafmenu
