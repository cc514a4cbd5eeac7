#include "platform/kit/geometry/clipping.hpp"

#include <algorithm>
#include <numeric>

namespace nuv::kit {

namespace {

/// The side of one of the clip rectangle's edges that is kept.
struct HalfPlane {
    double Vertex::*across;
    double Vertex::*along;
    int limit;
    int inwards; ///< +1 or -1

    bool holds(Vertex v) const { return (v.*across - limit) * inwards >= 0; }

    Vertex crossing(Vertex from, Vertex to) const {
        Vertex point = from + (to - from) * ((limit - from.*across) / (to.*across - from.*across));
        point.*across = limit;
        return point;
    }
};

/// The stretches of a line that the half plane holds.
std::vector<Path> cut_line(const Path& line, const HalfPlane& plane) {
    std::vector<Path> stretches;
    if (plane.holds(line.front()))
        stretches.push_back({line.front()});
    for (std::size_t i = 1; i < line.size(); ++i) {
        const bool was_inside = plane.holds(line[i - 1]), is_inside = plane.holds(line[i]);
        if (is_inside && !was_inside)
            stretches.emplace_back();
        if (is_inside != was_inside)
            stretches.back().push_back(plane.crossing(line[i - 1], line[i]));
        if (is_inside)
            stretches.back().push_back(line[i]);
    }
    return stretches;
}

/// For each end of the stretches (2n is the start of stretch n, 2n + 1 its finish), the end that the cut joins it to.
/// By the even-odd rule the cut runs inside the area from the first end to the second, the third to the fourth...
std::vector<std::size_t> pair_ends(const std::vector<Path>& stretches, const HalfPlane& plane) {
    const auto place = [&](std::size_t end) {
        const Path& stretch = stretches[end / 2];
        return (end % 2 == 0 ? stretch.front() : stretch.back()).*plane.along;
    };
    std::vector<std::size_t> ends(2 * stretches.size());
    std::iota(ends.begin(), ends.end(), 0);
    std::stable_sort(ends.begin(), ends.end(), [&](std::size_t a, std::size_t b) { return place(a) < place(b); });

    std::vector<std::size_t> partners(ends.size());
    for (std::size_t i = 0; i < ends.size(); ++i)
        partners[ends[i]] = ends[i ^ 1];
    return partners;
}

std::vector<Path> cut_area(const Path& area, const HalfPlane& plane) {
    const auto outside = std::find_if(area.begin(), area.end(), [&](Vertex v) { return !plane.holds(v); });
    if (outside == area.end())
        return {area};

    // An outline that starts and finishes outside falls into stretches with both ends on the cut.
    Path outline(outside, area.end());
    outline.insert(outline.end(), area.begin(), outside + 1);
    std::vector<Path> stretches = cut_line(outline, plane);
    const auto partners = pair_ends(stretches, plane);

    std::vector<Path> pieces;
    for (std::size_t first = 0; first < stretches.size(); ++first) {
        Path piece;
        for (std::size_t end = 2 * first; !stretches[end / 2].empty(); end = partners[end ^ 1]) {
            Path& stretch = stretches[end / 2];
            if (end % 2 == 1)
                std::reverse(stretch.begin(), stretch.end());
            piece.insert(piece.end(), stretch.begin(), stretch.end());
            stretch.clear();
        }
        if (!piece.empty())
            pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::vector<Path> cut_by_all_edges(const Path& path, Rect clip,
                                   std::vector<Path> (*cut)(const Path&, const HalfPlane&)) {
    std::vector<Path> pieces{path};
    if (lies_within(path, clip))
        return pieces;

    const HalfPlane planes[] = {
        {&Vertex::x, &Vertex::y, clip.x1, +1},
        {&Vertex::x, &Vertex::y, clip.x2, -1},
        {&Vertex::y, &Vertex::x, clip.y1, +1},
        {&Vertex::y, &Vertex::x, clip.y2, -1},
    };
    for (const HalfPlane& plane : planes) {
        std::vector<Path> kept;
        for (const Path& piece : pieces)
            for (Path& part : cut(piece, plane))
                kept.push_back(std::move(part));
        pieces = std::move(kept);
    }
    return pieces;
}

/// Whether a and b lie on opposite sides of the line through `from` and `to`.
bool straddle(Vertex a, Vertex b, Vertex from, Vertex to) {
    const auto side = [&](Vertex v) { return (to.x - from.x) * (v.y - from.y) - (to.y - from.y) * (v.x - from.x); };
    return side(a) * side(b) < 0;
}

bool crosses_itself(const Path& area) {
    for (std::size_t i = 0; i < area.size(); ++i) {
        const Vertex from = area[i], to = area[(i + 1) % area.size()];
        for (std::size_t j = 1; j < i; ++j)
            if (straddle(area[j - 1], area[j], from, to) && straddle(from, to, area[j - 1], area[j]))
                return true;
    }
    return false;
}

/// Whether each piece has a range to itself along one axis, so that none can overlap another.
bool stand_in_a_row(const std::vector<Path>& pieces, double Vertex::*axis) {
    std::vector<std::pair<double, double>> ranges;
    for (const Path& piece : pieces) {
        const auto [low, high] =
            std::minmax_element(piece.begin(), piece.end(), [&](Vertex a, Vertex b) { return a.*axis < b.*axis; });
        ranges.emplace_back((*low).*axis, (*high).*axis);
    }
    std::sort(ranges.begin(), ranges.end());
    return std::adjacent_find(ranges.begin(), ranges.end(), [](auto a, auto b) { return b.first < a.second; }) ==
           ranges.end();
}

/// One area that goes round each piece in turn and comes back the way it went.
Path joined(const std::vector<Path>& pieces) {
    Path whole;
    for (const Path& piece : pieces) {
        whole.insert(whole.end(), piece.begin(), piece.end());
        whole.insert(whole.end(), {piece.front(), pieces.front().front()});
    }
    return whole;
}

} // namespace

std::vector<Path> clip_line(const Path& line, Rect clip) {
    return line.size() < 2 ? std::vector<Path>{} : cut_by_all_edges(line, clip, cut_line);
}

std::vector<Path> clip_area(const Path& area, Rect clip) {
    if (area.size() < 3)
        return {};
    std::vector<Path> pieces = cut_by_all_edges(area, clip, cut_area);
    // The pieces of an area that crosses itself may overlap, and must cancel where they do.
    if (pieces.size() > 1 && !stand_in_a_row(pieces, &Vertex::x) && !stand_in_a_row(pieces, &Vertex::y) &&
        crosses_itself(area))
        return {joined(pieces)};
    return pieces;
}

} // namespace nuv::kit
