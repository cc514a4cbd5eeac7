#include "grafwin/render/flat/plots/tessellation.hpp"

#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <set>

// Each region is cut from the window by itself, along its site's bisectors with the others. No region depends on how
// another came out, so sites on one line or one circle need no special care. Where more than three regions meet, the
// edges of no length there come from the corners of all of them at the end.
namespace nuv::grafwin {
namespace {

/// As fractions of the window's sides: how near two points must be to count as one site, and an edge's ends to count
/// as one vertex.
constexpr double site_tolerance = 1e-5;
constexpr double vertex_tolerance = 1e-6;

double squared_distance(RealPoint a, RealPoint b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

RealPoint fraction_of(DataWindow window, double fraction) {
    return {(window.high.x - window.low.x) * fraction, (window.high.y - window.low.y) * fraction};
}

bool within(RealPoint a, RealPoint b, RealPoint tolerance) {
    return std::abs(a.x - b.x) <= tolerance.x && std::abs(a.y - b.y) <= tolerance.y;
}

/// Whether a point is a site of its own, and not one too near a site before it. The sites run from left to right.
bool is_new_site(std::span<const RealPoint> sites, RealPoint point, RealPoint tolerance) {
    const auto first_near = std::ranges::lower_bound(sites, point.x - tolerance.x, {}, &RealPoint::x);
    return std::none_of(first_near, sites.end(), [&](RealPoint site) { return within(site, point, tolerance); });
}

/// The distinct points inside the window, from left to right.
std::vector<RealPoint> sites_of(std::span<const RealPoint> points, DataWindow window) {
    std::vector<RealPoint> inside;
    for (const RealPoint point : points)
        if (point.x >= window.low.x && point.x <= window.high.x && point.y >= window.low.y && point.y <= window.high.y)
            inside.push_back(point);
    std::ranges::sort(inside, {}, [](RealPoint point) { return std::pair(point.x, point.y); });

    const RealPoint tolerance = fraction_of(window, site_tolerance);
    std::vector<RealPoint> sites;
    for (const RealPoint point : inside)
        if (is_new_site(sites, point, tolerance))
            sites.push_back(point);
    return sites;
}

/// A convex polygon round a site.
class Region {
public:
    /// A vertex, and the site beyond the edge that starts at it.
    struct Corner {
        RealPoint at;
        const RealPoint* neighbour = nullptr;
    };

    Region(RealPoint site, DataWindow window) : site_(site) {
        set_corners({{window.low}, {{window.high.x, window.low.y}}, {window.high}, {{window.low.x, window.high.y}}});
    }

    const std::vector<Corner>& corners() const { return corners_; }

    /// Whether a site at this squared distance could take anything from the region.
    bool reachable_from(double distance) const { return distance < 4 * squared_radius_; }

    /// Gives up what is nearer to another site, which must outlive the region.
    void yield_to(const RealPoint& other) {
        const auto lost = [&](const Corner& corner) { return beyond_bisector(corner.at, other) > 0; };
        if (!reachable_from(squared_distance(site_, other)) || std::ranges::none_of(corners_, lost))
            return;
        std::vector<Corner> kept;
        for (std::size_t i = 0; i < corners_.size(); ++i) {
            const Corner& corner = corners_[i];
            const Corner& next = corners_[(i + 1) % corners_.size()];
            if (!lost(corner))
                kept.push_back(corner);
            if (lost(corner) != lost(next))
                kept.push_back({crossing(corner.at, next.at, other), lost(next) ? &other : corner.neighbour});
        }
        set_corners(std::move(kept));
    }

private:
    /// Grows evenly from 0 on the bisector towards the other site.
    double beyond_bisector(RealPoint point, RealPoint other) const {
        return (point.x - (site_.x + other.x) / 2) * (other.x - site_.x) +
               (point.y - (site_.y + other.y) / 2) * (other.y - site_.y);
    }

    RealPoint crossing(RealPoint a, RealPoint b, RealPoint other) const {
        const double t = beyond_bisector(a, other) / (beyond_bisector(a, other) - beyond_bisector(b, other));
        return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)};
    }

    void set_corners(std::vector<Corner> corners) {
        corners_ = std::move(corners);
        squared_radius_ = 0;
        for (const Corner& corner : corners_)
            squared_radius_ = std::max(squared_radius_, squared_distance(site_, corner.at));
    }

    RealPoint site_;
    std::vector<Corner> corners_;
    double squared_radius_ = 0;
};

/// Tries the other sites outwards to both sides, for as long as they can reach the region.
Region region_of(std::span<const RealPoint> sites, std::ptrdiff_t own, DataWindow window) {
    Region region(sites[own], window);
    const auto try_site = [&](std::ptrdiff_t other) {
        if (other < 0 || other >= std::ssize(sites) ||
            !region.reachable_from(std::pow(sites[other].x - sites[own].x, 2)))
            return false;
        region.yield_to(sites[other]);
        return true;
    };
    for (std::ptrdiff_t offset = 1;; ++offset) {
        const bool left = try_site(own - offset);
        const bool right = try_site(own + offset);
        if (!left && !right)
            return region;
    }
}

/// A corner of the region of a site, given by its index.
struct SiteCorner {
    RealPoint at;
    std::ptrdiff_t site;
};

/// A place where regions meet, and their sites.
struct Vertex {
    RealPoint at;
    std::vector<std::ptrdiff_t> sites;
};

/// Gathers the corners that lie within a tolerance of one another into vertices.
std::vector<Vertex> vertices_of(std::vector<SiteCorner> corners, RealPoint tolerance) {
    std::ranges::sort(corners, {}, [](const SiteCorner& corner) { return corner.at.x; });
    std::vector<std::size_t> first(corners.size());
    std::iota(first.begin(), first.end(), std::size_t{0});
    const auto first_of = [&](std::size_t i) {
        while (first[i] != i)
            i = first[i] = first[first[i]];
        return i;
    };
    for (std::size_t i = 0; i < corners.size(); ++i)
        for (std::size_t j = i + 1; j < corners.size() && corners[j].at.x - corners[i].at.x <= tolerance.x; ++j)
            if (within(corners[i].at, corners[j].at, tolerance))
                first[first_of(j)] = first_of(i);

    std::map<std::size_t, std::set<std::ptrdiff_t>> meeting;
    for (std::size_t i = 0; i < corners.size(); ++i)
        meeting[first_of(i)].insert(corners[i].site);
    std::vector<Vertex> vertices;
    for (const auto& [corner, sites] : meeting)
        vertices.push_back({corners[corner].at, {sites.begin(), sites.end()}});
    return vertices;
}

/// Where k regions meet round a vertex, k > 3, their sites lie on one circle, and would give k - 2 vertices if they
/// were moved off it a little. The k - 3 edges between those come down to points at this one, where the regions that
/// they part touch. They run from one of the sites to each of the others that are not next to it round the vertex.
void add_point_edges(Vertex vertex, std::span<const RealPoint> sites, std::vector<VoronoiEdge>& edges) {
    std::vector<std::ptrdiff_t>& meeting = vertex.sites;
    if (meeting.size() < 4)
        return;
    const auto angle = [&](std::ptrdiff_t site) {
        return std::atan2(sites[site].y - vertex.at.y, sites[site].x - vertex.at.x);
    };
    std::ranges::sort(meeting, {}, angle);
    // Near the window's border the regions may lie to one side of the vertex, and those at the ends do not touch.
    for (std::size_t i = 0; i < meeting.size(); ++i)
        if (const double turn = i + 1 < meeting.size() ? angle(meeting[i + 1]) - angle(meeting[i])
                                                       : angle(meeting[0]) + 2 * std::numbers::pi - angle(meeting[i]);
            turn >= std::numbers::pi)
            return;
    for (std::size_t i = 2; i + 1 < meeting.size(); ++i)
        edges.push_back({vertex.at, vertex.at, sites[meeting[0]], sites[meeting[i]]});
}

} // namespace

std::vector<VoronoiEdge> voronoi_edges(std::span<const RealPoint> points, DataWindow window,
                                       const std::function<void(int)>& report) {
    const std::vector<RealPoint> sites = sites_of(points, window);
    const RealPoint tolerance = fraction_of(window, vertex_tolerance);
    std::vector<VoronoiEdge> edges;
    std::vector<SiteCorner> inner_corners;
    for (int own = 0; own < std::ssize(sites); ++own) {
        const Region region = region_of(sites, own, window);
        const std::vector<Region::Corner>& corners = region.corners();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const auto [from, neighbour] = corners[i];
            if (from.x > window.low.x && from.x < window.high.x && from.y > window.low.y && from.y < window.high.y)
                inner_corners.push_back({from, own});
            const RealPoint to = corners[(i + 1) % corners.size()].at;
            const bool given_already = neighbour && neighbour < &sites[own];
            if (!given_already && !within(from, to, tolerance))
                edges.push_back({from, to, sites[own], neighbour ? std::optional(*neighbour) : std::nullopt});
        }
        if (report)
            report(own + 1);
    }
    for (Vertex& vertex : vertices_of(std::move(inner_corners), tolerance))
        add_point_edges(std::move(vertex), sites, edges);
    return edges;
}

} // namespace nuv::grafwin
