/*
 * Computes a surface node by node, with y running fastest, so that appending alone puts each
 * height at its index.
 */
#include "auxiliary/surfcalc/grid.hpp"

namespace nuv::auxiliary {

std::optional<Heights> heights_at(const GridNodes& nodes, const HeightFunction& height, Progress& progress,
                                  int percent) {
    progress.stage({.steps = nodes.count(), .percent = percent});
    Heights heights;
    for (int ix = 0; ix < nodes.x.count; ++ix)
        for (int iy = 0; iy < nodes.y.count; ++iy) {
            const std::optional<double> z = height(nodes.x.at(ix), nodes.y.at(iy));
            if (!z)
                return std::nullopt;
            heights.push_back(*z);
            // The number of heights so far is also the number of steps done.
            progress.step(static_cast<int>(heights.size()));
        }
    return heights;
}

} // namespace nuv::auxiliary
