#include "grafmenu/plotprep/histogram/outliers.hpp"

#include "grafmenu/plotprep/builders/plot_settings.hpp"
#include "grafmenu/plotprep/cases/case_pass.hpp"
#include "grafmenu/plotprep/histogram/bins.hpp"
#include "grafmenu/plotprep/points/cell_grid.hpp"

namespace nuv::grafmenu {
namespace {

constexpr int outlier_slot = 5;
constexpr int outlier_colour = 5;

/// Where an outlier stands: the centre of the category of `x` in `by`, when `value` lies more than `level` standard
/// deviations from the mean of its box. None for a value within those limits, and for an `x` in no category. Without
/// a variable that divides the values there is one box, at 0, and `x` does not count.
std::optional<float> prep_category_value(const Slot* by, std::span<const Moments> boxes, double level, float x,
                                         float value) {
    const std::optional<int> category = by ? by->categories.index_of_value(x) : 0;
    if (!category)
        return std::nullopt;
    const Moments& box = boxes[*category];
    // The limits are rounded as the values are, so that a value on a limit is not pushed over it.
    const double reach = level * box.standard_deviation();
    if (!(value < to_stored(box.mean() - reach) || value > to_stored(box.mean() + reach)))
        return std::nullopt;
    return to_stored(by ? by->categories.centre(*category) : 0);
}

/// Visits each outlier with the centre of its category and its value.
template <class Visit>
void for_each_outlier(const Preparation& prep, std::span<const Moments> boxes, Visit visit) {
    const double level = prep.options.outliers_level.value_or(0);
    const Slot* by = has_box_categories(prep) ? &prep.plotted().front() : nullptr;
    for_each_case(prep, [&](const TakenCase& taken) {
        const float value = taken.value(prep.slots.back());
        if (const auto centre = prep_category_value(by, boxes, level, by ? taken.value(*by) : 0, value))
            visit(*centre, value);
    });
}

struct Outliers {
    std::vector<CellGrid::Point> points;
    ValueRange centres;
    ValueRange values;
    bool condensed = false;
};

Outliers read_outliers(const Preparation& prep, std::span<const Moments> boxes, int budget) {
    Outliers found;
    for_each_outlier(prep, boxes, [&](float centre, float value) {
        found.centres.include(centre);
        found.values.include(value);
        if (std::ssize(found.points) <= budget)
            found.points.push_back({centre, value});
    });
    found.condensed = std::ssize(found.points) > budget;
    if (found.condensed) {
        const int side = CellGrid::side_for(2, 1);
        CellGrid grid(
            {{CategoryRecord::equal_steps(found.centres, side), CategoryRecord::equal_steps(found.values, side)}});
        for_each_outlier(prep, boxes, [&](float centre, float value) { grid.add(0, {centre, value}); });
        found.points = grid.condense(budget).front();
    }
    return found;
}

} // namespace

ValueRange prep_mark_outliers(const Preparation& prep, std::span<const Moments> boxes, CategoryGraph& graph) {
    const int budget = graph.builder.free_bytes() / static_cast<int>(sizeof(PointXY)) - 1;
    const Outliers found = read_outliers(prep, boxes, budget);
    if (found.points.empty())
        return {};
    if (found.condensed)
        graph.titles.add(condensed_title);

    const Series series = graph.builder.plot_create_series(
        outlier_slot, {.name = "OUTLIERS", .point_count = static_cast<int>(found.points.size())});
    std::ranges::transform(found.points, series.points.begin(), [&](const CellGrid::Point& point) {
        return graph.horizontal ? PointXY{point[1], point[0]} : PointXY{point[0], point[1]};
    });
    gdoc_plot_set_type(series.plot, {.type = PlotType2D::Scatter});
    gdoc_plot_set_marker(series.plot, {.colour = outlier_colour});
    return found.values;
}

} // namespace nuv::grafmenu
