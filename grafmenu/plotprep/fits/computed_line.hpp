#pragma once

#include "grafmenu/plotprep/builders/builder_2d.hpp"
#include "grafmenu/plotprep/statistics/value_range.hpp"

#include <functional>

namespace nuv::grafmenu {

/// A curve that the preparation computes itself and stores as the points of a line plot.
struct ComputedLine {
    std::string_view name;  ///< the first legend line
    std::string_view label; ///< the second
    LineType type = LineType::Solid;
    double first_x = 0;
    double last_x = 0;
    int point_count = 2;     ///< evenly spaced; at least 2
    bool horizontal = false; ///< x and y change places
};

/// Puts the curve of a function into a slot, and returns the range of its y values.
ValueRange add_computed_line(Builder2D& graph, int slot, const ComputedLine& line,
                             const std::function<double(double)>& function);

} // namespace nuv::grafmenu
