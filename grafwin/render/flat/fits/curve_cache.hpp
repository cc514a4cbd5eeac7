#pragma once

#include "common/graph/arena.hpp"
#include "grafwin/render/fit/polynomial.hpp"

#include <vector>

/// A plot keeps its fitted curve, relative to the data area, for other frames, later drawings and graph files.
namespace nuv::grafwin {

struct KeptCurve {
    std::vector<Point> points;
    Coefficients parameters;
};

/// False, with nothing kept, when the arena has no room.
bool store_curve(PlotRecord2D& plot, Arena& arena, const KeptCurve& curve, Rect data_area);

/// Nothing unless the plot has a curve that is up to date.
std::optional<KeptCurve> load_curve(const PlotRecord2D& plot, Rect data_area);

} // namespace nuv::grafwin
