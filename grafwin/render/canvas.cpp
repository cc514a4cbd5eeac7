/*
 * Opens an output device and keeps the sizes of texts, lines, markers and gaps in step with the
 * view scale. The constructor applies the scale of the drawing area; after that `ScopedViewScale`
 * pushes factors when it is built and brings the former scale back when it dies, so nested guards
 * must end in reverse order.
 */
#include "grafwin/render/canvas.hpp"

#include "common/graph/fatal_error.hpp"
#include "platform/machine/memory.hpp"

#include <cmath>

namespace nuv::grafwin {
namespace {

DrawingArea drawing_area(const kit::DeviceInfo& device, const SharedRecord& record) {
    const OutputDevice output = record.print_request;
    if (output == OutputDevice::Printer || output == OutputDevice::Plotter)
        return page_area_setup(device, deref(record.page_options), record.kept_value);
    return whole_device_area(device);
}

constexpr int max_scale_levels = 5;

bool is_valid_factor(double factor) {
    // `isfinite` turns away infinity as well as not-a-number.
    return std::isfinite(factor) && factor > 0;
}

} // namespace

// The members are built in the order of their declaration, which matters here: the area asks the
// open device for its size, and the text needs the device, the fonts and the area.
Canvas::Canvas(const SharedRecord& record, BreakCheck& breaks)
    : device(record.print_request, deref(record.device_setup).cfg_dir.view()),
      area(drawing_area(device.info(), record)), markers(device), fonts(deref(record.device_setup)),
      text(device, fonts, area.base_size), breaks_(breaks) {
    if (!text.use_font(record.font_index + 1))
        fatal_error(ErrorNumber::Fonts);
    view_scale_apply(area.scale);
}

void Canvas::view_scale_apply(ViewScale scale) {
    scale_ = scale;
    lengths_ = view_lengths_compute(area.base_size, scale);
    device.rescale_text_sizes(area.base_size * scale.mean());
    text.refresh_size(scale);
}

void Canvas::view_scale_push(ViewScale factors) {
    if (!is_valid_factor(factors.x) || !is_valid_factor(factors.y))
        fatal_error(ErrorNumber::ViewScale);
    if (scale_levels_ == max_scale_levels)
        fatal_error(ErrorNumber::PageArea);
    ++scale_levels_;
    // Factors multiply through the levels: 0.5 inside 0.5 gives 0.25.
    const ViewScale scale{scale_.x * factors.x, scale_.y * factors.y};
    // A push that hardly changes the scale is not applied, which keeps the text style, but it
    // still counts as a level because every pop takes one off.
    if (!scale.close_to(scale_))
        view_scale_apply(scale);
}

void Canvas::view_scale_pop(ViewScale before) {
    --scale_levels_;
    if (!scale_.close_to(before))
        view_scale_apply(before);
}

ScopedViewScale::ScopedViewScale(Canvas& canvas, ViewScale factors) : canvas_(canvas), before_(canvas.scale()) {
    canvas.view_scale_push(factors);
}

ScopedViewScale::~ScopedViewScale() {
    canvas_.view_scale_pop(before_);
}

} // namespace nuv::grafwin
