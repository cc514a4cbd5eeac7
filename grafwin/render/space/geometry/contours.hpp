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

/// Equal bands of height, each with a colour.
class ShadingLevels {
public:
    int count() const { return count_; }
    /// The height at which a band begins; that of band `count()` is where the last one ends.
    double lower_limit(int band) const { return low_ + band * (high_ - low_) / count_; }
    u8 shade_colour(double height) const;

private:
    using Colours = decltype(Options3D::shading_colours);
    friend ShadingLevels g3d_shading_setup(const Graph3D& graph);
    ShadingLevels(double low, double high, const Colours& colours, int count)
        : low_(low), high_(high), colours_(colours), count_(count) {}

    double low_, high_;
    Colours colours_;
    int count_;
};

/// Divides the range of a graph's surfaces into as many bands as it has shading levels.
ShadingLevels g3d_shading_setup(const Graph3D& graph);

} // namespace nuv::grafwin
