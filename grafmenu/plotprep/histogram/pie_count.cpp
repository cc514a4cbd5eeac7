#include "common/math/tick_step.hpp"
#include "common/text/strings.hpp"
#include "grafmenu/plotprep/builders/plot_settings.hpp"
#include "grafmenu/plotprep/histogram/bins.hpp"
#include "grafmenu/plotprep/histogram/category_graph.hpp"
#include "grafmenu/plotprep/histogram/histograms.hpp"
#include "grafmenu/plotprep/labels/names.hpp"

#include <numeric>

namespace nuv::grafmenu {
namespace {

/// A pie has no axis to tell what its slices stand for, so one without a value label is named by its values.
std::vector<std::string> slice_names(const Preparation& prep, int slice_count) {
    constexpr int number_width = 6;
    const Slot& slot = prep.plotted().front();
    const Categories& categories = slot.categories;
    const std::vector<std::string> labels = value_labels_by_category(prep, slot);
    std::vector<std::string> names;
    for (int slice = 0; slice < slice_count; ++slice) {
        const int index = slice % categories.count();
        if (prep.options.alpha_categories && !labels[index].empty())
            names.push_back(labels[index]);
        else if (categories.kind() == CategoryKind::Integers)
            names.push_back(formatted("%.9g:", categories.lower(index)));
        else
            names.push_back("<" + bound_text(categories.lower(index), number_width) + ";" +
                            bound_text(categories.upper(index), number_width) + ">");
    }
    return names;
}

/// The scale that the counts will be given: it is automatic, so that no slice gets lost when they are edited.
ScaleRecord automatic_scale(ValueRange counts) {
    ScaleRecord scale = linear_scale({}, ScalingMode::AutoFromZero);
    static_cast<void>(choose_tick_step(scale, {counts.min, counts.max})); // a linear scale takes any data
    return scale;
}

/// An ellipse stands a little above the middle of the frame, which leaves room for its side.
PieOptions pie_options(const Preparation& prep, const ScaleRecord& x, const ScaleRecord& y) {
    // A panel is narrow, and its labels take more of it.
    const float radius_percent = prep.group_count > 0 ? 25 : 35;
    const bool thick = prep.options.pie_style == PieChoice::Solid;
    if (!prep.options.pie_ellipse)
        return {.thick = thick};
    return {.centre_x = std::midpoint<float>(x.min, x.max),
            .centre_y = std::lerp(y.min.get(), y.max.get(), 0.53f),
            .y_radius = radius_percent,
            .x_radius = radius_percent,
            .thick = thick};
}

} // namespace

void prep_pie_count(Preparation& prep, GraphDescription& description) {
    const std::vector<double> counts = prep_histogram_bins(prep).front().counts;
    const int slice_count = static_cast<int>(counts.size());
    CategoryGraph graph(prep, description);
    const Slot& slot = prep.plotted().front();
    graph.name_categories(var_name_from_letter(prep, slot));
    graph.builder.set_case_labels(slice_names(prep, slice_count));

    const Series series = graph.add_series(0, {.with_codes = true}, counts);
    gdoc_plot_set_type(series.plot, {.type = PlotType2D::Pie, .figures = FiguresMode::OnlyX});
    if (const int exploded = prep.options.exploded_slice.value_or(0); exploded >= 1 && exploded <= slice_count)
        series.codes[exploded - 1].x = -series.codes[exploded - 1].x;

    const ScaleRecord x = category_axis(prep, slot, Spacing::ByValue).scale;
    const ScaleRecord y = automatic_scale(range_of(counts));
    graph.set_axes({.scale = x}, y);
    gdoc_plot_set_pie_geometry(series.plot, pie_options(prep, x, y));
    graph.builder.hide_axes();
}

} // namespace nuv::grafmenu
