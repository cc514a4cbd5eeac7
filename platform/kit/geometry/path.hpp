#pragma once

#include "platform/kit/types.hpp"

#include <span>
#include <vector>

namespace nuv::kit {

/// A place between whole device units.
struct Vertex {
    double x = 0, y = 0;

    bool operator==(const Vertex&) const = default;
    Vertex operator+(Vertex other) const { return {x + other.x, y + other.y}; }
    Vertex operator-(Vertex other) const { return {x - other.x, y - other.y}; }
    Vertex operator*(double factor) const { return {x * factor, y * factor}; }
};

/// The vertices of a line, or of an area whose last vertex joins its first.
using Path = std::vector<Vertex>;

/// A point as a vertex, brought in from so far outside that no device is near.
Vertex to_vertex(Point point);
Path to_path(std::span<const Point> points);
/// The nearest point.
Point to_point(Vertex vertex);

/// A vertex turned about (0, 0) as far as (1, 0) must turn to become `direction`, which has the length 1.
Vertex turned(Vertex vertex, Vertex direction);

/// The same rectangle with x1 <= x2 and y1 <= y2.
Rect ordered(Rect rect);
/// An ordered rectangle with each edge moved outwards, or inwards for a negative margin.
Rect grown(Rect rect, int margin);
/// The four corners, counter-clockwise.
Path corners_of(Rect rect);
/// Whether every vertex lies in an ordered rectangle.
bool lies_within(const Path& path, Rect rect);

/// Whether a sweep goes all the way round.
bool is_full_turn(Sweep sweep);
/// A part of an ellipse as chords that stray no further than `tolerance` from it.
Path flatten_arc(Vertex centre, Vertex radii, Sweep sweep, double tolerance);

/// The dashes of a line. They grow with `unit`, the line's width, and run on round its corners.
std::vector<Path> dashes_of(const Path& line, LineType type, double unit);

/// Areas that together cover a line of the width, with round ends and joins.
std::vector<Path> wide_line_areas(const Path& line, double width, double tolerance);

/// Sets `crossings` to the sorted x at which an area's edges cross the height `y`; each pair encloses its inside.
void find_crossings(const Path& area, double y, std::vector<double>& crossings);

/// The numbers between two.
struct Interval {
    double low, high;
};
/// The lowest and the highest y of a path that is not empty.
Interval vertical_range(const Path& path);

} // namespace nuv::kit
