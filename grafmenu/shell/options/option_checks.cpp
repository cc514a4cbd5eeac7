/*
 * Tests the offered options in their list order and stops at the first one that conflicts,
 * returning the option that the user should be taken to. check_options builds a Checks over the
 * request, and Checks::check sends an option to its rule. Some rules just ask for an option to be
 * opened, others write a corrected value first. Those writes go straight into the request's
 * options, so a repeated check tests the corrected values.
 */
#include "grafmenu/shell/options/option_checks.hpp"

#include "grafmenu/shell/menu/roles.hpp"
#include "grafmenu/shell/options/option_table.hpp"
#include "platform/machine/memory.hpp"

#include <algorithm>
#include <cmath>

namespace nuv::grafmenu {
namespace {

using G = GraphNumber;
using Verdict = std::optional<Correction>;

// The order follows the graph subtypes: check_options indexes this list with the subtype minus
// one, so subtype 1 turns on LinearFit. Reordering it would switch on another fit than the one
// that was drawn.
constexpr Option fit_switches[] = {Option::LinearFit, Option::LogarithmicFit, Option::ExponentialFit,
                                   Option::SplineFit, Option::PolynomialFit,  Option::LeastSquaresFit,
                                   Option::NegExpFit};

Verdict open_if(bool failed, Option option) {
    return failed ? Verdict(Correction{option}) : std::nullopt;
}

/// Turns a number OFF that has no use, and shows the user where.
template <class T>
Verdict clear_if(bool useless, NumberOption<T>& number, Option shown) {
    // A number that is already OFF passes, so the check does not stop here again once the number
    // has been cleared.
    if (!useless || !number.is_set())
        return std::nullopt;
    number.clear();
    return Correction{shown, Correction::Action::Select};
}

// Holds references to the request and its options, so an object must not outlive the request. The
// methods are const and still write: values_ is a reference, and constness does not reach what it
// refers to.
class Checks {
public:
    explicit Checks(const GraphRequest& request)
        : request_(request), values_(request.options), graph_(request.graph()) {}

    Verdict check(Option option) const;

private:
    bool offered(Option option) const { return request_.offered(option); }
    bool on(Option option) const { return offered(option) && *std::get<Flag*>(option_field(values_, option)); }
    // Not the negation of on(): an option that is not offered is neither on nor off, so a rule
    // built on off() stays quiet for graphs without that switch.
    bool off(Option option) const { return offered(option) && !on(option); }
    bool fit_is(CurveFit fit) const { return offered(Option::CurveFit) && values_.curve_fit == fit; }
    bool fit_is_not(CurveFit fit) const { return offered(Option::CurveFit) && values_.curve_fit != fit; }
    bool aggregated() const { return offered(Option::Aggregation) && values_.aggregation.is_set(); }

    bool smoothing_in_use() const;
    Verdict categories(Option option) const;
    Verdict cell_count() const;
    Verdict aggregation() const;
    Verdict ellipse() const;
    Verdict linear_fit() const;
    Verdict order() const;
    Verdict log_base() const;
    Verdict smoothing() const;
    Verdict display_function() const;
    Verdict outliers() const;
    Verdict axis_maximum(Option option, const RealOption& min, RealOption& max) const;

    const GraphRequest& request_;
    OptionValues& values_;
    GraphNumber graph_;
};

bool Checks::smoothing_in_use() const {
    // The range tests lean on the order of the enumerators: the smoothing fits have to stand at
    // the end of CurveFit and SurfaceFit, and together among the graph numbers. An enumerator
    // inserted in these ranges counts as smoothing.
    return on(Option::SplineFit) || on(Option::PolynomialFit) || on(Option::LeastSquaresFit) || on(Option::NegExpFit) ||
           (offered(Option::CurveFit) && values_.curve_fit >= CurveFit::Spline) ||
           (offered(Option::SurfaceFit) && values_.surface_fit >= SurfaceFit::LeastSquares) ||
           (graph_ >= G::SplineFit && graph_ <= G::NegExpFit) ||
           (graph_ >= G::LeastSquaresFit3D && graph_ <= G::SplineFit3D);
}

Verdict Checks::categories(Option option) const {
    const CategoryOption& categories = *std::get<TextOption*>(option_field(values_, option));
    const int most = gopt_max_categories(request_.entry, static_cast<int>(option));
    const bool counted = categories.count >= 1 && categories.count <= most;
    if (categories.mode != TextMode::Integer && !counted)
        return Correction{option};
    return option == Option::XCategories && offered(Option::SecondCategories) ? cell_count() : std::nullopt;
}

// Limits the panels first, then the cells, which are panels times X categories. INTEGER categories
// in either panel variable skip both tests, and INTEGER X categories skip the second.
Verdict Checks::cell_count() const {
    if (values_.first_categories.mode == TextMode::Integer || values_.second_categories.mode == TextMode::Integer)
        return std::nullopt;
    const bool boxes = graph_ == G::CategorizedBoxPlot;
    const int most_panels = boxes ? 300 : 1500;
    // A cell takes a paragraph of the largest free block.
    const int most_cells = std::min(boxes ? 600 : 3000, machine::largest_free_block / 16);

    const int panels = values_.first_categories.count * values_.second_categories.count;
    if (panels > most_panels)
        return Correction{Option::FirstCategories, Correction::Action::TooManyCategories};
    if (values_.x_categories.mode == TextMode::Integer || panels * values_.x_categories.count <= most_cells)
        return std::nullopt;
    // The largest count that still fits. On a box plot, 10 by 20 categories make 200 panels; 4 X
    // categories would need 800 cells against 600, so the count becomes 3. The quotient is below
    // the old count, because the product was too large, so the narrow type can hold it.
    values_.x_categories.count = static_cast<std::uint8_t>(most_cells / panels);
    return Correction{Option::XCategories, Correction::Action::TooManyCategories};
}

Verdict Checks::aggregation() const {
    if (!aggregated())
        return open_if(on(Option::RangeMarks), Option::RangeMarks);
    return open_if(offered(Option::SelectPoints) && values_.select_points.on(), Option::SelectPoints);
}

// The ellipse and its coefficient go together: a coefficient left behind by an ellipse that is OFF
// is cleared, and an ellipse without one sends the user to the coefficient.
Verdict Checks::ellipse() const {
    if (values_.ellipse == EllipseChoice::Off)
        return clear_if(true, values_.ellipse_coefficient, Option::Ellipse);
    return open_if(!values_.ellipse_coefficient.is_set(), Option::EllipseCoefficient);
}

// The multi-function graph needs at least one of its fits. On other graphs a confidence level
// without the linear fit has nothing to belong to, so the user is taken to the fit.
Verdict Checks::linear_fit() const {
    if (graph_ == G::MultiFunctionFit)
        return open_if(std::ranges::none_of(fit_switches, [&](Option fit) { return on(fit); }), Option::LinearFit);
    return open_if(!values_.linear_fit && values_.confidence_level.is_set(), Option::LinearFit);
}

// A polynomial fit requires an order, and a set order is dropped when an offered switch or choice
// shows that no such fit is drawn.
Verdict Checks::order() const {
    if (!values_.order.is_set())
        return open_if(graph_ == G::PolynomialFit || on(Option::PolynomialFit) || fit_is(CurveFit::Polynomial),
                       Option::Order);
    return clear_if(off(Option::PolynomialFit) || fit_is_not(CurveFit::Polynomial), values_.order, Option::Order);
}

Verdict Checks::log_base() const {
    if (values_.log_base == LogBaseChoice::Off)
        return open_if(graph_ == G::LogarithmicFit || on(Option::LogarithmicFit) || fit_is(CurveFit::Logarithmic),
                       Option::LogBase);
    // A base that is set stays unless a switch or choice that the graph does offer rules out the
    // logarithmic fit. LogBaseChoice is not a NumberOption, so clear_if cannot do the clearing.
    if (!off(Option::LogarithmicFit) && !fit_is_not(CurveFit::Logarithmic))
        return std::nullopt;
    values_.log_base = LogBaseChoice::Off;
    return Correction{Option::LogBase, Correction::Action::Select};
}

Verdict Checks::smoothing() const {
    const bool useless = !smoothing_in_use();
    // Both calls are made before either result is looked at, so one pass clears both numbers.
    // Returning after the first would stop the user a second time for the stiffness.
    const Verdict points = clear_if(useless, values_.optimize_points, Option::Stiffness);
    const Verdict stiffness = clear_if(useless, values_.stiffness, Option::Stiffness);
    return points ? points : stiffness;
}

Verdict Checks::display_function() const {
    const bool no_fit = fit_is(CurveFit::Off) ||
                        (offered(Option::SurfaceFit) && values_.surface_fit == SurfaceFit::Off) ||
                        (graph_ == G::FrequencyScatterplot && !values_.linear_fit);
    const bool no_formula = offered(Option::CustomFunction) && !values_.custom_function.on();
    return open_if(values_.display_function && no_fit && no_formula, Option::DisplayFunction);
}

Verdict Checks::outliers() const {
    const auto level = values_.outliers_level.value();
    if (values_.box_style > BoxStyle::Lines)
        return clear_if(true, values_.outliers_level, Option::OutliersLevel);
    // With an interval of 1.5, a level of 1.0 is refused and 1.5 passes. An interval that is OFF
    // counts as 1, and a level that is OFF passes.
    return open_if(level && *level < values_.interval_value.value_or(1.0f), Option::OutliersLevel);
}

Verdict Checks::axis_maximum(Option option, const RealOption& min, RealOption& max) const {
    if (max.is_set() && max.stored > min.stored)
        return std::nullopt;
    // A maximum at or below the minimum is moved above it by a tenth of the minimum's size before
    // its entry opens: minimum 50 with maximum 40 proposes 55, and minimum -20 proposes -18, hence
    // the absolute value.
    if (max.is_set())
        max.set(min.stored + 0.1f * std::abs(min.stored.get()));
    return Correction{option};
}

// An option without a rule passes through the default. The option that a verdict names can differ
// from the one under test: BoxStyle opens IntervalValue, and PolynomialFit opens Order.
Verdict Checks::check(Option option) const {
    OptionValues& v = values_;
    const bool plots_formula =
        graph_ == G::FunctionPlot || graph_ == G::FunctionPlot3D || graph_ == G::SurfaceFunctionPlot;
    // clang-format off
    switch (option) {
    case Option::FirstCategories:
    case Option::SecondCategories:
    case Option::XCategories:
    case Option::YCategories:     return categories(option);
    // While CasesTo is OFF its upper limit stands in for it, so a first case past that limit is
    // still caught.
    case Option::CasesFrom:       return open_if(!v.cases_from.is_set() ||
                                                 v.cases_from.stored > v.cases_to.value_or(v.cases_to.max), option);
    case Option::CasesTo:         return open_if(!v.cases_to.is_set(), option);
    case Option::Aggregation:     return aggregation();
    case Option::RangeMarks:      return open_if(v.range_marks && offered(Option::DeviationLevel) &&
                                                 v.deviation_level.is_set(), option);
    case Option::CaseLabels:      return clear_if(aggregated() || on(Option::RangeMarks), v.case_labels, option);
    case Option::BoxStyle:        return open_if(!v.interval_value.is_set(), Option::IntervalValue);
    case Option::Ellipse:         return ellipse();
    case Option::LinearFit:       return linear_fit();
    case Option::PolynomialFit:   return open_if(v.polynomial_fit && !v.order.is_set(), Option::Order);
    case Option::SurfaceFit:      return open_if(graph_ == G::ContourPlot && v.surface_fit == SurfaceFit::Off, option);
    case Option::Order:           return order();
    case Option::LogBase:         return log_base();
    case Option::Stiffness:       return smoothing();
    case Option::DisplayFunction: return display_function();
    case Option::ConfidenceLevel: return clear_if(fit_is_not(CurveFit::Linear) || off(Option::LinearFit),
                                                  v.confidence_level, option);
    case Option::CustomFunction:  return open_if(plots_formula && !v.custom_function.on(), option);
    case Option::OutliersLevel:   return outliers();
    case Option::MinX:            return open_if(!v.min_x.is_set(), option);
    case Option::MaxX:            return axis_maximum(option, v.min_x, v.max_x);
    case Option::MinY:            return open_if(!v.min_y.is_set(), option);
    case Option::MaxY:            return axis_maximum(option, v.min_y, v.max_y);
    case Option::MinZ:            return open_if(!v.min_z.is_set(), option);
    case Option::MaxZ:            return axis_maximum(option, v.min_z, v.max_z);
    default:                      return std::nullopt;
    }
    // clang-format on
}

} // namespace

std::optional<Correction> check_options(const GraphRequest& request) {
    // A fit that was drawn alone is ON when the user goes on to the multi-function graph.
    if (request.graph() >= G::LinearFit && request.graph() <= G::NegExpFit)
        *std::get<Flag*>(option_field(request.options, fit_switches[request.subtype() - 1])) = true;

    const Checks checks(request);
    for (const Option option : request.offered_options.list())
        if (const Verdict verdict = checks.check(option))
            return verdict;
    return std::nullopt;
}

bool too_many_for_custom_function(const GraphRequest& request) {
    constexpr int most_fitted_variables = 9;
    // FunctionPlot is left out because what it plots is the formula itself. Ten plots with a fit
    // and a formula give true, nine give false.
    const bool fitted = (request.offered(Option::CurveFit) && request.options.curve_fit != CurveFit::Off) ||
                        (request.type() == GraphType::Fitting2D && request.graph() != G::FunctionPlot);
    return fitted && request.offered(Option::CustomFunction) && request.options.custom_function.on() &&
           plot_count(request) > most_fitted_variables;
}

} // namespace nuv::grafmenu
