#include "grafwin/render/device/progress_box.hpp"

namespace nuv::grafwin {
namespace {

constexpr Rect frame{800, 800, 18800, 1800};
constexpr int bar_inset = 200;
constexpr int saved_rim = 100;

constexpr Colour box_colour = 8, outline_colour = 1, bar_colour = 2;

} // namespace

ProgressBox::ProgressBox(Canvas& canvas) : canvas_(canvas), bar_(inset(frame, bar_inset)) {
    Device& device = canvas.device;
    if (!device.on_screen())
        return;
    under_.emplace(device, inset(frame, -saved_rim));

    const ScopedClip unclipped(device, device.bounds());
    const ScopedLineStyle outline(device, thin_line(outline_colour));
    device.fill_rect_color(box_colour, frame);
    device.rect_outline(frame);
    device.rect_outline(bar_);
}

void ProgressBox::begin(Phase phase) {
    fill_to(phase_start_ + phase_length_);
    phase_start_ = filled_;
    phase_length_ = (width_of(bar_) * phase.percent * 8 + 4) / 800;
    phase_steps_ = phase.steps;
}

void ProgressBox::check_abort(int step) {
    canvas_.check_user_break();
    if (phase_steps_ > 0)
        fill_to(phase_start_ + float_to_device(static_cast<double>(step) * phase_length_ / phase_steps_));
}

void ProgressBox::fill_to(int length) {
    length = std::min(length, width_of(bar_));
    if (!under_ || length <= filled_)
        return;
    Device& device = canvas_.device;
    const ScopedClip unclipped(device, device.bounds());
    device.fill_rect_color(bar_colour, {bar_.x1 + filled_, bar_.y1, bar_.x1 + length, bar_.y2});
    filled_ = length;
}

} // namespace nuv::grafwin
