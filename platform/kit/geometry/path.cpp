/*
 * Turns integer points, arcs and rectangles into paths of floating-point vertices, and derives
 * dashes, wide-line areas and scan crossings from them. Points enter through to_vertex, which
 * limits their range, and leave rounded through to_point. wide_line_areas takes its round ends
 * from flatten_arc. No function keeps state between calls.
 */
#include "platform/kit/geometry/path.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nuv::kit {

namespace {

constexpr int full_turn = 3600;
constexpr int farthest = 1 << 18;

/// Lengths that are drawn and left out in turn, in line widths. Round ends add one width to each dash.
std::span<const double> dash_lengths(LineType type) {
    // Each list has an even number of entries, so even indices stay dashes after the index wraps
    // to 0. The arrays are static because the returned span only points at them.
    static constexpr double long_dashes[] = {11, 4};
    static constexpr double dots[] = {0.5, 2.5};
    static constexpr double dash_dot[] = {7, 3, 0.5, 3};
    static constexpr double dashes[] = {6, 4};
    static constexpr double dash_dot_dot[] = {7, 3, 0.5, 3, 0.5, 3};
    static constexpr double short_dashes[] = {2.5, 3};
    switch (type) {
    case LineType::LongDashes: return long_dashes;
    case LineType::Dots: return dots;
    case LineType::DashDot: return dash_dot;
    case LineType::Dashes: return dashes;
    case LineType::DashDotDot: return dash_dot_dot;
    case LineType::ShortDashes: return short_dashes;
    default: return {};
    }
}

int within_turn(int angle) {
    // The remainder keeps the angle's sign: -900 stays -900 until the added turn makes it 2700.
    return (angle % full_turn + full_turn) % full_turn;
}

int length_of(Sweep sweep) {
    // 3300 to 300 gives -3000, hence 600. Full turns are sorted out first, as 0 to 3600 would
    // otherwise shrink to 0.
    return is_full_turn(sweep) ? full_turn : within_turn(within_turn(sweep.end) - within_turn(sweep.start));
}

double distance(Vertex from, Vertex to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

} // namespace

Vertex to_vertex(Point point) {
    return {double(std::clamp(point.x, -farthest, farthest)), double(std::clamp(point.y, -farthest, farthest))};
}

Path to_path(std::span<const Point> points) {
    Path path(points.size());
    std::transform(points.begin(), points.end(), path.begin(), to_vertex);
    return path;
}

Point to_point(Vertex vertex) {
    return {int(std::lround(vertex.x)), int(std::lround(vertex.y))};
}

Vertex turned(Vertex vertex, Vertex direction) {
    return {vertex.x * direction.x - vertex.y * direction.y, vertex.x * direction.y + vertex.y * direction.x};
}

Rect ordered(Rect rect) {
    return {std::min(rect.x1, rect.x2), std::min(rect.y1, rect.y2), std::max(rect.x1, rect.x2),
            std::max(rect.y1, rect.y2)};
}

Rect grown(Rect rect, int margin) {
    return {rect.x1 - margin, rect.y1 - margin, rect.x2 + margin, rect.y2 + margin};
}

Path corners_of(Rect rect) {
    const Point corners[] = {{rect.x1, rect.y1}, {rect.x2, rect.y1}, {rect.x2, rect.y2}, {rect.x1, rect.y2}};
    return to_path(corners);
}

bool lies_within(const Path& path, Rect rect) {
    return std::all_of(path.begin(), path.end(),
                       [&](Vertex v) { return v.x >= rect.x1 && v.x <= rect.x2 && v.y >= rect.y1 && v.y <= rect.y2; });
}

bool is_full_turn(Sweep sweep) {
    return std::int64_t{sweep.end} - sweep.start >= full_turn - 1;
}

Path flatten_arc(Vertex centre, Vertex radii, Sweep sweep, double tolerance) {
    // A multiple of eight chords to the turn keeps small circles symmetric.
    const double radius = std::max({std::abs(radii.x), std::abs(radii.y), tolerance});
    // A chord spanning twice the angle a strays radius * (1 - cos a) from the circle, which is
    // solved here for a. Radius 100 and tolerance 0.5 give 31.4, rounded up to 32 chords. The
    // tolerance must be above 0; as the radius is at least that, the least is 8.
    const int per_turn = 8 * int(std::ceil(std::numbers::pi / std::acos(1 - tolerance / radius) / 8));
    const int length = length_of(sweep);
    const int chords = std::max(1, (per_turn * length + full_turn - 1) / full_turn);

    Path path;
    for (int i = 0; i <= chords; ++i) {
        const double angle =
            (within_turn(sweep.start) + double(length) * i / chords) * 2 * std::numbers::pi / full_turn;
        path.push_back({centre.x + radii.x * std::cos(angle), centre.y + radii.y * std::sin(angle)});
    }
    return path;
}

std::vector<Path> dashes_of(const Path& line, LineType type, double unit) {
    const auto lengths = dash_lengths(type);
    if (lengths.empty() || line.empty())
        return {line};

    std::vector<Path> dashes{{line.front()}};
    std::size_t step = 0;
    const auto pen_is_down = [&] { return step % 2 == 0; };
    // With unit 2 and lengths 6 and 4, a segment of 30 gets dashes 0 to 12 and 20 to 30, and 2
    // units of the second carry into the next segment. The unit must be above 0, or the loop below
    // would not advance.
    double step_end = lengths[0] * unit; // along the current segment
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double length = distance(line[i - 1], line[i]);
        while (step_end < length) {
            if (!pen_is_down())
                dashes.emplace_back();
            dashes.back().push_back(line[i - 1] + (line[i] - line[i - 1]) * (step_end / length));
            step = (step + 1) % lengths.size();
            step_end += lengths[step] * unit;
        }
        step_end -= length;
        if (pen_is_down())
            dashes.back().push_back(line[i]);
    }
    return dashes;
}

std::vector<Path> wide_line_areas(const Path& line, double width, double tolerance) {
    const double half = width / 2;
    const Path disc = flatten_arc({}, {half, half}, {}, tolerance);
    std::vector<Path> areas;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A repeated vertex adds nothing, and its zero distance would be a divisor below.
        if (i > 0 && line[i] == line[i - 1])
            continue;
        for (Vertex& vertex : areas.emplace_back(disc))
            vertex = vertex + line[i];
        if (i == 0)
            continue;
        const Vertex from = line[i - 1], to = line[i];
        // The normal to the left, half a width long: from (0, 0) to (10, 0) at width 4 it is (0,
        // 2).
        const Vertex side = Vertex{from.y - to.y, to.x - from.x} * (half / distance(from, to));
        areas.push_back({from - side, to - side, to + side, from + side});
    }
    return areas;
}

void find_crossings(const Path& area, double y, std::vector<double>& crossings) {
    crossings.clear();
    Vertex from = area.back();
    for (const Vertex to : area) {
        // A vertex exactly at y counts as below it, so a corner shared by two edges is not counted
        // twice on the way through. Level edges never pass, which keeps the divisor from 0, and a
        // closed outline changes sides an even number of times, so the crossings pair up.
        if ((from.y <= y) != (to.y <= y))
            crossings.push_back(from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y));
        from = to;
    }
    std::sort(crossings.begin(), crossings.end());
}

Interval vertical_range(const Path& path) {
    const auto [low, high] =
        std::minmax_element(path.begin(), path.end(), [](Vertex a, Vertex b) { return a.y < b.y; });
    return {low->y, high->y};
}

} // namespace nuv::kit
