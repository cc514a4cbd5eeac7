/*
 * Keeps a drawn curve with its plot in one arena block: a head with the count and the parameters,
 * and the points right behind it. Points are scaled from the data area to a fixed 16-bit grid and
 * back, so a curve can be loaded into an area of another size or place. The cached flag of the fit
 * decides whether the block may be read.
 */
#include "grafwin/render/flat/fits/curve_cache.hpp"

namespace nuv::grafwin {
namespace {

/// The stored coordinate of the data area's origin, and the stored length of its sides.
constexpr double stored_origin = 100;
constexpr double stored_extent = 20000;

// With origin 50 and extent 400, coordinate 250 becomes 200 * 20000 / 400 + 100 = 10100, and
// from_stored turns that back into 250.
std::int16_t to_stored(int coordinate, int origin, int extent) {
    return static_cast<std::int16_t>(float_to_device((coordinate - origin) * stored_extent / extent + stored_origin));
}

int from_stored(int stored, int origin, int extent) {
    return float_to_device((stored - stored_origin) * extent / stored_extent + origin);
}

std::span<CurvePoint> points_after(FarPtr<FitCurveCache> head) {
    return deref((head + 1).as<CurvePoint>(), deref(head).count);
}

} // namespace

bool store_curve(PlotRecord2D& plot, Arena& arena, const KeptCurve& curve, Rect data_area) {
    const FitCurveCache* old = try_deref(plot.curve_cache);
    // A block whose count covers the new curve is written over in place; otherwise a new one is
    // taken.
    if (old == nullptr || old->count < curve.points.size()) {
        const auto block = arena.alloc_high<u8>(sizeof(FitCurveCache) + curve.points.size() * sizeof(CurvePoint));
        if (!block)
            return false;
        plot.curve_cache = block.as<FitCurveCache>();
    }

    FitCurveCache& head = deref(plot.curve_cache);
    // Must be set before the points are written, because points_after takes the length of its span
    // from it.
    head.count = static_cast<std::uint16_t>(curve.points.size());
    std::ranges::transform(curve.parameters, head.parameters.begin(),
                           [](double value) { return static_cast<float>(value); });
    std::ranges::transform(curve.points, points_after(plot.curve_cache).begin(), [&](Point point) {
        return CurvePoint{to_stored(point.x, data_area.x1, width_of(data_area)),
                          to_stored(point.y, data_area.y1, height_of(data_area))};
    });
    plot.fit.cached = true;
    return true;
}

std::optional<KeptCurve> load_curve(const PlotRecord2D& plot, Rect data_area) {
    const FitCurveCache* head = plot.fit.cached ? try_deref(plot.curve_cache) : nullptr;
    if (head == nullptr)
        return std::nullopt;
    KeptCurve curve{};
    std::ranges::copy(head->parameters, curve.parameters.begin());
    for (const CurvePoint& point : points_after(plot.curve_cache))
        curve.points.push_back({from_stored(point.x, data_area.x1, width_of(data_area)),
                                from_stored(point.y, data_area.y1, height_of(data_area))});
    return curve;
}

} // namespace nuv::grafwin
