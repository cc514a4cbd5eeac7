#pragma once

#include "grafwin/render/device/geometry.hpp"
#include "grafwin/render/device/size_steps.hpp"
#include "platform/kit/workstation.hpp"
#include "records/devices.hpp"
#include "records/styles.hpp"

#include <span>

namespace nuv::grafwin {

/// A colour 0..15.
using Colour = u8;

/// The colour itself, unless that is the background's: then 0 or 1, whichever the background is not.
constexpr Colour contrasting(Colour background, Colour colour) {
    if (colour != background)
        return colour;
    return colour == 0 ? 1 : 0;
}

/// A solid line in a colour and a width step.
constexpr LineStyle solid_line(Pen pen) {
    return {LineType::Solid, pen.colour, pen.width};
}

/// The thinnest solid line in a colour.
constexpr LineStyle thin_line(Colour colour) {
    return {LineType::Solid, colour, 0};
}

/// A solid area in a colour.
constexpr FillStyle solid_fill(Colour colour) {
    return {solid_pattern, colour};
}

/// The open screen, printer, plotter or metafile, with the line style, fill and clip rectangle in force.
/// To change one of them for a few figures only, use the guards of "scoped.hpp".
class Device {
public:
    /// Opens the device; throws `kit::Failure`. Its output is dropped unless `close` is called.
    Device(OutputDevice kind, std::string_view config_directory);

    /// Delivers the output, or brings the text screen back; throws `kit::Failure`.
    void close_workstation() { workstation_.close(); }

    bool on_screen() const { return kind_ == OutputDevice::Screen; }
    bool has_colour() const { return info().colours != 2; }
    const kit::DeviceInfo& info() const { return workstation_.info(); }
    /// The whole device.
    Rect bounds() const { return {0, 0, info().max_x, info().max_y}; }
    /// The device units per pixel.
    Size units_per_pixel() const { return units_per_pixel_; }

    /// The line widths and marker radii at the current view scale.
    const SizeSteps& steps() const { return steps_; }
    /// The device width of a line of a size step.
    int line_width(int step) const { return steps_.line_widths[step]; }
    /// Hands the kit a solid line as thick as the strokes of a text of a size step, in a colour.
    void apply_line_width(int size_step, Colour colour);
    /// Derives the size steps anew, for a point of the given device length at the current view scale.
    void rescale_text_sizes(double point);

    /// Sets the patterns that replace solid colours on a monochrome device.
    void set_colour_patterns(const ColourPatternTable& patterns) { patterns_ = patterns; }

    /// The background colour: that of hollow areas and of the gaps in patterns. Paper keeps 0.
    Colour get_color() const { return static_cast<Colour>(workstation_.background()); }
    /// On a monochrome device every colour but 1 becomes 0.
    void set_color(Colour colour);
    /// Sets the background colour and fills the device with it.
    void clear_screen(Colour colour);

    LineStyle line_style() const { return line_; }
    void set_line_style(LineStyle style) { line_ = style; }
    void set_line_color(Colour colour) { line_.colour = colour; }
    FillStyle fill() const { return fill_; }
    void set_fill(FillStyle fill) { fill_ = fill; }
    Rect clip() const { return workstation_.clip(); }
    void set_clip_rect(Rect rect) { workstation_.set_clip(rect); }

    /// A line in the line style; `LineType::Off` draws nothing.
    void line(Point from, Point to);

    /// The pen: where the next `line_to` starts.
    Point pen() const { return pen_; }
    void move_to(Point point) { pen_ = point; }
    /// A line from the pen, which moves to its end. One that is `LineType::Off` draws nothing and leaves the pen.
    void line_to(Point point);
    /// Joins the points in the line style; `LineType::Off` counts as solid here and in the outlines below.
    void polyline(std::span<const Point> points);
    void rect_outline(Rect rect);
    /// A part of an ellipse's outline, by default all of it. Here and below, a radius is at least a pixel.
    void elliptic_arc(Ellipse ellipse, Sweep sweep = {});

    /// Areas in the fill, without outline.
    void fill_area(std::span<const Point> points);
    void fill_rect(Rect rect);
    void ellipse_fill(Ellipse ellipse);
    void pie_slice(Ellipse ellipse, Sweep sweep);
    /// A solid rectangle in a colour, whatever the fill is. On a monochrome device only colour 1 is dark.
    void fill_rect_color(Colour colour, Rect rect);

    /// Joins the points in a thin solid line in the fill's colour.
    void polyline_styled(std::span<const Point> points);
    /// Areas in the fill, with that outline.
    void box(Rect rect);
    void fill_quad(const Quad& corners);

    /// Which parts of a polygon to draw.
    struct PolygonParts {
        bool outline = false, fill = false;
    };
    /// An area whose last three points only close it: it is filled through all points and outlined in the line style
    /// through all but those three. Fewer than four points draw nothing.
    void polygon(PolygonParts parts, std::span<const Point> points);

    /// Areas in the fill, outlined in the line style, which takes the fill's colour and keeps it.
    void circle(Point centre, int radius);
    void elliptic_pie(Ellipse ellipse, Sweep sweep);

    /// Reverse video, on the screen: pixels in `ink` get the background colour and all others `ink`.
    void highlight_rect(Rect rect, Colour ink);

    /// The kit itself, for rasters and the fixed font. Its line and fill styles are set anew for every figure.
    kit::Workstation& workstation() { return workstation_; }

private:
    /// The line widths of the size steps, for a point of the given device length.
    void compute_text_sizes(double point);
    /// Hands the line style, or the fill, to the kit for the next figure.
    void apply_line_style();
    void fill_area_attrs();
    Colour nearest_background(Colour colour) const;
    Ellipse visible(Ellipse ellipse) const;

    OutputDevice kind_;
    kit::Workstation workstation_;
    Size units_per_pixel_;
    SizeSteps steps_;
    ColourPatternTable patterns_;
    LineStyle line_ = thin_line(1);
    FillStyle fill_ = solid_fill(1);
    Point pen_{};
};

} // namespace nuv::grafwin
