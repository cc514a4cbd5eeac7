/*
 * Traces a data ellipse as a closed outline of 200 segments in data coordinates, then converts it
 * to device pieces and draws them.
 */
#include "grafwin/render/flat/plots/plots.hpp"

#include <cmath>
#include <numbers>

namespace nuv::grafwin {

void g2d_draw_ellipse(const PlotView& view) {
    constexpr int segments = 200;
    const DataEllipse& ellipse = view.plot.ellipse;

    // Completing the square turns the form into a (dx + shear dy)^2 + rest dy^2 = 1.
    const double a = ellipse.a;
    // Here b is half the cross term: a = 4, b = 2, c = 2 give shear 0.5 and rest 1.
    const double shear = ellipse.b / a;
    const double rest = ellipse.c - shear * ellipse.b;
    if (!(a > 0 && rest > 0))
        return;

    std::vector<RealPoint> outline;
    for (int i = 0; i <= segments; ++i) {
        // The remainder makes the last point repeat the first exactly.
        const double angle = 2 * std::numbers::pi * (i % segments) / segments;
        const double dy = std::sin(angle) / std::sqrt(rest);
        outline.push_back({ellipse.centre_x + std::cos(angle) / std::sqrt(a) - shear * dy, ellipse.centre_y + dy});
    }
    for (const std::vector<Point>& piece : curve_to_device(view, outline))
        view.draw_line(piece, view.plot.ellipse_line);
}

} // namespace nuv::grafwin
