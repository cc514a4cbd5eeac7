#pragma once

#include "grafwin/render/canvas.hpp"
#include "grafwin/render/multivariate/coded_variable.hpp"

#include <optional>

/// The kinds of icon that show the variables in the order of their positions. Each has a file of its own.
namespace nuv::grafwin {

/// The value that one variable has for the case of an icon, and the variable's scale.
struct IconValue {
    int code;
    double low, high;
};

/// One case's icon. The device has the graph's line style and fill.
struct Icon {
    Canvas& canvas;
    const MvStyles& styles;
    /// The lower left corner, the size, and the right edge of the cell, which lies a little beyond the width.
    Point corner;
    Size size;
    int right;
    /// A slot for each position, the first position first; empty where no variable has the position.
    std::span<const std::optional<IconValue>> slots;
    /// How many slots are filled: at least one. No value is missing.
    int shown;

    int half_width() const { return size.width / 2; }
    int half_height() const { return size.height / 2; }
    Point centre() const { return corner + Point{half_width(), half_height()}; }
    /// The radius of a round icon.
    int radius() const { return std::min(half_width(), size.height / 2); }

    /// The direction of the ray that the `visit`-th slot of the walk round gets, counter-clockwise from 12 o'clock.
    double angle(int visit) const;
    /// The height of a slot's value within the icon.
    int code_y(int slot) const;
    /// So much of a length as a slot's value is of its scale.
    double share_of(int slot, double length) const;

    /// The point at a distance from the centre.
    Point towards(double angle, double distance) const;
    /// The line through some points, back to the first, and the marker at the centre.
    void draw_outline(std::vector<Point> corners) const;
    void draw_base_line() const;
};

/// The slots of the icons with rays, in the order in which they are visited: from the last position backwards, so
/// that the positions follow each other clockwise and the last one points upwards. An empty slot still takes a turn.
template <class Visit>
void for_each_ray(const Icon& icon, Visit visit) {
    const int count = static_cast<int>(icon.slots.size());
    for (int visit_index = 0; visit_index < count; ++visit_index)
        if (const int slot = count - 1 - visit_index; icon.slots[slot])
            visit(slot, icon.angle(visit_index));
}

/// The ends of a star's rays, which the polygon icon shares.
std::vector<Point> star_corners(const Icon& icon);

/// A ray for each value, as long as the value is large, with their ends joined.
void gmv_icon_star(const Icon& icon);
/// Rays of one length, and a line that cuts each at its value.
void gmv_icon_sun(const Icon& icon);
/// The area of a star.
void gmv_icon_polygon(const Icon& icon);
/// A slice for each value, clockwise from 12 o'clock.
void gmv_icon_pie(const Icon& icon);
/// A column for each value.
void gmv_icon_columns(const Icon& icon);
/// A line through the heights of the values.
void gmv_icon_lines(const Icon& icon);
/// The area under that line.
void gmv_icon_profile(const Icon& icon);

} // namespace nuv::grafwin
