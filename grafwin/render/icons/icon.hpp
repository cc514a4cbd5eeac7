#pragma once

#include "grafwin/render/canvas.hpp"
#include "grafwin/render/multivariate/coded_variable.hpp"

/// The kinds of icon that show the variables in the order of their positions. Each has a file of its own.
namespace nuv::grafwin {

/// The value that one variable has for the case of an icon.
struct IconValue {
    int code;
    double share; ///< Of the variable's scale, from 0 to 1. A constant variable has one half.
};

/// One case's icon. The device has the graph's line style and fill.
struct Icon {
    Canvas& canvas;
    const MvStyles& styles;
    Rect box;
    /// Of the variables that are shown, in the order of their positions. There is at least one, and none is missing.
    std::span<const IconValue> values;

    int count() const { return static_cast<int>(values.size()); }
    Point centre() const { return centre_of(box); }
    /// That of the largest circle in the box.
    int radius() const { return std::min(width_of(box), height_of(box)) / 2; }

    /// The direction of a value's ray, as a unit vector. The rays go clockwise, and the last one points upwards.
    RealPoint ray(int index) const;
    /// The place at a distance from the centre.
    Point towards(RealPoint direction, double distance) const;
    /// Joins the ends of the rays all round, and marks the centre.
    void draw_outline(std::vector<Point> corners) const;

    /// For each value a point at its height, in the middle of an equal part of the box's width.
    std::vector<Point> heights() const;
    void draw_base_line() const;
};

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
