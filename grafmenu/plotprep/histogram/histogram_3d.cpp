#include "grafmenu/plotprep/histogram/bins.hpp"
#include "grafmenu/plotprep/histogram/category_graph.hpp"
#include "grafmenu/plotprep/histogram/histograms.hpp"
#include "grafmenu/plotprep/labels/names.hpp"

namespace nuv::grafmenu {
namespace {

/// Integers get a tick for each while they are few, and a step of whole numbers past that.
ScaleRecord integer_scale(ValueRange data) {
    const double width = data.width();
    const double step = width <= max_axis_labels ? 1 : std::trunc(width / max_axis_labels + 1);
    const double nearest_min = std::round(double{data.min});
    const double nearest_max = std::round(double{data.max});
    return linear_scale({to_stored(nearest_min - step / 2), to_stored(nearest_max + step / 2), to_stored(step)});
}

ScaleRecord category_scale(const CategoryRecord& categories) {
    const ValueRange range = categories.range();
    switch (categories.kind()) {
    case CategoryKind::Integers: return integer_scale(range);
    case CategoryKind::EqualSteps:
    case CategoryKind::Boundaries: break;
    }
    return linear_scale({range.min, range.max, to_stored(categories.step())}, ScalingMode::Manual);
}

/// The user's choice of value labels stands for integers; without it, boundaries are written out at their values.
void add_category_axis(const Preparation& prep, const Slot& slot, Builder3D& graph, Axis3D id) {
    const CategoryAxis axis = category_axis(prep, slot, Spacing::Even);
    graph.set_title(id == Axis3D::X ? title::x_axis : title::left_y_axis, var_name_from_letter(prep, slot));
    graph.scale(id) = category_scale(slot.categories);
    const bool bounded = slot.categories.kind() == CategoryKind::Boundaries;
    if (!prep.options.alpha_categories && bounded)
        place_axis_labels(graph, id, axis_category_labels(slot));
    else if (prep.options.alpha_categories && !bounded)
        place_axis_labels(graph, id, axis.labels);
    if (axis.value_format != 0)
        graph.graph().axes[id].value_format = axis.value_format;
}

/// The counts rise from 0 by whole steps, also where weights make them fractions.
ScaleRecord z_scale(float largest) {
    ScaleRecord scale = count_scale(largest);
    scale.step = std::max(float{scale.step}, 1.0f);
    return scale;
}

/// The counts stand in the grid, which is drawn, and in plot 0 with the numbers of their categories.
void add_counts(std::span<const double> counts, int columns, int rows, Builder3D& graph) {
    const Series3D series = graph.plot_create(0, {.value_count = columns * rows});
    const std::span<le::f32> grid = graph.grid_buffer(columns, rows);
    for (int cell = 0; cell < columns * rows; ++cell) {
        const int column = cell / rows;
        const int row = cell % rows;
        series.x[cell] = static_cast<float>(column + 1);
        series.y[cell] = static_cast<float>(row + 1);
        series.z[cell] = grid[cell] = to_stored(counts[cell]);
    }
}

} // namespace

void prep_3d_histograms(Preparation& prep, GraphDescription& description) {
    const std::vector<double> counts = prep_pair_counts(prep);
    const Slot& x = prep.slots[0];
    const Slot& y = prep.slots[1];

    Builder3D& graph = description.begin_3d({.font_index = prep.request.font_number, .type = PlotType3D::Box});
    TopTitles(prep, graph).standard_3d();
    add_category_axis(prep, x, graph, Axis3D::X);
    add_category_axis(prep, y, graph, Axis3D::Y);
    graph.set_title(title::right_y_axis, count_title);
    graph.scale(Axis3D::Z) = z_scale(range_of(counts).max);
    add_counts(counts, x.categories.count(), y.categories.count(), graph);
}

} // namespace nuv::grafmenu
