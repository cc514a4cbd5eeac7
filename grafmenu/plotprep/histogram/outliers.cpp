#include "grafmenu/plotprep/histogram/outliers.hpp"

#include "grafmenu/plotprep/builders/builder_2d.hpp"
#include "grafmenu/plotprep/cases/case_pass.hpp"
#include "grafmenu/plotprep/histogram/bins.hpp"
#include "grafmenu/plotprep/points/cell_grid.hpp"

namespace nuv::grafmenu {
namespace {

constexpr int outlier_slot = 5;
constexpr int outlier_colour = 5;

/// What tells the outliers of a box plot from the other cases.
struct OutlierFilter {
    /// The variable that divides the values into boxes; null for a single box, at 0.
    const Slot* by;
    /// The moments of each box.
    std::span<const Moments> boxes;
    /// How many standard deviations from its box's mean a value must lie to be an outlier.
    double level;
};

/// Where an outlier stands: the centre of the category of `x`, when `value` lies beyond the filter's limits of that
/// category's box. None for a value within them, and for an `x` in no category. `x` does not count for a single box.
std::optional<float> prep_category_value(const OutlierFilter& filter, float x, float value) {
    const std::optional<int> category = filter.by ? filter.by->categories.index_of_value(x) : 0;
    if (!category)
        return std::nullopt;
    const Moments& box = filter.boxes[*category];
    // The limits are rounded as the values are, so that a value on a limit is not pushed over it.
    const double reach = filter.level * box.standard_deviation();
    if (!(value < to_stored(box.mean() - reach) || value > to_stored(box.mean() + reach)))
        return std::nullopt;
    return to_stored(filter.by ? filter.by->categories.centre(*category) : 0);
}

/// Visits each outlier with the centre of its category and its value.
template <class Visit>
void for_each_outlier(const Preparation& prep, std::span<const Moments> boxes, Visit visit) {
    const OutlierFilter filter{.by = has_box_categories(prep) ? &prep.plotted().front() : nullptr,
                               .boxes = boxes,
                               .level = prep.options.outliers_level.value_or(0)};
    for_each_case(prep, [&](const TakenCase& taken) {
        const float value = taken.value(prep.slots.back());
        if (const auto centre = prep_category_value(filter, filter.by ? taken.value(*filter.by) : 0, value))
            visit(*centre, value);
    });
}

struct Outliers {
    std::vector<CellGrid::Point> points;
    ValueRange centres;
    ValueRange values;
};

Outliers read_outliers(const Preparation& prep, std::span<const Moments> boxes, int budget) {
    Outliers found;
    for_each_outlier(prep, boxes, [&](float centre, float value) {
        found.centres.include(centre);
        found.values.include(value);
        if (std::ssize(found.points) <= budget)
            found.points.push_back({centre, value});
    });
    if (std::ssize(found.points) > budget) {
        const int side = CellGrid::side_for(2, 1);
        CellGrid grid(
            {{CategoryRecord::equal_steps(found.centres, side), CategoryRecord::equal_steps(found.values, side)}});
        for_each_outlier(prep, boxes, [&](float centre, float value) { grid.add(0, {centre, value}); });
        found.points = condense_2d(grid, budget).front();
    }
    return found;
}

} // namespace

ValueRange prep_mark_outliers(const Preparation& prep, std::span<const Moments> boxes, CategoryGraph& graph) {
    const int budget = graph.builder.free_bytes() / static_cast<int>(sizeof(PointXY)) - 1;
    const Outliers found = read_outliers(prep, boxes, budget);
    if (found.points.empty())
        return {};

    const Series series = graph.builder.plot_create_series(
        outlier_slot, {.name = "OUTLIERS", .point_count = static_cast<int>(found.points.size())});
    std::ranges::transform(found.points, series.points.begin(), [&](const CellGrid::Point& point) {
        return graph.horizontal ? PointXY{point[1], point[0]} : PointXY{point[0], point[1]};
    });
    graph.builder.plot_set_type(series.plot, {.type = PlotType2D::Scatter, .markers = true});
    graph.builder.plot_set_marker(series.plot, {.colour = outlier_colour});
    return found.values;
}

} // namespace nuv::grafmenu
