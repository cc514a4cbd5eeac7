/*
 * The geometry that the kinds of icon share: it turns slot values into heights, lengths and
 * directions within one icon. A slot must be filled before its value is asked for.
 */
#include "grafwin/render/icons/icon.hpp"

#include <cmath>
#include <numbers>

namespace nuv::grafwin {

double Icon::angle(int visit) const {
    return std::numbers::pi / 2 + visit * 2 * std::numbers::pi / shown;
}

// A scale without extent puts the value at half height. Codes are not clamped here, unlike in
// share_of.
int Icon::code_y(int slot) const {
    const IconValue& value = *slots[slot];
    const double rise =
        value.high != value.low ? (value.code - value.low) * size.height / (value.high - value.low) : size.height / 2;
    return float_to_device(corner.y + rise);
}

double Icon::share_of(int slot, double length) const {
    const IconValue& value = *slots[slot];
    if (value.high == value.low)
        return 0.5 * length;
    // On a scale of 10 to 30 a code of 35 counts as 30 and gives the whole length.
    const double code = std::clamp<double>(value.code, value.low, value.high);
    return (code - value.low) / (value.high - value.low) * length;
}

Point Icon::towards(double angle, double distance) const {
    const Point middle = centre();
    return {float_to_offset(middle.x + std::cos(angle) * distance),
            float_to_offset(middle.y + std::sin(angle) * distance)};
}

// Needs at least one corner, since the first is repeated to close the line.
void Icon::draw_outline(std::vector<Point> corners) const {
    corners.push_back(corners.front());
    canvas.device.polyline(corners);
    canvas.markers.draw(styles.scatter.style, centre());
}

void Icon::draw_base_line() const {
    canvas.device.line(corner, {right, corner.y});
}

} // namespace nuv::grafwin
