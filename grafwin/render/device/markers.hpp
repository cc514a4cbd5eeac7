#pragma once

#include "grafwin/render/device/device.hpp"

#include <optional>

namespace nuv::grafwin {

/// Draws point markers. A scatterplot has thousands, so on the screen each is a copy of one picture.
class Markers {
public:
    explicit Markers(Device& device) : device_(device) {}

    /// Draws the marker at each point; `MarkerType::None` draws nothing. The device's line style and fill play no part.
    void draw(MarkerStyle marker, std::span<const Point> points);
    void draw(MarkerStyle marker, Point point) { draw(marker, std::span(&point, 1)); }

    /// All that decides how a marker looks.
    struct Look {
        MarkerType type;
        Colour colour, background;
        int radius, line_width;

        bool operator==(const Look&) const = default;
    };

private:
    /// A marker drawn off the screen.
    struct Stamp {
        Look look;
        Point centre;
        Colour clear; ///< The colour of the pixels that are not the marker's.
        kit::Raster pixels;
    };

    Look look_of(MarkerStyle marker) const;
    /// On the screen, draws the marker's picture, unless it is the one drawn last.
    void set_marker(const Look& look);

    Device& device_;
    std::optional<Stamp> stamp_;
};

} // namespace nuv::grafwin
