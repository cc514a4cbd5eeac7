#include "grafwin/render/flat/panels/panel_cases.hpp"

#include "common/graph/fatal_error.hpp"
#include "common/graph/plots.hpp"
#include "common/math/tick_step.hpp"
#include "platform/machine/memory.hpp"

#include <limits>
#include <utility>

namespace nuv::grafwin {
namespace {

/// The smallest and the largest of some values, none at first.
struct Extent {
    float lo = std::numeric_limits<float>::max();
    float hi = std::numeric_limits<float>::lowest();

    bool empty() const { return lo > hi; }
    void add(double value) {
        lo = std::min(lo, static_cast<float>(value));
        hi = std::max(hi, static_cast<float>(value));
    }
};

/// The categories of a case, as the y of its point in the list of codes holds them: the first variable's in the low
/// byte, and the second one's in the high byte.
struct CategoryCode {
    int x, y;

    explicit CategoryCode(PointXY point) {
        constexpr int row_unit = 256;
        const int both = float_to_device(point.y);
        x = both % row_unit;
        y = both / row_unit;
    }
};

/// A case without a code belongs to any panel.
bool lies_beyond(PointXY point, PanelCategories panel) {
    if (point_is_missing(point))
        return false;
    const CategoryCode code(point);
    return code.x > panel.x || code.y > panel.y;
}

} // namespace

std::vector<PanelPlace> categ_panel_places(GridSize size, int count, PanelOrder order) {
    std::vector<PanelPlace> places;
    for (int index = 0; index < count; ++index) {
        switch (order) {
        case PanelOrder::RowByRow:
            places.push_back({index / size.columns, index % size.columns, {index, PanelCategories::all_rows}});
            break;
        case PanelOrder::DownColumns:
            places.push_back({index % size.rows, index / size.rows, {index / size.rows, index % size.rows}});
            break;
        case PanelOrder::AcrossRows:
            places.push_back(
                {index / size.columns, index % size.columns, {index / size.columns, index % size.columns}});
            break;
        }
    }
    return places;
}

CaseRun categ_next_panel(std::span<const PointXY> codes, int first, PanelCategories panel) {
    const auto rest = codes.subspan(first);
    const auto end = std::ranges::find_if(rest, [&](PointXY code) { return lies_beyond(code, panel); });
    return {first, static_cast<int>(end - rest.begin())};
}

void scale_to_cases(GeneralRecord2D& general, const Graph2D& graph, CaseRun cases) {
    Extent x, y;
    BoxMargins margins;
    for (int slot = 0; slot < std::ssize(graph.plots()); ++slot) {
        if (!plot_shows_points(graph, slot))
            continue;
        const PlotRecord2D& plot = deref(graph.plot_records[slot]);
        const BoxMargins boxes = box_margins(plot);
        margins = {std::max(margins.x, boxes.x), std::max(margins.y, boxes.y)};
        for (const PlotPoint& point : plot_points(plot, cases)) {
            x.add(point.x);
            y.add(point.y);
        }
    }
    if (x.empty()) {
        constexpr Extent fallback{0, 100};
        x = y = fallback;
    } else {
        x = {x.lo - margins.x, x.hi + margins.x};
        y = {y.lo - margins.y, y.hi + margins.y};
    }
    // The top axis shows the lower one's scale. A logarithmic axis over values that are not all positive ends the
    // program.
    for (const auto& [axis, data] : {std::pair{AxisId::LeftY, y}, {AxisId::RightY, y}, {AxisId::LowerX, x}})
        if (!choose_tick_step(general.scales[axis], {data.lo, data.hi}))
            fatal_error(ErrorNumber::LogNotPositive);
}

} // namespace nuv::grafwin
