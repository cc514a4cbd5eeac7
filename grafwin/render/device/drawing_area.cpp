/*
 * Works out the rectangle a drawing fills, the length of its point and its starting scale, for a
 * whole device or for a page given in percent.
 */
#include "grafwin/render/device/drawing_area.hpp"

#include "common/graph/fatal_error.hpp"

namespace nuv::grafwin {
namespace {

constexpr double points_across = 720;

} // namespace

DrawingArea whole_device_area(const kit::DeviceInfo& device) {
    return {.rect = {0, 0, device.max_x, device.max_y}, .base_size = device.max_x / points_across, .scale = {}};
}

DrawingArea page_area_setup(const kit::DeviceInfo& device, const PageOptions& page, double screen_aspect) {
    const double left = page.origin_x / 100.0 * device.max_x;
    // The origin is measured downwards while device heights count upwards: an `origin_y` of 10
    // puts the top at 90 percent of `max_y`.
    const double top = (1 - page.origin_y / 100.0) * device.max_y;
    const double wanted_width = page.width / 100.0 * device.max_x;
    const double stretch = page.height / 100.0;
    const double aspect = stretch * screen_aspect;
    // Phrased as a negated whole, so that not-a-number fails the test too.
    if (!(left < device.max_x && top > 0 && wanted_width > 0 && stretch > 0 && aspect > 0))
        fatal_error(ErrorNumber::PageArea);

    // Takes the widest page that fits to the right and below without changing its proportions.
    // With a top of 600 and an aspect of 0.75, a wanted width of 1000 shrinks to 800 and the
    // bottom lands on 0.
    const double width = std::min({wanted_width, device.max_x - left, top / aspect});
    return {.rect = {float_to_device(left), float_to_device(top - width * aspect), float_to_device(left + width),
                     float_to_device(top)},
            .base_size = width / points_across,
            .scale = {.y = stretch}};
}

} // namespace nuv::grafwin
