#pragma once

#include "grafmenu/plotprep/builders/graph_description.hpp"
#include "grafmenu/plotprep/histogram/category_axis.hpp"
#include "grafmenu/plotprep/labels/titles.hpp"

namespace nuv::grafmenu {

/// The title of an axis of counts.
inline constexpr std::string_view count_title = "No. of obs.";

/// What histograms, box plots and pie counts share: a 2D graph, perhaps of panels, with the categories of the first
/// plotted variable along one axis and a height for each along the other.
class CategoryGraph {
public:
    /// Begins the graph with its standard titles and its panels. The categories must be fixed.
    CategoryGraph(const Preparation& prep, GraphDescription& description);

    Builder2D& builder;
    TopTitles titles;
    const CategoryRecord& categories;
    /// The categories run up the Y axis, and the bars lie.
    const bool horizontal;

    /// A series with a point for each category of each panel, `shift` beside its middle. A NaN is a missing height.
    /// Slot 0 also gets the codes that name each point's panel, and its fill where every category has its own.
    Series add_series(int slot, SeriesOptions options, std::span<const double> heights, double shift = 0);

    /// The type of a plot of bars, and of one of ranges.
    PlotType2D bar_type() const { return horizontal ? PlotType2D::BarLeftY : PlotType2D::BarX; }
    PlotType2D range_type() const { return horizontal ? PlotType2D::MinMaxY : PlotType2D::MinMaxX; }

    AxisId category_axis_id() const { return horizontal ? AxisId::LeftY : AxisId::LowerX; }
    /// Scales both axes, the right one like the left, and writes the categories' labels.
    void set_axes(const CategoryAxis& across, const ScaleRecord& heights);
    void name_categories(std::string_view title);
    void name_heights(std::string_view title);

private:
    Series plot_create_series(int slot, const SeriesOptions& options);

    const Preparation& prep_;
};

/// The range of the heights that are not missing.
ValueRange range_of(std::span<const double> heights);

} // namespace nuv::grafmenu
