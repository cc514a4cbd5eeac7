#include "grafmenu/plotprep/histogram/bins.hpp"
#include "grafmenu/plotprep/histogram/category_graph.hpp"
#include "grafmenu/plotprep/histogram/histograms.hpp"
#include "grafmenu/plotprep/labels/names.hpp"

namespace nuv::grafmenu {
namespace {

void add_category_axis(const Preparation& prep, const Slot& slot, Builder3D& graph, Axis3D id) {
    const CategoryAxis axis = category_axis(prep, slot, Spacing::Even);
    graph.set_title(id == Axis3D::X ? title::x_axis : title::left_y_axis, var_name_from_letter(prep, slot));
    graph.scale(id) = axis.scale;
    place_axis_labels(graph, id, axis.labels);
    if (axis.value_format != 0)
        graph.graph().axes[id].value_format = axis.value_format;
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
    TopTitles(prep, graph).add_standard();
    add_category_axis(prep, x, graph, Axis3D::X);
    add_category_axis(prep, y, graph, Axis3D::Y);
    graph.set_title(title::right_y_axis, count_title);
    graph.scale(Axis3D::Z) = count_scale(range_of(counts).max);
    add_counts(counts, x.categories.count(), y.categories.count(), graph);
}

} // namespace nuv::grafmenu
