/*
 * Translates the user's curve options into the builders' types, filling in a default where a
 * number is not set.
 */
#include "grafmenu/plotprep/fits/fit_options.hpp"

namespace nuv::grafmenu {

FitType chosen_curve_fit(const Preparation& prep) {
    const CurveFit choice = prep.options.curve_fit;
    // Choices outside this span have no built-in curve here and count as no fit.
    if (choice < CurveFit::Linear || choice > CurveFit::NegExp)
        return FitType::Off;
    // The distance from CurveFit::Off becomes the fit's number, so both enumerations must keep
    // these fits in the same order.
    return static_cast<FitType>(static_cast<int>(choice) - static_cast<int>(CurveFit::Off));
}

FitOptions fit_options(const Preparation& prep, FitType type) {
    const OptionValues& options = prep.options;
    return {.type = type,
            .order = options.order.value_or(FitRecord::min_order),
            .log_base = options.log_base == LogBaseChoice::Ten ? FitLogBase::Ten : FitLogBase::Natural,
            .function = options.custom_function.text()};
}

void set_fit_params(const Preparation& prep, Builder& graph) {
    graph.set_fit_params(prep.options.optimize_points.value_or(0), prep.options.stiffness.value_or(default_smoothing));
}

} // namespace nuv::grafmenu
