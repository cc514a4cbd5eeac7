/*
 * Reduces a request's options to what the graph offers, makes a slot for each requested variable,
 * and judges whether the cases read are enough to draw. A pass over the cases has to fill the
 * slots' ranges before plotvars_check_cases tests them. Giving up is by exception, so callers need
 * no result to check.
 */
#include "grafmenu/plotprep/preparation.hpp"

#include "grafmenu/plotprep/categories/set_up.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"
#include "grafmenu/shell/options/option_table.hpp"

namespace nuv::grafmenu {
namespace {

// These overloads give each kind of option its own off state; std::visit in offered_values picks
// one by the field's type, so a new kind of field needs a matching overload.
void switch_off(Flag* option) {
    *option = false;
}

void switch_off(TextOption* option) {
    *option = TextOption();
}

template <class T>
void switch_off(NumberOption<T>* option) {
    option->clear();
}

// A choice has no empty state, so its first entry, number 1, stands for off.
void switch_off(ChoiceRef option) {
    *option.current = 1;
}

/// The options that go back to their defaults for a graph that does not offer them.
constexpr Option graph_bound_options[] = {
    Option::OptimizePoints,
    Option::Aggregation,
    Option::RangeMarks,
    Option::Standardize,
    Option::DeviationLevel,
    Option::AlphaCategories,
    Option::CaseLabels,
    Option::BoxStyle,
    Option::IntervalValue,
    Option::Ellipse,
    Option::EllipseCoefficient,
    Option::MatrixHistograms,
    Option::HalfMatrix,
    Option::ScalesChoice,
    Option::Legend,
    Option::Orientation,
    Option::ExplodedSlice,
    Option::LinearFit,
    Option::LogarithmicFit,
    Option::ExponentialFit,
    Option::SplineFit,
    Option::PolynomialFit,
    Option::LeastSquaresFit,
    Option::NegExpFit,
    Option::CurveFit,
    Option::SurfaceFit,
    Option::FittedFunction,
    Option::Order,
    Option::LogBase,
    Option::Stiffness,
    Option::DisplayFunction,
    Option::ConfidenceLevel,
    Option::CustomFunction,
    Option::ContourProjection,
    Option::ContourStyle,
    Option::PieStyle,
    Option::PieEllipse,
    Option::SelectPoints,
    Option::OutliersLevel,
};

/// Options keep their values while other graphs are drawn; those must not shape this one.
OptionValues offered_values(const GraphRequest& request) {
    OptionValues values = request.options;
    for (const Option option : graph_bound_options)
        if (!request.offered(option))
            std::visit([](auto field) { switch_off(field); }, option_field(values, option));
    // The reverse of the loop above: a graph that does not offer this option gets its data points
    // whatever value was stored.
    values.data_points = values.data_points || !request.offered(Option::DataPoints);
    return values;
}

// With 0, having found cases is enough. A matrix needs values in every plotted variable: with four
// plotted and one empty, 3 < 4 abandons the graph.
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

Preparation::Preparation(Console& console, const DataSet& data, const GraphRequest& request, Sampler& sampler)
    : console(console), data(data), request(request), sampler(sampler), options(offered_values(request)),
      group_count(request.group_count) {
    for (const int variable : request.variables)
        slots.push_back({.variable = variable});
    // Category variables lead the request's list, so the first slots take the rules; at() throws
    // if there are fewer variables than groups.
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
        // Counted before or_zero, which makes an empty range look like a real 0..0.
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
    // The cap keeps the unsigned subtraction below from wrapping round when few slots are passed.
    // With five slots and two right-hand variables, the first three merge on the left and the last
    // two on the right.
    const std::size_t right = std::min<std::size_t>(right_y_count(prep), y_slots.size());
    return {.left = merged_range(y_slots.first(y_slots.size() - right)), .right = merged_range(y_slots.last(right))};
}

} // namespace nuv::grafmenu
