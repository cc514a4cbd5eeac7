#include "grafwin/render/device/progress_box.hpp"

namespace nuv::grafwin {
namespace {

constexpr int box_height = 1000;
constexpr int bar_inset = 200;
/// Between the box and the right edge of the device.
constexpr int edge_margin = 200;
/// How far beyond the box the screen is kept.
constexpr int saved_rim = 100;

constexpr Colour outline_colour = 1;

Colour box_colour(const Device& device) {
    return device.has_colour() ? 8 : 0;
}

Colour bar_colour(const Device& device) {
    return device.has_colour() ? 2 : 1;
}

} // namespace

ProgressBox::ProgressBox(Canvas& canvas, int steps) : ProgressBox(canvas) {
    open();
    box(steps, 100);
}

void ProgressBox::open_at(Point corner, int width) {
    phase_start_ = phase_length_ = phase_total_ = 0;
    filled_ = 0;
    if (is_open())
        return clear_bar();
    Device& device = canvas_.device;
    if (!device.on_screen())
        return;

    width = std::min(device.bounds().x2 - corner.x - edge_margin, width);
    const Rect frame{corner.x, corner.y, corner.x + width, corner.y + box_height};
    bar_ = inset(frame, bar_inset);
    try {
        under_.reset(); // the screen under an open box comes back before it is saved again
        under_ = std::make_unique<SavedScreen>(device, inset(frame, -saved_rim));
    } catch (const kit::Failure&) {
        // Without the screen under it the box cannot be taken away again, so it is not shown.
        return;
    }

    const ScopedClip unclipped(device, device.bounds());
    const ScopedFill background(device, solid_fill(box_colour(device)));
    device.box(frame);
    const ScopedLineStyle outline(device, thin_line(outline_colour));
    device.rect_outline(frame);
    device.rect_outline(bar_);
}

/// An open box that opens again shows its bar empty.
void ProgressBox::clear_bar() {
    Device& device = canvas_.device;
    const ScopedClip unclipped(device, device.bounds());
    const ScopedFill background(device, solid_fill(box_colour(device)));
    device.box(bar_);
    const ScopedLineStyle outline(device, thin_line(outline_colour));
    device.rect_outline(bar_);
}

void ProgressBox::box(int total, int percent) {
    if (!is_open())
        return;
    if (phase_length_ != 0)
        fill_to(phase_start_ + phase_length_);
    phase_length_ = static_cast<int>((static_cast<std::int64_t>(width_of(bar_)) * percent * 8 + 4) / 800);
    phase_start_ = filled_;
    phase_total_ = total;
}

void ProgressBox::check_abort(int step) {
    canvas_.check_user_break();
    // A phase without steps has nothing to show.
    if (is_open() && phase_total_ > 0)
        fill_to(phase_start_ + static_cast<int>(static_cast<std::int64_t>(step) * phase_length_ / phase_total_));
}

void ProgressBox::fill_to(int length) {
    if (length <= filled_)
        return;
    filled_ = length;
    draw_bar();
}

void ProgressBox::draw_bar() {
    Device& device = canvas_.device;
    const ScopedClip unclipped(device, device.bounds());
    const ScopedFill bar(device, solid_fill(bar_colour(device)));
    device.box({bar_.x1, bar_.y1, bar_.x1 + filled_, bar_.y2});
}

} // namespace nuv::grafwin
