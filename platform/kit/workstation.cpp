/*
 * Turns figures into paths, clips them and hands the pieces to the one driver chosen at
 * construction. Lines and arcs go through `stroke`, areas through `fill`. Both read attributes
 * that the setters have already fitted to the limits in `info_`, so drawing does not check them
 * again. The raster calls go through `display`, which throws on other devices.
 */
#include "platform/kit/workstation.hpp"

#include "platform/kit/configuration.hpp"
#include "platform/kit/drivers/display.hpp"
#include "platform/kit/geometry/clipping.hpp"

#include <algorithm>

namespace nuv::kit {

namespace {

/// The dashes of thinner lines are those of a line this wide.
constexpr int smallest_dash_unit = 52;

} // namespace

Workstation::Workstation(Device device, std::string_view config_directory) {
    if (device == Device::Display) {
        auto display = std::make_unique<DisplayDriver>();
        // `driver_` owns the object. `display_` is a second view of it and stays null for other
        // devices, which is how the methods below tell them apart.
        display_ = display.get();
        driver_ = std::move(display);
    } else {
        driver_ = open_configured_driver(device, config_directory);
    }
    info_ = driver_->info();
    // The setters measure against `info_`, so it has to be filled first.
    set_clip({0, 0, info_.max_x, info_.max_y});
    set_line_style({});
    set_text_style({});
}

Workstation::~Workstation() = default;

void Workstation::close() {
    driver_->finish();
}

void Workstation::clear() {
    driver_->clear(background_);
}

Colour Workstation::nearest_colour(Colour colour) const {
    // A number outside the device's range becomes 1: with 16 colours, 15 stays and 16 gives 1.
    return colour >= 0 && colour < info_.colours ? colour : 1;
}

void Workstation::set_background(Colour colour) {
    background_ = display_ ? nearest_colour(colour) : 0;
}

void Workstation::set_line_style(LineStyle style) {
    line_ = {.type = style.type <= LineType::ShortDashes ? style.type : LineType::Solid,
             .width = std::clamp(style.width, info_.min_line_width, info_.max_line_width),
             .colour = nearest_colour(style.colour)};
}

void Workstation::set_fill_style(FillStyle style) {
    const bool is_pattern = style.pattern > solid_pattern && style.pattern <= last_pattern;
    fill_ = {.pattern = is_pattern ? style.pattern : solid_pattern, .colour = nearest_colour(style.colour)};
}

void Workstation::set_clip(Rect rect) {
    // Clamping comes before ordering: with a `max_x` of 639, x from 700 to -5 becomes 639 and 0,
    // then 0 to 639. A rectangle wholly outside shrinks onto the edge.
    clip_ = ordered({std::clamp(rect.x1, 0, info_.max_x), std::clamp(rect.y1, 0, info_.max_y),
                     std::clamp(rect.x2, 0, info_.max_x), std::clamp(rect.y2, 0, info_.max_y)});
}

void Workstation::polyline(std::span<const Point> points) {
    stroke(to_path(points));
}

void Workstation::arc(const Ellipse& ellipse, Sweep sweep) {
    stroke(flatten_arc(centre_of(ellipse), to_vertex({ellipse.rx, ellipse.ry}), sweep, curve_tolerance));
}

void Workstation::fill_area(std::span<const Point> points) {
    fill(to_path(points));
}

void Workstation::bar(Rect rect) {
    fill(corners_of(rect));
}

void Workstation::pie(const Ellipse& ellipse, Sweep sweep) {
    if (ellipse.rx == 0 || ellipse.ry == 0 || sweep.start == sweep.end)
        return;
    Path outline = flatten_arc(centre_of(ellipse), to_vertex({ellipse.rx, ellipse.ry}), sweep, curve_tolerance);
    // A slice needs the centre as a corner to get its two straight sides; the outline of a whole
    // ellipse must not run in to it.
    if (!is_full_turn(sweep))
        outline.push_back(centre_of(ellipse));
    fill(outline);
}

Point Workstation::pixel_centre(Point point) const {
    return display_ ? to_point(kit::pixel_centre(to_vertex(point))) : point;
}

Vertex Workstation::centre_of(const Ellipse& ellipse) const {
    return display_ ? kit::pixel_centre(to_vertex(ellipse.centre)) : to_vertex(ellipse.centre);
}

void Workstation::stroke(const Path& line) {
    const Pen pen{line_.width, line_.colour};
    for (const Path& stretch : clip_line(line, grown(clip_, pen.width / 2)))
        for (const Path& dash : dashes_of(stretch, line_.type, std::max(pen.width, smallest_dash_unit)))
            driver_->line(dash, pen, clip_);
}

void Workstation::fill(const Path& area) {
    for (const Path& piece : clip_area(area, clip_))
        driver_->area(piece, fill_, background_);
}

DisplayDriver& Workstation::display() {
    if (!display_)
        throw Failure(Result::Incapable);
    return *display_;
}

Raster* Workstation::set_target(Raster* raster) {
    return display().set_target(raster);
}

void Workstation::copy(const Raster* source, Rect from, Point to, const CopyOptions& options) {
    display().copy(source, ordered(from), to, options, clip_);
}

Raster Workstation::save(Rect area) {
    return display().save(area);
}

void Workstation::restore(const Raster& raster) {
    display().restore(raster);
}

} // namespace nuv::kit
