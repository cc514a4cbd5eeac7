/*
 * Chooses the fields that a plot's type gives to four rows of the sheet. Each function tests the
 * type and returns a fixed number of fields, padded with blanks, so that they fit the same places
 * whatever the type is. The fields work on the plot's record itself, but what is protected is
 * decided when they are built, so after a change of type or of a switch they have to be built
 * again.
 */
#include "editors/spec2d/data/plot_options.hpp"

#include "editors/shared/forms/list_fields.hpp"
#include "editors/shared/forms/number_fields.hpp"
#include "editors/spec2d/all_plots.hpp"

namespace nuv::editors {

namespace {

/// One choice for a switch and a value. Its last entry switches off and leaves the value as it is.
template <std::size_t Size>
FormField switched_field(Flag& on, u8& value, const vocabulary::Words<Size>& entries) {
    // For three entries off is 2: choosing 1 switches on with value 1, and choosing 2 then
    // switches off but leaves the 1 in the record.
    constexpr int off = Size - 1;
    const auto chosen = [&on, &value] { return on ? int{value} : off; };
    const auto choose = [&on, &value](int entry) {
        on = entry != off;
        if (on)
            value = static_cast<u8>(entry);
    };
    return list_field({chosen, choose}, entries);
}

FormField bar_style_field(PlotRecord2D& plot) {
    return list_field(plot.bar_style, {"LINE", "BOX"});
}

std::vector<FormField> blank_row() {
    return std::vector(4, blank_field());
}

} // namespace

std::vector<FormField> pattern_fields(PlotRecord2D& plot) {
    const bool has_bars = is_range_type(plot.type) || is_bar_type(plot.type);
    if (plot.type == PlotType2D::Scatter || plot.type == PlotType2D::Voronoi)
        return {marker_field(plot.marker.type), colour_field(plot.marker.colour), size_field(plot.marker.size)};
    // Must come before the line test: bars drawn as boxes are filled, while bars drawn as LINE
    // fall through to a line style.
    if (has_bars && plot.bar_style != BarStyle::Line)
        return {pattern_field(plot.fill.pattern), colour_field(plot.fill.colour), blank_field()};
    if (has_bars || is_line_type(plot.type))
        return {line_style_field(plot.line.type), colour_field(plot.line.colour), size_field(plot.line.width)};
    return std::vector(3, blank_field());
}

std::vector<FormField> first_option_fields(PlotRecord2D& plot) {
    if (is_line_type(plot.type))
        return {label_field("Area: "),
                switched_field(plot.area_on, plot.fill.pattern, vocabulary::with(vocabulary::fill_patterns, "OFF")),
                colour_field(plot.fill.colour).protect(!plot.area_on), blank_field()};
    // One sentence is spread over three labels of 7, 9 and 3 characters to fit the row; the
    // partner plot stands in the fourth field.
    if (is_range_type(plot.type))
        return {label_field(" MAX is"), label_field(plot.type == PlotType2D::MinMaxX ? "y from pl" : "x from pl"),
                label_field("ot:"), list_field(plot.partner, vocabulary::sizes)};
    if (!is_bar_type(plot.type))
        return blank_row();
    LineStyle& line = plot.connecting_line;
    return {
        label_field("Line: "),
        switched_field(plot.connecting_line_on, byte_of(line.type), vocabulary::with(vocabulary::line_styles, "OFF")),
        colour_field(line.colour).protect(!plot.connecting_line_on),
        size_field(line.width).protect(!plot.connecting_line_on)};
}

std::vector<FormField> second_option_fields(PlotRecord2D& plot) {
    if (is_range_type(plot.type))
        return {label_field("Style:"), bar_style_field(plot), blank_field(), blank_field()};
    // Tested before the general bar types, so that BarDev gets its level whatever is_bar_type says
    // of it.
    if (plot.type == PlotType2D::BarDev)
        return {label_field("Level:"), float_field(plot.level), blank_field(), blank_field()};
    if (!is_line_type(plot.type) && !is_bar_type(plot.type))
        return blank_row();
    return {label_field("Points:"), switched_field(plot.markers_on, byte_of(plot.marker.type), vocabulary::markers),
            colour_field(plot.marker.colour).protect(!plot.markers_on),
            size_field(plot.marker.size).protect(!plot.markers_on)};
}

std::vector<FormField> third_option_fields(PlotRecord2D& plot) {
    if (is_range_type(plot.type))
        return {blank_field(), blank_field(), label_field("Width:"), float_field(plot.width)};
    if (!is_bar_type(plot.type))
        return blank_row();
    // A bar drawn as a line has no width to set. Range types differ: their style is in the second
    // row, and their width is shown here for any style.
    if (plot.bar_style == BarStyle::Line)
        return {label_field("S:"), bar_style_field(plot), blank_field(), blank_field()};
    return {label_field("S:"), bar_style_field(plot), label_field("Width:"), float_field(plot.width)};
}

} // namespace nuv::editors
