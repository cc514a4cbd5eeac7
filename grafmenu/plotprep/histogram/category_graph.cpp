/*
 * Lays out a 2D graph with one height per category, repeated for each panel. The constructor fixes
 * the orientation and draws titles and panels; callers then add series, name the axes and call
 * set_axes to scale them. The `horizontal` flag decides which coordinate carries the category in
 * points, ticks, scales and titles alike, so callers speak only of categories and heights.
 */
#include "grafmenu/plotprep/histogram/category_graph.hpp"

#include "grafmenu/plotprep/builders/builder_2d.hpp"
#include "grafmenu/plotprep/categories/cells.hpp"
#include "grafmenu/plotprep/categories/panels.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"

namespace nuv::grafmenu {
namespace {

// Meant for LowerX and LeftY, the two results of category_axis_id; whatever is not LowerX gives
// RightY.
AxisId opposite(AxisId axis) {
    return axis == AxisId::LowerX ? AxisId::TopX : AxisId::RightY;
}

} // namespace

// The titles write through `builder`, so that member must stay declared before them. `prep` and
// its first plotted variable's categories are held by reference and must outlive this object.
CategoryGraph::CategoryGraph(const Preparation& prep, GraphDescription& description)
    : builder(description.begin_2d(prep.request.font_number)), titles(prep, builder),
      categories(prep.plotted().front().categories),
      horizontal(prep.request.offered(Option::Orientation) &&
                 prep.options.orientation == OrientationChoice::Horizontal),
      prep_(prep) {
    builder.set_orientation(horizontal);
    titles.standard_2d();
    lay_out_panels(prep, builder, horizontal);
}

Series CategoryGraph::add_series(int slot, SeriesOptions options, std::span<const double> heights, double shift) {
    options.point_count = static_cast<int>(heights.size());
    options.with_codes = options.with_codes || (slot == 0 && prep_.group_count > 0);
    const Series series = plot_create_series(slot, options);
    for (int cell = 0; cell < options.point_count; ++cell) {
        // Heights run through all categories of one panel before the next. With 4 categories, cell
        // 9 is category 1 of panel 2, both counted from 0.
        const float place = to_stored(categories.centre(cell % categories.count()) + shift);
        const float height = std::isnan(heights[cell]) ? missing_value : to_stored(heights[cell]);
        series.points[cell] = horizontal ? PointXY{height, place} : PointXY{place, height};
    }
    const std::vector<int> panel_sizes(cell_count(prep_.groups()), categories.count());
    // The fills count on from panel to panel, so that the same category differs in colour between panels.
    write_point_codes(series.codes, prep_.groups(), panel_sizes, PointFills::Slices, FillRun::AcrossCells);
    return series;
}

/// The free memory admits panels of more cells than the graph has room for points of. Such a graph is refused as
/// one of too many cells is, rather than ending the program.
Series CategoryGraph::plot_create_series(int slot, const SeriesOptions& options) {
    try {
        return builder.plot_create_series(slot, options);
    } catch (const ArenaFull&) {
        // Without groups there are no panels to blame, so the exception goes on to the caller
        // unchanged.
        if (prep_.group_count == 0)
            throw;
        msg_error(prep_.console, Message::TooManyCategories);
        throw PreparationAbandoned{};
    }
}

void CategoryGraph::set_axes(const CategoryAxis& across, const ScaleRecord& heights) {
    const AxisId axis = category_axis_id();
    if (across.kind != CategoryLabels::Values)
        builder.axis_set_ticks(
            axis, {.major_size = 2, .major_kind = TickKind::Inside, .minor_size = 1, .minor_kind = TickKind::Off});
    builder.axis_set_ticks(
        opposite(axis),
        {.major_size = 2, .major_kind = TickKind::Inside, .minor_size = 1, .minor_kind = TickKind::Inside});
    // The labels are placed whatever the kind, since that call is evaluated first; only bounds
    // that did get labels replace the ticks set above.
    if (place_axis_labels(builder, axis, across.labels) && across.kind == CategoryLabels::Bounds)
        builder.axis_set_ticks(axis, plain_ticks);
    builder.axis(axis).value_format = across.value_format;
    builder.scale(axis) = across.scale;
    builder.scale(horizontal ? AxisId::LowerX : AxisId::LeftY) = heights;
    // Copied after both scales are written. For lying bars the left axis holds the categories, so
    // the right one repeats those. A caller with its own right scale must set it after this call.
    builder.scale(AxisId::RightY) = builder.scale(AxisId::LeftY);
}

void CategoryGraph::name_categories(std::string_view title) {
    const AxisTitleItems items = axis_title_items(prep_);
    builder.set_title(horizontal ? items.y : items.x, title);
}

void CategoryGraph::name_heights(std::string_view title) {
    const AxisTitleItems items = axis_title_items(prep_);
    builder.set_title(horizontal ? items.x : items.y, title);
}

ValueRange range_of(std::span<const double> heights) {
    ValueRange range;
    // Heights are rounded as add_series rounds them, so the range matches the plotted points.
    for (const double height : heights)
        range.include(to_stored(height));
    return range;
}

} // namespace nuv::grafmenu
