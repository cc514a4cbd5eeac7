#pragma once

#include "grafwin/render/device/geometry.hpp"
#include "grafwin/render/space/geometry/height_grid.hpp"

/// The levels of a surface, as lines and as bands of colour.
namespace nuv::grafwin {

/// Heights a step apart, above and below a start.
struct ContourLevels {
    double start = 0, step = 0;
};

/// A graph's levels, which are counted from its Z minimum.
ContourLevels contour_levels_of(const Graph3D& graph);

/// A straight piece of a contour line. Its ends are in fractions of the grid's sides.
struct ContourSegment {
    RealPoint from, to;
};

/// The contour lines of a surface. There are none when the step is not positive, or so small that they would merge.
std::vector<ContourSegment> contour_segments(const HeightGrid& grid, ContourLevels levels);

/// Divides the range of a graph's surfaces into equal bands, each with a colour.
class ShadingLevels {
public:
    explicit ShadingLevels(const Graph3D& graph);

    int count() const { return count_; }
    /// The height at which a band begins; that of band `count()` is where the last one ends.
    double lower_limit(int band) const { return low_ + band * (high_ - low_) / count_; }
    u8 shade_colour(double height) const;

private:
    double low_, high_;
    decltype(Options3D::shading_colours) colours_;
    int count_;
};

} // namespace nuv::grafwin
