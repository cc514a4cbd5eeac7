#pragma once

#include "grafwin/render/device/progress.hpp"
#include "grafwin/render/fit/polynomial.hpp"
#include "platform/machine/memory.hpp"
#include "records/shared_record.hpp"

#include <vector>

/// The eight kinds of fit, from points to a curve in the points' own units. 2D plots and matrix cells share them.
namespace nuv::grafwin {

struct Interval {
    double low, high;

    double length() const { return high - low; }
};

/// What is to be fitted.
struct FitChoice {
    FitType type = FitType::Off;
    int degree = FitRecord::max_order; ///< Of a polynomial.
    FitLogBase log_base = FitLogBase::Natural;
    std::string formula;
    int sample_size = 200; ///< The most points that splines and smoothing fits take.
    double smoothing = 0.25;
};

/// The choice that a `PlotFit` or a `MatrixFit` stores, with the sampling and smoothing of the graph.
template <class StoredFit>
FitChoice fit_setup(const StoredFit& fit, const SharedRecord& graph) {
    FitChoice choice{.type = fit.type, .log_base = fit.log_base, .smoothing = graph.fit_smoothing};
    const FitRecord* record = fit.has_record ? try_deref(fit.record) : nullptr;
    if (record && record->order >= FitRecord::min_order && record->order <= FitRecord::max_order)
        choice.degree = record->order;
    if (const UserFunctionText* text = fit.function_length != 0 ? try_deref(fit.function) : nullptr)
        choice.formula = text->str();
    if (graph.fit_points_set)
        choice.sample_size = std::min<int>(graph.fit_points, choice.sample_size);
    return choice;
}

/// Where the curve is drawn, and in which units the fits measure.
struct FitSetting {
    Interval x;             ///< The axis of the independent variable.
    RealPoint spline_units; ///< See `fit_parametric_spline`.

    /// How far polynomials and smoothing fits go on beyond the data, in ranges of the data; infinity for the whole
    /// axis.
    double polynomial_overhang = 0.5;
    double smoothing_overhang = 0.5;
    /// The x distance that the smoothing weights count as 1; the range of the data when empty.
    std::optional<double> weight_unit{};
    /// How far, in that unit, the weights reach.
    double weight_reach = 1;

    /// How many points the plot stores, whose share each sampled point stands for; the points fitted when empty.
    std::optional<int> stored_count{};

    /// Shows the drawing of the curve, and the work of splines and polynomials while it is open. None when empty.
    Progress* progress = nullptr;
};

/// The straight pieces that a function is drawn in.
constexpr int curve_steps = 200;

struct FittedCurve {
    /// `FitTooFew` or `FitImpossible`. Data that give no line, logarithm, exponential or spline are no error.
    ErrorNumber error = ErrorNumber::None;
    /// Empty when there is no fit. Where the function has no value, y is not a number.
    std::vector<RealPoint> points{};
    /// a and b, or a polynomial's coefficients.
    Coefficients parameters{};
};

/// Fits the chosen function to points.
FittedCurve fit_curve(FitPoints points, const FitChoice& choice, const FitSetting& setting);

/// A function's values at both ends of an interval, and at places evenly between them, on any scale.
std::vector<RealPoint> sample_function(const std::function<double(double)>& function, Interval x,
                                       const FitSetting& setting);

} // namespace nuv::grafwin
