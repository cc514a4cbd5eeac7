/*
 * Fills in the record of a 2D graph piece by piece, then closes the gaps. The constructor puts
 * template records for the general part and the plots, and an area for case labels, into the
 * arena; the methods then write through the pointers kept in `record_`. `plot_create_pie` has to
 * come before `pie_set_entry`, and `finish` has to come last, since it supplies the slots still
 * without points, copies tick styles between axes and sorts the label tables.
 */
#include "grafmenu/plotprep/builders/builder_2d.hpp"

#include "common/graph/label_tables.hpp"
#include "common/graph/plots.hpp"
#include "common/graph/point_list.hpp"
#include "records/images.hpp"

namespace nuv::grafmenu {
namespace {

void switch_off(AxisStyle& axis) {
    axis.line_on = false;
    axis.values_mode = ValuesMode::Off;
    axis.major_kind = axis.minor_kind = TickKind::Off;
}

void copy_ticks(const AxisStyle& from, AxisStyle& to) {
    to.major_kind = from.major_kind;
    to.minor_kind = from.minor_kind;
    to.major_size = from.major_size;
    to.minor_size = from.minor_size;
}

bool has_many_categories(FarPtr<PieRecord> categories) {
    return categories && deref(categories).entry_count >= PieRecord::max_entries;
}

/// The categories of a variable are described in the graph's first plot.
FarPtr<PieRecord>& category_table(PlotRecord2D& first, CategoryVariable variable) {
    return variable == CategoryVariable::X ? first.x_categories : first.y_categories;
}

} // namespace

// Sets aside one smallest point list for each slot, 16 `PointXY` apiece, because `finish_plot` may
// have to create that many. A caller that stays within `free_bytes` leaves `finish` the room it
// needs.
Builder2D::Builder2D(Arena& arena, int font_index)
    : Builder(arena, GraphKind::Graph2D, font_index, max_plots * list_bytes(0)) {
    record_.g2d = graph_2d_image();
    record_.g2d.general_record = arena_.add_low(general_record_2d_image());
    for (FarPtr<PlotRecord2D>& plot : record_.g2d.plot_records) {
        plot = arena_.add_low(plot_record_2d_image());
        // `store_fit` writes the formula through this pointer, so the text must exist before a
        // plot is given a fit.
        deref(plot).fit.function = arena_.add_low(UserFunctionText(""));
    }
    record_.g2d.case_labels = arena_.add_high(CaseLabel(""), max_case_labels);
}

Series Builder2D::plot_create_series(int slot, const SeriesOptions& options) {
    const int count = std::max(options.point_count, 0);
    // A small series still gets room for 15 points, while the counts and spans cover just the
    // points asked for: 4 points give a capacity of 15 and spans of 4. A negative count is taken
    // as 0.
    const int capacity = std::max(count, min_capacity);
    const auto first_points = [count](FarPtr<PointChunk> list) {
        return list ? chunk_points(list).first(static_cast<std::size_t>(count)) : std::span<PointXY>{};
    };

    PlotRecord2D& series = plot(slot);
    series.name = options.name;
    series.label = options.label;
    series.side = options.side;
    series.points = create_point_list(arena_, capacity);
    series.codes = options.with_codes ? create_point_list(arena_, capacity) : FarPtr<PointChunk>{};
    series.capacity = static_cast<std::uint16_t>(capacity);
    series.created_count = series.used_count = static_cast<std::uint16_t>(count);
    return {series, first_points(series.points), first_points(series.codes)};
}

void Builder2D::plot_set_fit(PlotRecord2D& plot, const FitOptions& options) {
    store_fit(plot.fit, options);
    if (options.mark_points)
        plot.marker.type = MarkerType::Diamond;
}

bool Builder2D::add_axis_label(AxisId id, float coordinate, std::string_view text) {
    return add_label(general().scale_tables[id], axis(id), coordinate, text);
}

void Builder2D::set_case_labels(std::span<const std::string> labels) {
    // The count is cut to the size of the area, so that it never promises more names than were
    // copied.
    record_.g2d.case_label_count = static_cast<std::uint16_t>(std::min<std::size_t>(labels.size(), max_case_labels));
    store_case_labels(deref(record_.g2d.case_labels, max_case_labels), labels);
}

void Builder2D::alloc_case_bits(int case_count, std::span<const u8> marks) {
    record_.g2d.marked_cases = {static_cast<std::uint16_t>(case_count), add_case_bits(case_count, marks)};
}

void Builder2D::set_categorized(const CategorizedOptions& options) {
    record_.g2d.mode = options.mode;
    record_.g2d.categ_scale = options.scales;
}

void Builder2D::plot_create_pie(CategoryVariable variable, std::string_view name, int count) {
    // The count goes into one byte, so it is clamped before the cast: 300 becomes 255 rather than
    // wrapping to 44, and -1 becomes 0.
    category_table(plot(0), variable) = arena_.add_low(PieRecord{
        .title = name, .caption_style = unset_text, .entry_count = static_cast<u8>(std::clamp(count, 0, UINT8_MAX))});
}

void Builder2D::pie_set_entry(CategoryVariable variable, int index, const CategoryEntry& entry) {
    // Follows the pointer that `plot_create_pie` stores, so that must have been called for the
    // same variable first.
    PieRecord& pie = deref(category_table(plot(0), variable));
    const auto at = static_cast<std::size_t>(index);
    pie.names.at(at) = entry.name;
    pie.values.at(at) = entry.value;
    pie.lower_bounds.at(at) = entry.lower_bound;
    pie.upper_bounds.at(at) = entry.upper_bound;
}

void Builder2D::hide_axes() {
    for (AxisStyle& axis : general().axes)
        switch_off(axis);
    general().grid_mode = GridMode::None;
}

const SharedRecord& Builder2D::finish() {
    for (int slot = 0; slot < max_plots; ++slot)
        finish_plot(slot);
    finish_axes();
    if (record_.g2d.categorized())
        number_many_categories();
    return record_;
}

/// An unused slot gets an empty list and a name, so that the editor can put data there.
void Builder2D::finish_plot(int slot) {
    PlotRecord2D& series = plot(slot);
    // A slot that has a list is left alone, which also keeps a second `finish` from adding the
    // number to the name again.
    if (series.points)
        return;
    series.points = create_point_list(arena_, min_capacity);
    series.capacity = min_capacity;
    series.name = series.name.str() + std::to_string(slot);
}

void Builder2D::finish_axes() {
    if (is_pie_only(record_.g2d))
        for (AxisStyle& axis : general().axes)
            switch_off(axis);
    axis(AxisId::TopX).values_mode = ValuesMode::Off;
    // The right and top axes take over the ticks of the left and lower ones, so whatever
    // `axis_set_ticks` gave them is overwritten here.
    copy_ticks(axis(AxisId::LeftY), axis(AxisId::RightY));
    copy_ticks(axis(AxisId::LowerX), axis(AxisId::TopX));
    axis_desc_sort(general().scale_tables.items);
}

/// Names are kept for only so many categories; more are captioned by their numbers.
void Builder2D::number_many_categories() {
    if (has_many_categories(plot(0).x_categories))
        record_.g2d.categ_form_x = CategoryCaptionForm::ByIndices;
    if (has_many_categories(plot(0).y_categories))
        record_.g2d.categ_form_y = CategoryCaptionForm::ByIndices;
}

} // namespace nuv::grafmenu
