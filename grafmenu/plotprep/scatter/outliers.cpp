/*
 * Finds the cases that lie too far from the mean of their box and adds them to the graph as a
 * scatter series. The cases are read once to collect points and ranges, and a second time through
 * a CellGrid only if the points exceed the room left in the graph.
 */
#include "grafmenu/plotprep/scatter/outliers.hpp"

#include "grafmenu/plotprep/builders/plot_settings.hpp"
#include "grafmenu/plotprep/cases/case_pass.hpp"
#include "grafmenu/plotprep/scatter/cell_grid.hpp"

namespace nuv::grafmenu {
namespace {

constexpr int outlier_slot = 5;
constexpr int outlier_colour = 5;

/// Visits each outlier with the centre of its category and its value.
template <class Visit>
void for_each_outlier(const Preparation& prep, std::span<const Moments> boxes, Visit visit) {
    // An unset level counts as 0, which lets through every value that differs from its mean.
    const double level = prep.options.outliers_level.value_or(0);
    // The last slot holds the values and the one before it the categories; with a single slot all
    // cases share box 0 and centre 0.
    const Slot* by = prep.slots.size() > 1 ? &prep.slots[prep.slots.size() - 2] : nullptr;
    for_each_case(prep, [&](const TakenCase& taken) {
        const std::optional<int> category = by ? by->categories.index_of(taken.value(*by)) : 0;
        if (!category)
            return;
        const Moments& box = boxes[*category];
        const float value = taken.value(prep.slots.back());
        // The comparison is strict: with mean 10, deviation 2 and level 3, a value of 17 is an
        // outlier and 16 is not.
        if (std::abs(value - box.mean()) > level * box.standard_deviation())
            visit(to_stored(by ? by->categories.centre(*category) : 0), value);
    });
}

struct Outliers {
    std::vector<PointXY> points;
    ValueRange centres;
    ValueRange values;
};

Outliers read_outliers(const Preparation& prep, std::span<const Moments> boxes, int budget) {
    Outliers found;
    for_each_outlier(prep, boxes, [&](float centre, float value) {
        found.centres.include(centre);
        found.values.include(value);
        // Stops at budget + 1 points, the extra one showing that there were too many. The ranges
        // above still take every outlier, since the grid's steps are laid over them.
        if (std::ssize(found.points) <= budget)
            found.points.push_back({centre, value});
    });
    if (std::ssize(found.points) > budget) {
        const int side = CellGrid::side_for(1);
        CellGrid grid(Categories::equal_steps(found.centres, side), {Categories::equal_steps(found.values, side)});
        for_each_outlier(prep, boxes, [&](float centre, float value) { grid.add(0, centre, value); });
        found.points = grid.condense(budget).front();
    }
    return found;
}

} // namespace

ValueRange prep_mark_outliers(const Preparation& prep, const Boxes& boxes, Builder2D& graph) {
    const int budget = graph.free_bytes() / static_cast<int>(sizeof(PointXY)) - 1;
    const Outliers found = read_outliers(prep, boxes.moments, budget);
    if (found.points.empty())
        return {};

    const Series series =
        graph.create_series(outlier_slot, {.name = "OUTLIERS", .point_count = static_cast<int>(found.points.size())});
    // Only the drawn points swap axes for horizontal boxes; the returned range stays that of the
    // values.
    std::ranges::transform(found.points, series.points.begin(), [&](PointXY point) {
        return boxes.horizontal ? PointXY{point.y, point.x} : point;
    });
    gdoc_plot_set_type(series.plot, {.type = PlotType2D::Scatter});
    gdoc_plot_set_marker(series.plot, {.colour = outlier_colour});
    return found.values;
}

} // namespace nuv::grafmenu
