#pragma once

#include <array>
#include <cstdint>
#include <exception>

namespace nuv::kit {

/// A place in device units, which are square, with (0, 0) at the lower left. It may lie outside the device.
struct Point {
    int x = 0, y = 0;

    bool operator==(const Point&) const = default;
};

/// A rectangle that includes its edges. The kit takes its corners in any order and returns them with x1 <= x2, y1 <=
/// y2.
struct Rect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    bool operator==(const Rect&) const = default;
};

/// An ellipse with upright axes; a circle has equal radii.
struct Ellipse {
    Point centre;
    int rx = 0, ry = 0;
};

/// A turn counter-clockwise from `start` to `end`, in tenths of a degree from 3 o'clock. 0..3599 is the full turn.
struct Sweep {
    int start = 0, end = 3599;
};

/// A colour 0..15; any other number draws as 1. On paper 0 is the paper and 1 is black.
using Colour = int;
constexpr int colour_count = 16;

/// The logical devices; the numbers are those of a print request.
enum class Device : std::uint8_t { Display, Printer, Plotter, Metafile };

/// What an open device is like.
struct DeviceInfo {
    int last_column = 0, last_row = 0; ///< in pixels
    int max_x = 0, max_y = 0;          ///< in device units
    int colours = 0;                   ///< 2 on a monochrome device
    int min_char_height = 0;           ///< the fixed font's smallest height, which fits 80 columns across the device
    int min_line_width = 0, max_line_width = 0;
};

/// The line types; the numbers are the stored ones.
enum class LineType : std::uint8_t { Solid, LongDashes, Dots, DashDot, Dashes, DashDotDot, ShortDashes };

/// How lines are drawn. Ends and joins are round.
struct LineStyle {
    LineType type = LineType::Solid;
    int width = 0; ///< in device units; never drawn thinner than the device can
    Colour colour = 1;
};

/// The fill patterns have their stored numbers: 1 is solid, 2..34 are hatches, bricks, dots and tiles.
constexpr int solid_pattern = 1;
constexpr int last_pattern = 34;

/// How areas are filled. The gaps of a pattern get the background colour; a number that is no pattern fills solid.
struct FillStyle {
    int pattern = solid_pattern;
    Colour colour = 1;
};

/// Which point along a text, and which line across it, lies on the text's anchor; the numbers are the stored ones.
enum class HAlign : std::uint8_t { Left, Centre, Right };
enum class VAlign : std::uint8_t { Base, Half, Cap, Bottom, Top };

/// How the fixed font is drawn.
struct TextStyle {
    Colour colour = 1;
    int height = 0; ///< of a capital; the font gives the nearest whole multiple of `DeviceInfo::min_char_height`
    int angle = 0;  ///< in tenths of a degree; the font gives the nearest quarter turn
    HAlign h_align = HAlign::Left;
    VAlign v_align = VAlign::Base;
};

/// The measures of the fixed font at its current height, in device units.
struct TextMetrics {
    int char_width = 0, char_height = 0; ///< of a capital
    int cell_width = 0, cell_height = 0;
    int descent = 0;     ///< from the base line down to the cell's bottom
    int half_height = 0; ///< from the base line up to the half line
};

/// The room that a text takes.
struct TextExtent {
    /// The cells' lower and upper corner at the text's start, then the upper and lower corner at its end.
    std::array<Point, 4> corners;
    /// Where a further text would be anchored: right of a left-aligned text, left of a right-aligned one.
    Point end;
};

/// The kit's result codes, which programs pass on as error numbers.
enum class Result : std::int16_t {
    DeviceNotAvailable = -5000,
    CannotRedirect = -3093,
    DriverNotFound = -3090,
    InvalidDriver = -3087,
    ConfigNotFound = -3031,
    PrinterNotReady = -3006,
    Incapable = -3000,
    DriverNotInstalled = -190,
    DeviceNotReady = -80,
};

/// Thrown by the operations that say they can fail.
struct Failure : std::exception {
    Result result;

    explicit Failure(Result why) : result(why) {}
    const char* what() const noexcept override { return "graphics kit failure"; }
};

} // namespace nuv::kit
