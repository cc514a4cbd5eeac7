#include "grafwin/render/device/progress_box.hpp"

namespace nuv::grafwin {
namespace {

constexpr Rect frame{800, 800, 18800, 1800};
constexpr Rect bar = inset(frame, 200);
constexpr int saved_rim = 100;

constexpr Colour box_colour = 8, outline_colour = 1, bar_colour = 2;

} // namespace

ProgressBox::ProgressBox(Canvas& canvas, int steps) : canvas_(canvas), steps_(std::max(steps, 1)) {
    Device& device = canvas.device;
    if (!device.on_screen())
        return;
    under_.emplace(device, inset(frame, -saved_rim));

    const ScopedClip unclipped(device, device.bounds());
    const ScopedLineStyle outline(device, thin_line(outline_colour));
    device.fill_rect_color(box_colour, frame);
    device.rect_outline(frame);
    device.rect_outline(bar);
}

void ProgressBox::check_abort(int step) {
    canvas_.check_user_break();
    const int length = float_to_device(static_cast<double>(std::min(step, steps_)) * width_of(bar) / steps_);
    if (!under_ || length <= filled_)
        return;
    Device& device = canvas_.device;
    const ScopedClip unclipped(device, device.bounds());
    device.fill_rect_color(bar_colour, {bar.x1 + filled_, bar.y1, bar.x1 + length, bar.y2});
    filled_ = length;
}

} // namespace nuv::grafwin
