#include "grafwin/render/flat/panels/panel_cases.hpp"

#include "common/graph/plots.hpp"
#include "common/math/tick_step.hpp"
#include "platform/machine/memory.hpp"

#include <cmath>

namespace nuv::grafwin {
namespace {

/// What a panel's plots need of one axis.
class AxisNeeds {
public:
    explicit AxisNeeds(const ScaleRecord& scale) : logarithmic_(scale.logarithmic()) {}

    void add(double value, float margin) {
        const auto lo = static_cast<float>(value) - margin;
        const auto hi = static_cast<float>(value) + margin;
        all_whole_ = all_whole_ && value == std::floor(value);
        if (!logarithmic_ || lo > 0)
            range_ = range_ ? DataRange{std::min(range_->lo, lo), std::max(range_->hi, hi)} : DataRange{lo, hi};
    }

    /// Bars rise from the frame, so their lengths are only true when the scale starts at 0.
    void add_bars() { has_bars_ = true; }

    void apply(ScaleRecord& scale) const {
        if (!range_)
            return;
        const bool from_zero = has_bars_ && !logarithmic_ && range_->lo >= 0;
        if (!choose_tick_step(scale, from_zero ? DataRange{0, range_->hi} : *range_))
            return;
        if (from_zero)
            scale.min = 0.0f;
        // Nothing lies between counts, or between numbered categories.
        if (all_whole_ && scale.from_zero())
            scale.step = std::ceil(scale.step);
    }

private:
    bool logarithmic_;
    bool has_bars_ = false;
    bool all_whole_ = true;
    std::optional<DataRange> range_;
};

bool lies_beyond(PointXY code, PanelCategories panel) {
    if (point_is_missing(code))
        return false;
    // The column is in the low byte, and the row in the high one.
    constexpr int row_unit = 256;
    const int both = float_to_device(code.y);
    return both % row_unit > panel.x || both / row_unit > panel.y;
}

} // namespace

CaseRun categ_next_panel(std::span<const PointXY> codes, int first, PanelCategories panel) {
    const auto rest = codes.subspan(first);
    const auto end = std::ranges::find_if(rest, [&](PointXY code) { return lies_beyond(code, panel); });
    return {first, static_cast<int>(end - rest.begin())};
}

void scale_to_cases(GeneralRecord2D& general, const Graph2D& graph, CaseRun cases) {
    AxisNeeds x(general.scales[AxisId::LowerX]);
    AxisNeeds y(general.scales[AxisId::LeftY]);
    for (int slot = 0; slot < std::ssize(graph.plots()); ++slot) {
        if (!plot_shows_points(graph, slot))
            continue;
        const PlotRecord2D& plot = deref(graph.plot_records[slot]);
        const BoxMargins margins = box_margins(plot);
        for (const PlotPoint& point : plot_points(plot, cases)) {
            x.add(point.x, margins.x);
            y.add(point.y, margins.y);
        }
        if (plot.type == PlotType2D::BarX || plot.type == PlotType2D::BarLeftY)
            (plot.type == PlotType2D::BarX ? y : x).add_bars();
    }
    x.apply(general.scales[AxisId::LowerX]);
    y.apply(general.scales[AxisId::LeftY]);
    y.apply(general.scales[AxisId::RightY]);
}

} // namespace nuv::grafwin
