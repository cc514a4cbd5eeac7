#include "grafmenu/plotprep/preparation.hpp"

#include "grafmenu/plotprep/categories/set_up.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"

namespace nuv::grafmenu {
namespace {

void switch_off(Flag& option) {
    option = false;
}

void switch_off(TextOption& option) {
    option = TextOption();
}

template <class T>
void switch_off(NumberOption<T>& option) {
    option.clear();
}

template <class Enum, std::size_t Size>
void switch_off(ChoiceOption<Enum, Size>& option) {
    option.current = 1;
}

/// Options keep their values while other graphs are drawn; those must not shape this one.
OptionValues offered_values(const GraphRequest& request) {
    OptionValues values = request.options;
    const auto keep_if_offered = [&](Option option, auto& value) {
        if (!request.offered(option))
            switch_off(value);
    };
    keep_if_offered(Option::OptimizePoints, values.optimize_points);
    keep_if_offered(Option::Aggregation, values.aggregation);
    keep_if_offered(Option::RangeMarks, values.range_marks);
    keep_if_offered(Option::Standardize, values.standardize);
    keep_if_offered(Option::DeviationLevel, values.deviation_level);
    keep_if_offered(Option::AlphaCategories, values.alpha_categories);
    keep_if_offered(Option::CaseLabels, values.case_labels);
    keep_if_offered(Option::BoxStyle, values.box_style);
    keep_if_offered(Option::IntervalValue, values.interval_value);
    keep_if_offered(Option::Ellipse, values.ellipse);
    keep_if_offered(Option::EllipseCoefficient, values.ellipse_coefficient);
    keep_if_offered(Option::MatrixHistograms, values.matrix_histograms);
    keep_if_offered(Option::HalfMatrix, values.half_matrix);
    keep_if_offered(Option::ScalesChoice, values.scales_choice);
    keep_if_offered(Option::Legend, values.legend);
    keep_if_offered(Option::Orientation, values.orientation);
    keep_if_offered(Option::ExplodedSlice, values.exploded_slice);
    keep_if_offered(Option::LinearFit, values.linear_fit);
    keep_if_offered(Option::LogarithmicFit, values.logarithmic_fit);
    keep_if_offered(Option::ExponentialFit, values.exponential_fit);
    keep_if_offered(Option::SplineFit, values.spline_fit);
    keep_if_offered(Option::PolynomialFit, values.polynomial_fit);
    keep_if_offered(Option::LeastSquaresFit, values.least_squares_fit);
    keep_if_offered(Option::NegExpFit, values.neg_exp_fit);
    keep_if_offered(Option::CurveFit, values.curve_fit);
    keep_if_offered(Option::SurfaceFit, values.surface_fit);
    keep_if_offered(Option::FittedFunction, values.fitted_function);
    keep_if_offered(Option::Order, values.order);
    keep_if_offered(Option::LogBase, values.log_base);
    keep_if_offered(Option::Stiffness, values.stiffness);
    keep_if_offered(Option::DisplayFunction, values.display_function);
    keep_if_offered(Option::ConfidenceLevel, values.confidence_level);
    keep_if_offered(Option::CustomFunction, values.custom_function);
    keep_if_offered(Option::ContourProjection, values.contour_projection);
    keep_if_offered(Option::ContourStyle, values.contour_style);
    keep_if_offered(Option::PieStyle, values.pie_style);
    keep_if_offered(Option::PieEllipse, values.pie_ellipse);
    keep_if_offered(Option::SelectPoints, values.select_points);
    keep_if_offered(Option::OutliersLevel, values.outliers_level);
    values.data_points = values.data_points || !request.offered(Option::DataPoints);
    return values;
}

int variables_needed(const Preparation& prep) {
    switch (prep.graph()) {
    case GraphNumber::Histogram3D:
    case GraphNumber::NormalProbability:
    case GraphNumber::HalfNormalProbability: return 0;
    case GraphNumber::TracePlot:
    case GraphNumber::MultipleTracePlot: return 3;
    case GraphNumber::SquareMatrix:
    case GraphNumber::RectangularMatrix: return static_cast<int>(prep.plotted().size());
    default: return 1;
    }
}

} // namespace

Preparation::Preparation(Console& console, const DataSet& data, const GraphRequest& request)
    : console(console), data(data), request(request), options(offered_values(request)),
      group_count(request.group_count) {
    for (const int variable : request.variables)
        slots.push_back({.variable = variable});
    for (int group = 0; group < group_count; ++group)
        categ_from_option_text(slots.at(group), request.category_option(group));
}

void abandon_for_no_cases(const Preparation& prep) {
    msg_error(prep.console, Message::NoCases);
    throw PreparationAbandoned{};
}

void plotvars_check_cases(Preparation& prep, bool found_cases) {
    int with_data = 0;
    for (Slot& slot : prep.plotted()) {
        with_data += slot.range.empty() ? 0 : 1;
        slot.range = slot.range.or_zero();
    }
    if (!found_cases || with_data < variables_needed(prep))
        abandon_for_no_cases(prep);
}

int right_y_count(const Preparation& prep) {
    return is_double_y(prep.graph()) ? prep.request.roles.count(Role::RightList) : 0;
}

SideRanges gopt_merge_var_ranges(const Preparation& prep, std::span<const Slot> y_slots) {
    const std::size_t right = std::min<std::size_t>(right_y_count(prep), y_slots.size());
    return {.left = merged_range(y_slots.first(y_slots.size() - right)), .right = merged_range(y_slots.last(right))};
}

} // namespace nuv::grafmenu
