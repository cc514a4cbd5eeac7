/*
 * Prepares the option values for a data file and for the graph that is being set up.
 * reset_options_for_data starts the data-dependent values afresh and ends in fit_options_to_data,
 * which set_up_options also runs first. set_up_options then works out which options are offered
 * and, on a change of graph, applies the graph's essentials, restarts aggregation and orientation,
 * and introduces the options that the last graph lacked. Later steps can overwrite earlier ones,
 * so their order matters.
 */
#include "grafmenu/shell/options/option_defaults.hpp"

namespace nuv::grafmenu {
namespace {

using G = GraphNumber;

constexpr int default_polynomial_order = 5;
constexpr int most_optimized_points = 400;
constexpr float default_confidence = 0.95f;

template <class T>
void set_range(NumberOption<T>& option, int lowest, int highest) {
    option.min = static_cast<T>(lowest);
    option.max = static_cast<T>(highest);
    // The lower bound gives way when the range is inverted: with lowest 1 and highest 0 the value
    // becomes 0, so it never ends above the highest. In a range of 1 to 120 a stored 500 becomes
    // 120. An option that is OFF stays OFF and just gets the new limits.
    if (option.is_set())
        option.set(static_cast<T>(std::max(std::min<int>(option.stored, highest), std::min(lowest, highest))));
}

/// A label variable that the file does not have is dropped: no other would do in its place.
void set_label_range(ShortOption& option, int lowest, const DataFacts& data) {
    if (option.stored < lowest || option.stored > data.variables)
        option.clear();
    set_range(option, lowest, data.variables);
}

/// The ellipse and the confidence band of a linear fit belong to a single pair of variables.
bool is_linear_fit_of_several(const GraphRequest& request) {
    return request.graph() == G::LinearFit && request.plain_count() != 2;
}

OptionMask options_offered(const GraphRequest& request, const DataFacts& data) {
    OptionMask offered = request.entry.options;
    // Can take an option away but not add one: what is missing from the graph's entry stays
    // missing whatever the condition.
    const auto offer_only_if = [&](Option option, bool condition) {
        offered.set(option, offered.has(option) && condition);
    };

    offer_only_if(Option::FirstCategories, request.roles.count(Role::FirstCategory) > 0);
    offer_only_if(Option::SecondCategories, request.roles.count(Role::SecondCategory) > 0);
    offer_only_if(Option::AlphaCategories, data.value_labels);
    offer_only_if(Option::RangeMarks, request.plain_count() <= 1);
    for (const Option option : {Option::Ellipse, Option::EllipseCoefficient, Option::ConfidenceLevel})
        offer_only_if(option, !is_linear_fit_of_several(request));
    return offered;
}

void need_surface(OptionValues& options) {
    if (options.surface_fit == SurfaceFit::Off)
        options.surface_fit = SurfaceFit::Quadratic;
}

/// The settings without which a graph would not be what its name says.
void apply_graph_essentials(GraphNumber graph, OptionValues& options) {
    switch (graph) {
    case G::ContourPlot:
        need_surface(options);
        options.legend = true;
        break;
    case G::BoxPlot:
    case G::BoxWhisker:
    case G::CategorizedBoxPlot:
        options.interval_value.set(1.0f);
        options.box_style = graph == G::BoxPlot ? BoxStyle::Boxes : BoxStyle::Lines;
        break;
    case G::LogarithmicFit:
        if (options.log_base == LogBaseChoice::Off)
            options.log_base = LogBaseChoice::E;
        break;
    // An order of 3 survives here through value_or, but introduce runs later: if the last graph
    // did not offer Order, it clears the 3 and sets the default of 5.
    case G::PolynomialFit: options.order.set(options.order.value_or(default_polynomial_order)); break;
    case G::SpikesPlot: options.deviation_level.set(options.deviation_level.value_or(0.0f)); break;
    case G::Scatterplot4D: options.surface_fit = SurfaceFit::Off; break;
    case G::SurfacePlot4D: options.surface_fit = SurfaceFit::Quadratic; break;
    default: break;
    }
}

/// The options that no graph takes over from another.
void restart_own_options(const GraphRequest& request) {
    OptionValues& options = request.options;
    if (request.offered(Option::Aggregation)) {
        const bool aggregated = request.graph() == G::AggregatedLinePlot;
        options.aggregation.clear();
        if (aggregated)
            options.aggregation.set(2);
        // Writing false for the other graphs matters too, because Checks::aggregation does not
        // accept range marks without aggregation.
        options.range_marks = aggregated && request.variables.size() <= 3;
    }
    if (request.offered(Option::Orientation)) {
        const bool upright = gopt_graph_group_flag(request.entry);
        options.orientation = upright ? OrientationChoice::Vertical : OrientationChoice::Horizontal;
    }
}

void limit_categories(CategoryOption& categories, GraphType type) {
    constexpr int most_panels = 16;
    // A 4D graph takes exactly two categories, other graphs up to 16. Ten therefore stay on a 2D
    // graph and become two equal steps on a 4D one. INTEGER categories are left as they are,
    // whatever their count.
    const bool fits = type == GraphType::Graphs4D ? categories.count == 2 : categories.count <= most_panels;
    if (categories.mode != TextMode::Integer && !fits) {
        categories.mode = TextMode::EqualSteps;
        categories.count = 2;
    }
}

/// The default of an option that the last graph did not offer.
void introduce(Option option, const GraphRequest& request, const DataFacts& data, bool colour_display) {
    OptionValues& options = request.options;
    const GraphNumber graph = request.graph();
    switch (option) {
    case Option::FirstCategories: limit_categories(options.first_categories, request.type()); break;
    case Option::SecondCategories: limit_categories(options.second_categories, request.type()); break;
    case Option::OptimizePoints: options.optimize_points.max = std::min(data.cases, most_optimized_points); break;
    case Option::DataPoints:
        if (graph == G::SurfaceDataPlot || graph == G::SurfaceFunctionPlot || graph == G::SurfacePlot4D) {
            options.data_points = false;
            options.case_labels.clear();
        }
        break;
    case Option::BoxStyle: options.box_style = graph == G::BoxWhisker ? BoxStyle::Lines : BoxStyle::Boxes; break;
    case Option::LinearFit:
        if (graph == G::FrequencyScatterplot) {
            options.linear_fit = true;
            options.confidence_level.set(options.confidence_level.value_or(default_confidence));
        }
        break;
    case Option::SurfaceFit:
        if (graph == G::SurfaceDataPlot)
            need_surface(options);
        break;
    case Option::FittedFunction:
        if (graph == G::SmoothedHistogram)
            options.fitted_function = HistogramFit::Spline;
        break;
    case Option::Order:
        // Cleared first so that an order left from an earlier graph does not come back; on graphs
        // other than PolynomialFit the option starts OFF.
        options.order.clear();
        if (graph == G::PolynomialFit)
            options.order.set(default_polynomial_order);
        break;
    case Option::DisplayFunction:
        options.display_function = request.type() == GraphType::Fitting2D || request.type() == GraphType::Fitting3D;
        break;
    case Option::ConfidenceLevel:
        options.confidence_level.clear();
        if (graph == G::LinearFit)
            options.confidence_level.set(default_confidence);
        break;
    case Option::ContourStyle:
        options.contour_style = colour_display ? ContourChoice::Colours : ContourChoice::Lines;
        break;
    default: break;
    }
}

} // namespace

void reset_options_for_data(OptionValues& options, const DataFacts& data) {
    for (ShortOption* labels : {&options.case_labels, &options.slice_labels}) {
        labels->clear();
        if (data.case_names)
            labels->set(0);
    }
    options.alpha_categories = data.value_labels;
    options.cases_from.set(1);
    options.cases_to.set(data.cases);
    fit_options_to_data(options, data);
}

void fit_options_to_data(OptionValues& options, const DataFacts& data) {
    // Keeps the aggregation range in order for tiny files: one case gives 1 to 1, three cases give
    // 2 to 2, and 100 cases give 2 to 50.
    const int smallest_group = std::min(2, data.cases);
    set_range(options.optimize_points, 2, data.cases);
    set_range(options.cases_from, 1, data.cases);
    set_range(options.cases_to, 1, data.cases);
    set_range(options.aggregation, smallest_group, std::max(smallest_group, data.cases / 2));
    set_label_range(options.case_labels, 0, data);
    // Zero stands for the case names, so it is in the range of the slice labels just when the file
    // has them.
    set_label_range(options.slice_labels, data.case_names ? 0 : 1, data);
}

void set_up_options(GraphRequest& request, const DataFacts& data, const OptionHistory& history) {
    OptionValues& options = request.options;
    fit_options_to_data(options, data);
    // Has to precede restart_own_options and the loop below, which read the offered options from
    // the request.
    request.offered_options = options_offered(request, data);

    if (request.graph() != history.last_graph) {
        apply_graph_essentials(request.graph(), options);
        restart_own_options(request);
        // The comparison uses the full entry of the last graph, not what it finally offered, so an
        // option withheld there for want of a role or of value labels is not introduced again. If
        // no entry is found, every offered option is introduced.
        const GraphEntry* last = find_graph(history.last_graph);
        for (const Option option : request.offered_options.list())
            if (!last || !last->options.has(option))
                introduce(option, request, data, history.colour_display);
    }
    // Stands outside the test for a new graph because the number of variables can change while the
    // graph stays LinearFit. Taking these options off the offered ones leaves their values in
    // place, so they are turned OFF here as well.
    if (is_linear_fit_of_several(request)) {
        options.ellipse = EllipseChoice::Off;
        options.ellipse_coefficient.clear();
        options.confidence_level.clear();
    }
}

} // namespace nuv::grafmenu
