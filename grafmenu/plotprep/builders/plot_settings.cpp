/*
 * Writes the look of plots and axes into the records of a 2D graph. Markers, fills, lines and
 * ticks are changed field by field, and an option that is not given keeps its value; type, pie
 * geometry and ellipse are replaced as a whole. `plot_set_type` therefore belongs before
 * `plot_set_marker` and `plot_set_fill`, whose switches it overwrites.
 */
#include "grafmenu/plotprep/builders/builder_2d.hpp"

#include <cmath>
#include <limits>

namespace nuv::grafmenu {
namespace {

template <class Field, class Value>
void change(Field& field, const std::optional<Value>& value) {
    if (value)
        field = static_cast<Field>(*value);
}

void change_line(LineStyle& line, const LineOptions& options) {
    change(line.type, options.type);
    change(line.width, options.width);
    change(line.colour, options.colour);
}

bool fits_float(double value) {
    // False for infinities, and for NaN too, since a comparison with NaN is false.
    return std::abs(value) <= std::numeric_limits<float>::max();
}

} // namespace

void Builder2D::plot_set_type(PlotRecord2D& plot, const PlotTypeOptions& options) {
    plot.type = options.type;
    plot.markers_on = options.markers;
    plot.area_on = options.area;
    plot.connecting_line_on = options.connecting_line;
    plot.bar_style = options.bar_style;
    plot.level = is_missing_value(options.level) ? 0 : options.level;
    plot.width = options.width;
    plot.figures.mode = options.figures;
    plot.partner = static_cast<u8>(options.partner);
}

void Builder2D::plot_set_marker(PlotRecord2D& plot, const MarkerOptions& options) {
    change(plot.markers_on, options.on);
    change(plot.marker.type, options.type);
    change(plot.marker.size, options.size);
    change(plot.marker.colour, options.colour);
}

void Builder2D::plot_set_fill(PlotRecord2D& plot, const FillOptions& options) {
    change(plot.area_on, options.area);
    change(plot.fill.pattern, options.pattern);
    change(plot.fill.colour, options.colour);
}

void Builder2D::plot_set_line(PlotRecord2D& plot, const LineOptions& options) {
    change_line(plot.line, options);
}

void Builder2D::plot_set_fit_line(PlotRecord2D& plot, const LineOptions& options) {
    change_line(plot.fit.line, options);
}

void Builder2D::plot_set_pie_geometry(PlotRecord2D& plot, const PieOptions& options) {
    plot.pie = {.centre_x = options.centre_x,
                .centre_y = options.centre_y,
                .start_angle = options.start_angle,
                .x_radius = options.x_radius};
    // Follows the assignment above, which replaces the whole geometry and would wipe out a radius
    // set earlier.
    plot.pie.set_y_radius(options.y_radius, options.thick);
}

std::optional<DataEllipse> Builder2D::ellipse_params(const EllipseBox& box) {
    const double centre_x = (box.left + box.right) / 2;
    const double centre_y = (box.bottom + box.top) / 2;
    const double half_width = box.right - centre_x;
    const double half_height = box.top - centre_y;
    const double shift = box.top_x - centre_x;
    // Written as a negation so that NaN is turned away as well. A topmost point at or beyond the
    // sides would make the divisor of `a` zero or negative.
    if (!(std::abs(shift) < half_width && half_height > 0))
        return std::nullopt;

    // With r = shift / half_width this is the contour of a bivariate normal density of correlation r.
    const double a = 1 / ((half_width - shift) * (half_width + shift));
    const double b = -a * shift / half_height;
    const double c = a * (half_width * half_width) / (half_height * half_height);
    // A tiny box can give coefficients beyond the range of a float, where the casts below would be
    // undefined.
    if (!fits_float(a) || !fits_float(b) || !fits_float(c) || !fits_float(centre_x) || !fits_float(centre_y))
        return std::nullopt;
    return DataEllipse{static_cast<float>(centre_x), static_cast<float>(centre_y), static_cast<float>(a),
                       static_cast<float>(b), static_cast<float>(c)};
}

void Builder2D::plot_set_ellipse(PlotRecord2D& plot, const EllipseBox& box) {
    const std::optional<DataEllipse> ellipse = ellipse_params(box);
    // A box without an ellipse also clears the one that the plot had before.
    plot.ellipse = ellipse.value_or(DataEllipse{});
    plot.ellipse_on = ellipse.has_value();
}

void Builder2D::axis_set_ticks(AxisId id, const TickOptions& options) {
    AxisStyle& ticked = axis(id);
    change(ticked.major_size, options.major_size);
    change(ticked.major_kind, options.major_kind);
    change(ticked.minor_size, options.minor_size);
    change(ticked.minor_kind, options.minor_kind);
}

} // namespace nuv::grafmenu
