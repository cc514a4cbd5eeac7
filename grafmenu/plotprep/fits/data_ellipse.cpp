/*
 * Works out the box round an ellipse centred on the means of two variables, together with the x of
 * its highest point, which gives the ellipse its tilt.
 */
#include "grafmenu/plotprep/fits/data_ellipse.hpp"

#include "grafmenu/plotprep/builders/builder_2d.hpp"
#include "grafmenu/plotprep/statistics/student_t.hpp"

namespace nuv::grafmenu {
namespace {

struct HalfAxes {
    double x;
    double y;
};

// For a range ellipse the coefficient scales the full width: 1 on a range of width 20 gives a half
// axis of 10. Otherwise it is a confidence level, whose t value multiplies the standard
// deviations.
HalfAxes half_axes(const Preparation& prep, const PairMoments& moments, double coefficient) {
    if (prep.options.ellipse == EllipseChoice::Range)
        return {coefficient / 2 * prep.plotted()[0].range.width(), coefficient / 2 * prep.plotted()[1].range.width()};
    const double t = t_for_confidence(coefficient, normal_degrees_of_freedom);
    return {t * moments.x().standard_deviation(), t * moments.y().standard_deviation()};
}

} // namespace

void prep_scatter_ellipse(const Preparation& prep, const PairMoments& moments, Builder2D& graph) {
    constexpr double straight_line = 1 - 1e-9;
    const std::optional<float> coefficient = prep.options.ellipse_coefficient.value();
    // An undefined r squared counts as 1 and so ends here as well.
    if (prep.options.ellipse == EllipseChoice::Off || !coefficient || moments.r_squared().value_or(1) > straight_line)
        return;
    const HalfAxes half = half_axes(prep, moments, *coefficient);
    const double x = moments.x().mean();
    const double y = moments.y().mean();
    // Covariance over the variance of y is the slope of x on y. With 2 / 4 and a half height of 6,
    // the top lies 3 to the right of the mean.
    graph.plot_set_ellipse(graph.plot(0), {.left = x - half.x,
                                           .bottom = y - half.y,
                                           .right = x + half.x,
                                           .top = y + half.y,
                                           .top_x = x + moments.covariance() / moments.y().variance() * half.y});
}

} // namespace nuv::grafmenu
