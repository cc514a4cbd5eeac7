#include "grafwin/render/icons/icon.hpp"

#include <cmath>
#include <numbers>
#include <utility>

namespace nuv::grafwin {
namespace {

/// In tenths of a degree.
constexpr int full_turn = 3600;

/// Where each slice ends, clockwise from 12 o'clock. Values that are all 0 have no slices.
std::vector<int> slice_ends(std::span<const IconValue> values) {
    std::vector<int> ends;
    int total = 0;
    for (const IconValue value : values)
        ends.push_back(total += value.code);
    if (total == 0)
        return {};
    for (int& end : ends)
        end = full_turn * end / total;
    return ends;
}

/// The device counts the other way, from 3 o'clock.
Sweep device_sweep(int start, int end) {
    const auto turned = [](int angle) { return (full_turn + full_turn / 4 - angle) % full_turn; };
    return end - start == full_turn ? Sweep{} : Sweep{turned(end), turned(start)};
}

} // namespace

void gmv_icon_pie(const Icon& icon) {
    Device& device = icon.canvas.device;
    const Ellipse circle{icon.centre(), icon.radius(), icon.radius()};
    const std::vector<int> ends = slice_ends(icon.values);

    int colour = icon.styles.area.style.colour;
    int start = 0;
    for (const int end : ends) {
        device.set_fill(solid_fill(static_cast<Colour>(colour++ % kit::colour_count)));
        device.pie_slice(circle, device_sweep(std::exchange(start, end), end));
    }
    device.arc(circle);
    if (ends.size() == 1)
        return;
    for (const int end : ends) {
        const double angle = 2 * std::numbers::pi * end / full_turn;
        device.line(circle.centre, icon.towards({std::sin(angle), std::cos(angle)}, circle.rx));
    }
}

} // namespace nuv::grafwin
