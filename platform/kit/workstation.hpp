#pragma once

#include "platform/kit/raster.hpp"
#include "platform/kit/types.hpp"

#include <memory>
#include <span>
#include <string_view>

namespace nuv::kit {

class Driver;
class DisplayDriver;
struct Vertex;

/// An open device. Drawing never fails, takes any coordinates and is clipped to the clip rectangle.
class Workstation {
public:
    /// Opens the device as "cgi.cfg" in `config_directory` (empty: the current one) says. Can fail.
    /// The screen shows graphics from now until the workstation is closed or destroyed.
    explicit Workstation(Device device, std::string_view config_directory = {});
    /// Drops the output of a workstation that was not closed: a broken job leaves nothing behind.
    ~Workstation();

    /// Delivers the output, or brings the text screen back. Can fail. Nothing may be drawn afterwards.
    void close();
    /// Size, resolution and limits of the device.
    const DeviceInfo& info() const { return info_; }
    /// On the screen, the middle of the point's pixel: a small figure drawn round it comes out symmetric.
    Point pixel_centre(Point point) const;
    /// Fills the whole screen with the background colour, or begins the page again.
    void clear();

    /// The attributes in force. Paper keeps the background 0, whatever is asked.
    Colour background() const { return background_; }
    const LineStyle& line_style() const { return line_; }
    const FillStyle& fill_style() const { return fill_; }
    Rect clip() const { return clip_; }

    /// These set an attribute to the nearest that the device has; read it back to learn which.
    void set_background(Colour colour);
    void set_line_style(LineStyle style);
    void set_fill_style(FillStyle style);
    void set_text_style(TextStyle style);
    void set_clip(Rect rect);

    /// Joins the points in the line style.
    void polyline(std::span<const Point> points);
    /// Draws a part of an ellipse's outline in the line style.
    void arc(const Ellipse& ellipse, Sweep sweep = {});

    /// Fills a polygon, which may be concave or cross itself, by the even-odd rule. No fill has an outline.
    void fill_area(std::span<const Point> points);
    /// Fills a rectangle.
    void bar(Rect rect);
    /// Fills a slice of an ellipse, by default the whole of it.
    void pie(const Ellipse& ellipse, Sweep sweep = {});

    /// Draws a text in the fixed font.
    void text(Point anchor, std::string_view text);
    /// Where `text` would draw.
    TextExtent text_extent(Point anchor, std::string_view text) const;
    /// The measures of the fixed font in the text style.
    TextMetrics text_metrics() const;

    // The rest is for the screen alone and fails on other devices.

    /// Sends all later drawing and copying into `raster`, which must stay in place meanwhile; null means the screen.
    /// Gives the target that was in force.
    Raster* set_target(Raster* raster);
    /// Copies the part `from` of `source` (null: the screen) into the target, clipped, its lower left corner to `to`.
    void copy(const Raster* source, Rect from, Point to, const CopyOptions& options = {});
    /// The screen's pixels under `area`, whatever the clip rectangle and the target are.
    Raster save(Rect area);
    /// Puts a raster on the screen at its own place, whatever the clip rectangle and the target are.
    void restore(const Raster& raster);

private:
    Colour nearest_colour(Colour colour) const;
    Vertex centre_of(const Ellipse& ellipse) const;
    void stroke(const std::vector<Vertex>& line);
    void fill(const std::vector<Vertex>& area);
    DisplayDriver& display();

    std::unique_ptr<Driver> driver_;
    DisplayDriver* display_ = nullptr;
    DeviceInfo info_;
    Colour background_ = 0;
    LineStyle line_;
    FillStyle fill_;
    TextStyle text_;
    Rect clip_;
};

} // namespace nuv::kit
