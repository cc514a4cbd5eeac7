#include "platform/kit/geometry/patterns.hpp"

#include <algorithm>
#include <cmath>

namespace nuv::kit {

namespace {

enum class Run { Level, Upright, Rising, Falling };
using enum Run;

/// Parallel lines. Across them, `thickness` neighbours repeat every `spacing` steps, beginning at `offset`. Along
/// them, a dash repeats every `period` steps (0: unbroken), beginning at `phase` and `shift` later from line to line.
struct Family {
    int pattern;
    Run run;
    int spacing, offset, thickness;
    int period, dash, phase, shift;
};

// clang-format off
constexpr Family families[] = {
    // pattern run  spacing offset thick  period dash phase shift
    { 2, Falling,  6, 0, 1},                  // close hatch
    { 3, Falling, 12, 0, 1},                  // hatch
    { 4, Falling, 24, 0, 2},                  // wide hatch
    { 5, Level,    4, 0, 1},                  // medium shade
    { 5, Upright,  4, 0, 1},
    { 6, Rising,   8, 0, 1},                  // light shade
    { 6, Falling,  8, 0, 1},
    { 7, Rising,  16, 0, 1},                  // cross-hatch
    { 7, Falling, 16, 0, 1},
    { 8, Level,    3, 0, 1},                  // dark shade
    { 8, Upright,  2, 0, 1},
    { 9, Upright,  4, 0, 1},                  // close bars
    {10, Rising,  24, 0, 1},                  // uneven hatch
    {10, Rising,  24, 5, 1},
    {10, Rising,  24, 15, 1},
    {11, Upright, 12, 0, 1},                  // bars
    {12, Level,    8, 0, 1},                  // level bricks
    {12, Upright,  8, 0, 1,   16, 8, 0, 8},
    {13, Level,   12, 0, 2,   24, 2, 0, 12},  // dots 1
    {14, Level,    6, 0, 1,   12, 6, 0, 6},   // level dashes
    {15, Upright,  6, 0, 1,   12, 6, 0, 6},   // upright dashes
    {16, Level,   12, 3, 1,   12, 7, 0, 0},   // plus signs
    {16, Upright, 12, 3, 1,   12, 7, 0, 0},
    {17, Level,   12, 3, 1,   24, 12, 0, 12}, // basket weave
    {17, Level,   12, 8, 1,   24, 12, 0, 12},
    {17, Upright, 12, 3, 1,   24, 12, 12, 12},
    {17, Upright, 12, 8, 1,   24, 12, 12, 12},
    {18, Level,    6, 0, 2,   12, 2, 0, 6},   // dots 3
    {19, Level,    4, 0, 2,    8, 2, 0, 4},   // dots 4
    {20, Level,    4, 0, 2,    4, 2, 0, 2},   // dots 5
    {21, Level,    4, 0, 1},                  // close rules
    {22, Level,   12, 0, 1},                  // double rules
    {22, Level,   12, 3, 1},
    {23, Level,    8, 0, 1},                  // grid
    {23, Upright,  8, 0, 1},
    {24, Rising,  12, 0, 1},                  // slanted bricks
    {24, Falling, 12, 0, 1,   12, 6, 0, 0},
    {25, Rising,  12, 0, 1,   12, 6, 0, 0},   // zigzag
    {25, Falling, 12, 0, 1,   12, 6, 6, 0},
    {26, Rising,  24, 0, 1},                  // slanted tiles
    {26, Rising,  24, 4, 1},
    {26, Falling, 24, 0, 1},
    {26, Falling, 24, 4, 1},
    {27, Level,   16, 0, 1},                  // level tiles
    {27, Level,   16, 3, 1},
    {27, Upright, 16, 0, 1},
    {27, Upright, 16, 3, 1},
    {28, Rising,  12, 0, 1,   12, 5, 0, 0},   // crosses
    {28, Falling, 12, 4, 1,   12, 5, 0, 0},
    {29, Level,   12, 0, 8,   12, 4, 2, 6},   // balls
    {29, Level,   12, 1, 6,   12, 6, 1, 6},
    {29, Level,   12, 2, 4,   12, 8, 0, 6},
    {30, Level,    8, 0, 8,   16, 8, 0, 8},   // chess board
    {31, Level,    8, 0, 2,   16, 2, 0, 8},   // dots 2
    {32, Rising,  16, 0, 1},                  // double hatch
    {32, Rising,  16, 4, 1},
    {33, Upright,  6, 0, 2,   16, 4, 0, 8},   // ticks
    {34, Upright,  8, 0, 1},                  // upright bricks
    {34, Level,    8, 0, 1,   16, 8, 0, 8},
};
// clang-format on

/// A place of the grid in a family's terms: x along its lines, y across them.
Vertex straightened(Run run, Vertex v) {
    switch (run) {
    case Upright: return {v.y, v.x};
    case Rising: return {v.x, v.y - v.x};
    case Falling: return {v.x, v.y + v.x};
    default: return v;
    }
}

Vertex slanted_back(Run run, Vertex v) {
    return straightened(run == Rising ? Falling : run == Falling ? Rising : run, v);
}

int modulo(int value, int divisor) {
    return (value % divisor + divisor) % divisor;
}

bool has_line(const Family& family, int across) {
    return modulo(across - family.offset, family.spacing) < family.thickness;
}

/// The start of the last dash that begins at or before `along` on a line.
int dash_start(const Family& family, int across, int along) {
    const int line = (across - family.offset - modulo(across - family.offset, family.spacing)) / family.spacing;
    return along - modulo(along - family.phase - line * family.shift, family.period);
}

/// A step of the grid reaches half a step either side of its number.
constexpr double half_step = 0.5;

void add_strokes(const Family& family, int across, Interval inside, std::vector<Segment>& strokes) {
    const auto add = [&](double from, double to) {
        const auto place = [&](double along) { return slanted_back(family.run, {along, double(across)}); };
        if (from < to)
            strokes.push_back({place(from), place(to)});
    };
    if (family.period == 0)
        return add(inside.low, inside.high);
    for (int dash = dash_start(family, across, int(std::floor(inside.low))); dash - half_step < inside.high;
         dash += family.period) {
        const double start = dash - half_step;
        add(std::max(start, inside.low), std::min(start + family.dash, inside.high));
    }
}

void add_strokes(const Family& family, Path area, std::vector<Segment>& strokes) {
    for (Vertex& vertex : area)
        vertex = straightened(family.run, vertex);
    const Interval range = vertical_range(area);
    std::vector<double> crossings;
    for (int across = int(std::ceil(range.low)); across <= range.high; ++across) {
        if (!has_line(family, across))
            continue;
        find_crossings(area, across, crossings);
        for (std::size_t i = 1; i < crossings.size(); i += 2)
            add_strokes(family, across, {crossings[i - 1], crossings[i]}, strokes);
    }
}

} // namespace

bool pattern_has_ink(int pattern, Point place) {
    return std::any_of(std::begin(families), std::end(families), [&](const Family& family) {
        if (family.pattern != pattern)
            return false;
        const auto [along, across] = to_point(straightened(family.run, to_vertex(place)));
        return has_line(family, across) &&
               (family.period == 0 || along - dash_start(family, across, along) < family.dash);
    });
}

std::vector<Segment> pattern_strokes(int pattern, const Path& area, int stroke_width) {
    Path on_grid = area;
    for (Vertex& vertex : on_grid)
        vertex = vertex * (1.0 / stroke_width);
    std::vector<Segment> strokes;
    for (const Family& family : families)
        if (family.pattern == pattern)
            add_strokes(family, on_grid, strokes);
    for (Segment& stroke : strokes)
        stroke = {stroke.from * stroke_width, stroke.to * stroke_width};
    return strokes;
}

} // namespace nuv::kit
