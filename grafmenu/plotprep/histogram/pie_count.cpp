#include "grafmenu/plotprep/axes/pie_frame.hpp"
#include "grafmenu/plotprep/builders/builder_2d.hpp"
#include "grafmenu/plotprep/histogram/bins.hpp"
#include "grafmenu/plotprep/histogram/category_graph.hpp"
#include "grafmenu/plotprep/histogram/histograms.hpp"
#include "grafmenu/plotprep/labels/names.hpp"

namespace nuv::grafmenu {
namespace {

/// The value labels of the categories name the slices of every panel; a category without one leaves its slices bare.
std::vector<std::string> slice_names(const Preparation& prep, int slice_count) {
    const Slot& slot = prep.plotted().front();
    const std::vector<std::string> labels = value_labels_by_category(prep, slot);
    std::vector<std::string> names;
    for (int slice = 0; slice < slice_count; ++slice)
        names.push_back(labels[slice % slot.categories.count()]);
    return names;
}

} // namespace

void prep_pie_count(Preparation& prep, GraphDescription& description) {
    const std::vector<double> counts = prep_histogram_bins(prep).front().counts;
    const int slice_count = static_cast<int>(counts.size());
    CategoryGraph graph(prep, description);
    const Slot& slot = prep.plotted().front();
    graph.name_categories(var_name_from_letter(prep, slot));
    if (prep.options.alpha_categories)
        graph.builder.set_case_labels(slice_names(prep, slice_count));

    const Series series = graph.add_series(0, {.with_codes = true}, counts);
    graph.builder.plot_set_type(series.plot, {.type = PlotType2D::Pie, .figures = FiguresMode::OnlyX});
    if (const int exploded = prep.options.exploded_slice.value_or(0); exploded >= 1 && exploded <= slice_count)
        series.codes[exploded - 1].x = -series.codes[exploded - 1].x;

    graph.set_axes({.scale = category_axis(prep, slot, Spacing::ByValue).scale}, pie_value_scale(range_of(counts)));
    // An ellipse stands a little above the middle of the counts, which leaves room for its side.
    const ValueRange heights = range_of(counts);
    const ValueRange across = slot.categories.range();
    place_pie(prep, graph.builder,
              {to_stored((double{across.min} + across.max) / 2), to_stored(0.44 * heights.min + 0.56 * heights.max)});
}

} // namespace nuv::grafmenu
