#pragma once

#include "grafmenu/plotprep/builders/builder.hpp"
#include "grafmenu/plotprep/builders/plot_settings.hpp"

namespace nuv::grafmenu {

/// What a new 2D series is called, and how large it is.
struct SeriesOptions {
    std::string_view name;  ///< the first legend line
    std::string_view label; ///< the second
    YSide side = YSide::Left;
    int point_count = 0;
    bool with_codes = false; ///< a second list, for the panel or the fill of each point
};

/// A new series. Its points, and its codes if it has any, are missing until the caller writes them.
struct Series {
    PlotRecord2D& plot;
    std::span<PointXY> points;
    std::span<PointXY> codes;
};

/// Which of a categorized graph's two variables: that of the columns or that of the rows.
enum class CategoryVariable { X, Y };

/// One category of such a variable.
struct CategoryEntry {
    std::string_view name;
    float value = 0;
    float lower_bound = 0;
    float upper_bound = 0;
};

/// The arrangement of a categorized graph.
struct CategorizedOptions {
    Graph2DMode mode = Graph2DMode::Regular;
    PanelScales scales = PanelScales::Common;
};

/// Lays out a 2D graph.
class Builder2D : public Builder {
public:
    /// The fewest points that a list has room for.
    static constexpr int min_capacity = 15;

    /// Begins a graph of ten unused plots.
    Builder2D(Arena& arena, int font_index);

    /// The bytes that a list of so many points takes; a series with codes has two.
    static constexpr std::int32_t list_bytes(int point_count) {
        return (std::max(point_count, min_capacity) + 1) * static_cast<std::int32_t>(sizeof(PointXY));
    }

    /// The records. Scales, values modes and the grid mode are set by assigning to them.
    GeneralRecord2D& general() { return deref(record_.g2d.general_record); }
    AxisStyle& axis(AxisId id) { return general().axes[id]; }
    ScaleRecord& scale(AxisId id) { return general().scales[id]; }
    PlotRecord2D& plot(int slot) { return deref(record_.g2d.plot_records.at(static_cast<std::size_t>(slot))); }

    /// Gives a slot its legends and its point lists.
    Series plot_create_series(int slot, const SeriesOptions& options);

    /// Gives a plot a fitted function.
    void plot_set_fit(PlotRecord2D& plot, const FitOptions& options);

    /// Sets the type and the switches that go with it.
    void plot_set_type(PlotRecord2D& plot, const PlotTypeOptions& options);

    /// Switches the markers and styles them.
    void plot_set_marker(PlotRecord2D& plot, const MarkerOptions& options);

    /// Styles the fill.
    void plot_set_fill(PlotRecord2D& plot, const FillOptions& options);

    /// Styles the plot's own line, or that of its fitted function.
    void plot_set_line(PlotRecord2D& plot, const LineOptions& options);
    void plot_set_fit_line(PlotRecord2D& plot, const LineOptions& options);

    /// Places a pie.
    void plot_set_pie_geometry(PlotRecord2D& plot, const PieOptions& options);

    /// The equation of the ellipse in that box; nothing when it has no area.
    static std::optional<DataEllipse> ellipse_params(const EllipseBox& box);

    /// Gives the plot the ellipse of `ellipse_params`, if there is one.
    void plot_set_ellipse(PlotRecord2D& plot, const EllipseBox& box);

    /// Styles the tick marks of an axis.
    void axis_set_ticks(AxisId id, const TickOptions& options);

    /// Writes a text at a coordinate of an axis in place of numbers. An axis' labels are added in one run: coming back
    /// to it starts its table afresh. False when there is no room.
    bool add_axis_label(AxisId id, float coordinate, std::string_view text);

    /// Names the cases, up to `max_case_labels` of them.
    void set_case_labels(std::span<const std::string> labels);

    /// Marks cases: bit i % 8 of byte i / 8 for case i.
    void alloc_case_bits(int case_count, std::span<const u8> marks);

    /// Makes the graph a grid of panels, or not.
    void set_categorized(const CategorizedOptions& options);

    /// Describes a variable of a categorized graph of `count` categories, the first `PieRecord::max_entries` of
    /// which are then filled in one by one.
    void plot_create_pie(CategoryVariable variable, std::string_view name, int count);
    void pie_set_entry(CategoryVariable variable, int index, const CategoryEntry& entry);

    /// Switches off all axis lines, values, ticks and gridlines.
    void hide_axes();

    /// Completes the description.
    const SharedRecord& finish();

private:
    void finish_plot(int slot);
    void finish_axes();
    void number_many_categories();
};

} // namespace nuv::grafmenu
