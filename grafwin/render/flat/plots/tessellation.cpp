#include "grafwin/render/flat/plots/tessellation.hpp"

#include <cmath>

// Each region is cut from the window by itself, along its site's bisectors with the others. No region depends on how
// another came out, so sites on one line or one circle need no special care.
namespace nuv::grafwin {
namespace {

/// As fractions of the window's sides: how near two points must be to count as one site, and an edge's ends to count
/// as one vertex.
constexpr double site_tolerance = 1e-5;
constexpr double vertex_tolerance = 1e-9;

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
bool voronoi_accept_point(std::span<const RealPoint> sites, RealPoint point, RealPoint tolerance) {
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
        if (voronoi_accept_point(sites, point, tolerance))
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

} // namespace

std::vector<VoronoiEdge> voronoi_edges(std::span<const RealPoint> points, DataWindow window,
                                       const std::function<void(int)>& report) {
    const std::vector<RealPoint> sites = sites_of(points, window);
    const RealPoint tolerance = fraction_of(window, vertex_tolerance);
    std::vector<VoronoiEdge> edges;
    for (int own = 0; own < std::ssize(sites); ++own) {
        const Region region = region_of(sites, own, window);
        const std::vector<Region::Corner>& corners = region.corners();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const auto [from, neighbour] = corners[i];
            const RealPoint to = corners[(i + 1) % corners.size()].at;
            const bool given_already = neighbour && neighbour < &sites[own];
            if (!given_already && !within(from, to, tolerance))
                edges.push_back({from, to, sites[own], neighbour ? std::optional(*neighbour) : std::nullopt});
        }
        if (report)
            report(own + 1);
    }
    return edges;
}

} // namespace nuv::grafwin
