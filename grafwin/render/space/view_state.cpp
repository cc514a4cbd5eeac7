/*
 * Draws filled facets through the view's projection, converts between places in the box and
 * fractions of its sides, and handles waiting keys by the level of detail.
 */
#include "grafwin/render/space/view_state.hpp"

namespace nuv::grafwin {

void ViewState::facet(const std::array<Vec3, 4>& corners, FillStyle fill, Pen border) const {
    std::array<Point, 5> outline;
    std::ranges::transform(corners, outline.begin(), [&](Vec3 corner) { return project_device(corner); });
    // A fifth point equal to the first closes the border, which polyline would otherwise leave
    // open.
    outline.back() = outline.front();
    canvas.device.set_fill(fill);
    canvas.device.fill_area(outline);
    canvas.device.set_line_style(solid_line(border));
    canvas.device.polyline(outline);
}

Vec3 ViewState::at_fractions(RealPoint fractions, double level) const {
    // The box is centred on zero: with half.x = 2, a fraction of 0.75 gives (1.5 - 1) * 2 = 1.
    const Vec3 half = space.box().high;
    return {(2 * fractions.x - 1) * half.x, (2 * fractions.y - 1) * half.y, level};
}

RealPoint ViewState::fractions_of(Vec3 point) const {
    // Nothing is clamped, so a point beyond the box gives a fraction below 0 or above 1.
    const Vec3 half = space.box().high;
    return {(point.x / half.x + 1) / 2, (point.y / half.y + 1) / 2};
}

void ViewState::check_user_break() const {
    if (detail == Detail::Full)
        canvas.check_user_break();
}

bool ViewState::drop_keys() const {
    if (detail == Detail::Full) {
        canvas.check_user_break();
        return true;
    }
    return !canvas.keys().drain_check(key::ctrl_c);
}

} // namespace nuv::grafwin
