#pragma once

#include "platform/kit/geometry/path.hpp"

namespace nuv::kit {

/// Every device is 4 by 3.
constexpr int long_side = 32767;
constexpr int short_side = 24575;

/// How far a chord may stray from its curve, in device units.
constexpr double curve_tolerance = 3;

/// What a solid line is drawn with.
struct Pen {
    int width;
    Colour colour;

    bool operator==(const Pen&) const = default;
};

/// A character of the fixed font at its place.
struct Character {
    char code;
    Point origin; ///< the lower left corner of its cell, as the reader sees it
    Point along;  ///< the direction of writing: (1, 0), (0, 1), (-1, 0) or (0, -1)
    double dot;   ///< the side of one dot of its glyph
    Colour colour;

    /// The place that lies so many dots right of the origin and above it.
    Vertex at(double right, double up) const {
        return to_vertex(origin) + Vertex{along.x * right - along.y * up, along.y * right + along.x * up} * dot;
    }
};

/// Puts down what the workstation has flattened, dashed and clipped.
class Driver {
public:
    virtual ~Driver() = default;

    virtual DeviceInfo info() const = 0;
    virtual void clear(Colour background) = 0;
    /// The line's middle stays within half its width of `clip`; the driver cuts off what overhangs.
    virtual void line(const Path& line, Pen pen, Rect clip) = 0;
    /// The area lies on the device.
    virtual void area(const Path& area, FillStyle fill, Colour background) = 0;
    /// The character's cell may reach out of `clip`.
    virtual void character(const Character& character, Rect clip) = 0;
    /// Ends the output. Can fail.
    virtual void finish() = 0;
};

/// The height of a capital in the fixed font that fits 80 columns across a device of this width.
int smallest_char_height(int max_x);

} // namespace nuv::kit
