#include "grafwin/render/icons/icon.hpp"

#include <cmath>
#include <numbers>

namespace nuv::grafwin {
namespace {

/// In tenths of a degree.
constexpr int full_turn = 3600;
constexpr int twelve_o_clock = 900;

/// The device counts counter-clockwise from 3 o'clock, the slices clockwise from 12 o'clock.
int device_angle(int clockwise) {
    const int angle = twelve_o_clock - clockwise;
    return angle < 0 ? angle + full_turn : angle;
}

} // namespace

/// The slices take their colours one after the other from the fill's colour on.
void gmv_icon_pie(const Icon& icon) {
    Device& device = icon.canvas.device;
    const Ellipse circle{icon.centre(), icon.radius(), icon.radius()};
    double total = 0;
    for (const std::optional<IconValue>& slot : icon.slots)
        if (slot)
            total += slot->code;

    if (total > 0) {
        int colour = icon.styles.area.style.colour - 1;
        int start = 0;
        for (const std::optional<IconValue>& slot : icon.slots) {
            if (!slot)
                continue;
            const int end = static_cast<int>(full_turn * slot->code / total + start);
            device.set_fill(solid_fill(static_cast<Colour>(++colour % kit::colour_count)));
            // A slice of the whole turn would begin where it ends, and show nothing.
            device.pie_slice(circle,
                             end - start == full_turn ? Sweep{} : Sweep{device_angle(end), device_angle(start)});
            start = end;
        }
    }
    device.elliptic_arc(circle);
    if (total == 0)
        return;

    double spoke = std::numbers::pi / 2;
    for (const std::optional<IconValue>& slot : icon.slots)
        if (slot) {
            spoke -= 2 * std::numbers::pi * slot->code / total;
            device.line(circle.centre, icon.towards(spoke, circle.rx));
        }
}

} // namespace nuv::grafwin
