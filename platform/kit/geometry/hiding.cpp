#include "platform/kit/geometry/hiding.hpp"

#include <algorithm>
#include <cmath>

namespace nuv::kit {

namespace {

constexpr int square_size = 2048;
/// How near to an area's edge a line counts as lying under it.
constexpr int edge_reach = 2;
/// What a cut leaves of a line is dropped when it is shorter than this.
constexpr double shortest_remnant = 8;

Rect bounds_of(const Path& path) {
    const Point first = to_point(path.front());
    Rect bounds{first.x, first.y, first.x, first.y};
    for (const Vertex vertex : path) {
        const auto [x, y] = to_point(vertex);
        bounds = {std::min(bounds.x1, x), std::min(bounds.y1, y), std::max(bounds.x2, x), std::max(bounds.y2, y)};
    }
    return grown(bounds, edge_reach);
}

bool meet(Rect a, Rect b) {
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

/// Calls `visit` with each square of a grid that a rectangle reaches into.
void for_squares(auto& squares, Rect rect, auto visit) {
    const auto index = [&](int place) { return std::clamp(place / square_size, 0, int(squares.size()) - 1); };
    for (int row = index(rect.y1); row <= index(rect.y2); ++row)
        for (int column = index(rect.x1); column <= index(rect.x2); ++column)
            visit(squares[row][column]);
}

void subtract(std::vector<Interval>& pieces, Interval hidden) {
    std::vector<Interval> rest;
    for (const Interval piece : pieces) {
        if (piece.high < hidden.low || hidden.high < piece.low) {
            rest.push_back(piece);
            continue;
        }
        for (const Interval remnant : {Interval{piece.low, hidden.low}, Interval{hidden.high, piece.high}})
            if (remnant.high - remnant.low >= shortest_remnant)
                rest.push_back(remnant);
    }
    pieces = std::move(rest);
}

/// Takes from the pieces of a straight line, which are given as distances along it, what an area hides.
void hide(std::vector<Interval>& pieces, Vertex from, Vertex direction, Path area) {
    for (Vertex& vertex : area)
        vertex = turned(vertex - from, {direction.x, -direction.y});
    std::vector<double> crossings;
    for (const int side : {-edge_reach, edge_reach}) {
        find_crossings(area, side, crossings);
        for (std::size_t i = 1; i < crossings.size(); i += 2)
            subtract(pieces, {crossings[i - 1], crossings[i]});
    }
}

} // namespace

void Covers::add(Path area) {
    const Rect bounds = bounds_of(area);
    for_squares(squares_, bounds, [&](std::vector<std::size_t>& square) { square.push_back(layer()); });
    areas_.push_back({std::move(area), bounds});
}

std::vector<Path> Covers::visible_parts(const Path& line, std::size_t layer) const {
    std::vector<Path> parts;
    bool joins = false; // whether the last part reaches the start of this segment
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vertex from = line[i - 1], step = line[i] - from;
        const double length = std::hypot(step.x, step.y);
        const Vertex direction = length > 0 ? step * (1 / length) : Vertex{1, 0};
        const std::vector<Interval> pieces = visible_lengths(from, direction, length, layer);
        for (const Interval piece : pieces) {
            if (!joins || piece.low > 0)
                parts.push_back({from + direction * piece.low});
            parts.back().push_back(piece.high < length ? from + direction * piece.high : line[i]);
        }
        joins = !pieces.empty() && pieces.back().high == length;
    }
    return parts;
}

std::vector<Interval> Covers::visible_lengths(Vertex from, Vertex direction, double length, std::size_t layer) const {
    std::vector<Interval> pieces{{0, length}};
    const Rect bounds = bounds_of({from, from + direction * length});
    for_squares(squares_, bounds, [&](const std::vector<std::size_t>& square) {
        auto number = std::lower_bound(square.begin(), square.end(), layer);
        for (; number != square.end() && !pieces.empty(); ++number)
            if (meet(areas_[*number].bounds, bounds))
                hide(pieces, from, direction, areas_[*number].outline);
    });
    return pieces;
}

} // namespace nuv::kit
