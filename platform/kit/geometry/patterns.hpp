#pragma once

#include "platform/kit/geometry/path.hpp"

/// The fill patterns. Each is made of families of parallel, perhaps dashed lines on a grid of screen pixels, so one
/// description serves the screen, which asks for pixels, and paper, which asks for strokes.
namespace nuv::kit {

/// Every pattern repeats after this many steps of the grid, across and upwards.
constexpr int pattern_period = 48;

/// Whether a pattern 2..34 has ink at a place of the grid.
bool pattern_has_ink(int pattern, Point place);

/// A straight stroke.
struct Segment {
    Vertex from, to;
};

/// The strokes, with square-cut ends, that lay a pattern 2..34 over an area. A step of the grid is as wide as they are.
std::vector<Segment> pattern_strokes(int pattern, const Path& area, int stroke_width);

} // namespace nuv::kit
