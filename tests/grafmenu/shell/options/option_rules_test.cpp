/*
 * Checks the rules that tie a graph's options to its data and variables: which defaults are set,
 * which options are offered, and which option a failed check points at. set_up() assigns roles,
 * collects the variables and only then sets up the options, since what is offered depends on the
 * variables. The request works on the caller's OptionValues, so a test can change an option after
 * set_up() and check the same request. The later tests set up two graphs in turn on one
 * OptionValues to see what carries over.
 */
#include "grafmenu/shell/menu/roles.hpp"
#include "grafmenu/shell/options/option_checks.hpp"
#include "grafmenu/shell/options/option_defaults.hpp"
#include "grafmenu/shell/options/option_lines.hpp"

#include <gmock/gmock.h>

namespace nuv::grafmenu {
namespace {

using G = GraphNumber;
using Action = Correction::Action;

// Only these facts about the file are needed; no test here reads any data.
constexpr DataFacts iris{.cases = 150, .variables = 5, .value_labels = true};

/// The graph with the default variables of a file that has `variables` of them.
GraphRequest set_up(OptionValues& options, GraphNumber graph, GraphNumber last = G::None, int variables = 5) {
    // The request refers to `options` and does not copy it, so `options` must outlive the request.
    // Later changes are seen by check_options(), which can also write to it.
    GraphRequest request{.entry = *find_graph(graph), .options = options};
    RoleAssignment roles;
    assign_default_roles(roles, role_lines(request.entry, false), variables, largest_list(request.entry));
    gopt_collect_variables(request, roles);
    // `last` tells the set-up whether the same graph is chosen again, which decides if the user's
    // choices stay. None stands for a first graph.
    set_up_options(request, iris, {.last_graph = last});
    return request;
}

OptionValues fresh_options() {
    OptionValues options;
    reset_options_for_data(options, iris);
    return options;
}

TEST(OptionRules, DefaultsPassTheChecksUnlessTheGraphNeedsAFormulaOrAFit) {
    // Relies on the graph numbers running without a gap from the first to the last, since the
    // result of find_graph() is used unchecked.
    for (int number = static_cast<int>(G::BasicHistogram); number <= static_cast<int>(G::PieChart); ++number) {
        const GraphEntry& entry = *find_graph(static_cast<G>(number));
        // Left empty, it means that the check finds nothing to correct.
        std::optional<Correction> expected;
        if (entry.graph == G::FunctionPlot || entry.graph == G::FunctionPlot3D || entry.graph == G::SurfaceFunctionPlot)
            expected = {Option::CustomFunction};
        if (entry.graph == G::MultiFunctionFit)
            expected = {Option::LinearFit};
        // Fresh options for every graph, so that no graph is judged by what the one before it
        // left.
        OptionValues options = fresh_options();
        EXPECT_EQ(check_options(set_up(options, entry.graph)), expected) << entry.name;
    }
}

TEST(OptionRules, AFailedCheckPointsAtItsOption) {
    const auto steps = [](int count) { return CategoryOption(TextMode::EqualSteps, static_cast<u8>(count)); };
    using V = OptionValues;
    // Each row spoils the options after set-up and names the option the user is sent back to. With
    // 18 by 18 = 324 box plot panels, 600 cells leave room for one X category, and the check
    // blames the first categories. 15 by 15 by 15 = 3375 cells is over 3000, but fewer X
    // categories would fit, so it blames those. The function plot is given text mode to get past
    // the missing formula to its Y range.
    const struct {
        GraphNumber graph;
        std::function<void(V&)> change;
        Correction expected;
    } cases[] = {
        {G::Histogram3D, [&](V& v) { v.y_categories = steps(25); }, {Option::YCategories}},
        {G::Histogram3D,
         [&](V& v) {
             v.y_categories = {TextMode::Off, 25};
         },
         {Option::YCategories}},
        {G::Histogram3D,
         [&](V& v) {
             v.y_categories = {TextMode::NoRule, 0};
         },
         {Option::YCategories}},
        {G::CategorizedBoxPlot,
         [&](V& v) { v.first_categories = v.second_categories = steps(18); },
         {Option::FirstCategories, Action::TooManyCategories}},
        {G::CategorizedHistogram,
         [&](V& v) { v.first_categories = v.second_categories = v.x_categories = steps(15); },
         {Option::XCategories, Action::TooManyCategories}},
        {G::LineChart, [](V& v) { v.cases_from.set(9), v.cases_to.set(8); }, {Option::CasesFrom}},
        {G::LineChart, [](V& v) { v.cases_to.clear(); }, {Option::CasesTo}},
        {G::LinePlot, [](V& v) { v.range_marks = true; }, {Option::RangeMarks}},
        {G::AggregatedLinePlot, [](V& v) { v.aggregation.clear(); }, {Option::RangeMarks}},
        {G::LinePlot, [](V& v) { v.aggregation.set(5), v.case_labels.set(1); }, {Option::CaseLabels, Action::Select}},
        {G::Scatterplot, [](V& v) { v.ellipse = EllipseChoice::Range; }, {Option::EllipseCoefficient}},
        {G::Scatterplot, [](V& v) { v.curve_fit = CurveFit::Polynomial; }, {Option::Order}},
        {G::Scatterplot, [](V& v) { v.curve_fit = CurveFit::Logarithmic; }, {Option::LogBase}},
        {G::Scatterplot, [](V& v) { v.optimize_points.set(20); }, {Option::Stiffness, Action::Select}},
        {G::Scatterplot, [](V& v) { v.display_function = true; }, {Option::DisplayFunction}},
        {G::Scatterplot, [](V& v) { v.confidence_level.set(0.9f); }, {Option::ConfidenceLevel, Action::Select}},
        {G::BoxPlot, [](V& v) { v.outliers_level.set(0.5f); }, {Option::OutliersLevel}},
        {G::ContourPlot, [](V& v) { v.surface_fit = SurfaceFit::Off; }, {Option::SurfaceFit}},
        {G::FunctionPlot, [](V& v) { v.custom_function.mode = TextMode::Text, v.min_y.set(100); }, {Option::MaxY}},
    };
    for (const auto& c : cases) {
        OptionValues options = fresh_options();
        const GraphRequest request = set_up(options, c.graph);
        // Must follow set_up(), which puts defaults in place for a new graph and could undo the
        // change.
        c.change(options);
        EXPECT_EQ(check_options(request), c.expected) << "case " << &c - cases;
    }
}

TEST(OptionRules, ACategoryOptionIsCheckedByItsCountWhateverItsMode) {
    // 24 passes in all four modes, while the table above has 25 refused even with the mode off.
    for (const TextMode mode : {TextMode::Off, TextMode::NoRule, TextMode::EqualSteps, TextMode::Text}) {
        OptionValues options = fresh_options();
        const GraphRequest request = set_up(options, G::Histogram3D);
        options.x_categories = options.y_categories = {mode, 24};
        EXPECT_EQ(check_options(request), std::nullopt) << static_cast<int>(mode);
    }
}

TEST(OptionRules, TooManyCellsCutTheCountOfXCategoriesButNotTheirMode) {
    // The cell limit is 3000, or 600 for box plots, since the largest free block holds 25600 paragraphs.
    const struct {
        GraphNumber graph;
        // The cells are panel_side * panel_side * x_count. 15 * 15 * 15 = 3375 is over 3000, so
        // the count is cut to 3000 / 225 = 13. For box plots, 17 * 17 * 3 = 867 is over 600, and
        // 600 / 289 gives 2.
        int panel_side, x_count, cut_count;
    } cases[] = {
        {G::CategorizedHistogram, 15, 15, 3000 / (15 * 15)},
        {G::CategorizedHistogram, 10, 31, 30},
        {G::CategorizedBoxPlot, 17, 3, 600 / (17 * 17)},
        {G::CategorizedBoxPlot, 10, 7, 6},
    };
    for (const auto& c : cases) {
        OptionValues options = fresh_options();
        const GraphRequest request = set_up(options, c.graph);
        options.first_categories = options.second_categories = {TextMode::EqualSteps, static_cast<u8>(c.panel_side)};
        options.x_categories = {TextMode::Text, static_cast<u8>(c.x_count)};
        const Correction expected{Option::XCategories, Action::TooManyCategories};
        // The check does more than report: it lowers the count in `options`, which the next two
        // lines look at.
        EXPECT_EQ(check_options(request), expected) << "case " << &c - cases;
        EXPECT_EQ(options.x_categories.count, c.cut_count) << "case " << &c - cases;
        EXPECT_EQ(options.x_categories.mode, TextMode::Text);

        // The cut count must pass a second check, or the user would be sent back again. 10 * 10 *
        // 30 is exactly 3000, so the limit itself is allowed.
        options.x_categories.count = static_cast<u8>(c.cut_count);
        EXPECT_EQ(check_options(request), std::nullopt) << "case " << &c - cases;
    }
}

TEST(OptionRules, AnOptionOfAnotherGraphDoesNotStandInTheWay) {
    OptionValues options = fresh_options();
    // The request is dropped; the call is made for what it leaves in `options`.
    set_up(options, G::AggregatedLinePlot);
    const GraphRequest scatterplot = set_up(options, G::Scatterplot, G::AggregatedLinePlot);
    // Case labels clash with aggregation in a line plot, as the table above shows. The scatterplot
    // must not be held to that rule because of the graph before it.
    options.case_labels.set(5);
    EXPECT_EQ(check_options(scatterplot), std::nullopt);
}

TEST(OptionRules, TheSameGraphKeepsWhatTheUserChose) {
    OptionValues options = fresh_options();
    options.orientation = OrientationChoice::Horizontal;
    set_up(options, G::Histogram, G::Histogram);
    EXPECT_EQ(options.orientation.get(), OrientationChoice::Horizontal);
    // Another graph than the last one, so the orientation goes back to its default.
    set_up(options, G::HangingBars, G::Histogram);
    EXPECT_EQ(options.orientation.get(), OrientationChoice::Vertical);
}

TEST(OptionRules, WhatIsOfferedDependsOnTheVariables) {
    OptionValues options = fresh_options();
    EXPECT_TRUE(set_up(options, G::MultipleLinePlot, G::None, 1).offered(Option::RangeMarks));
    EXPECT_FALSE(set_up(options, G::MultipleLinePlot, G::None, 2).offered(Option::RangeMarks));

    EXPECT_TRUE(set_up(options, G::LinearFit, G::None, 1).offered(Option::ConfidenceLevel));
    EXPECT_EQ(options.confidence_level.value(), 0.95f);
    // The same graph as before, yet with three variables the level is no longer offered, and its
    // default of 0.95 is cleared instead of staying behind unseen.
    EXPECT_FALSE(set_up(options, G::LinearFit, G::LinearFit, 3).offered(Option::ConfidenceLevel));
    EXPECT_FALSE(options.confidence_level.is_set());

    options.custom_function.mode = TextMode::Text;
    // Nine variables are still accepted alongside a custom function; ten are one too many.
    EXPECT_FALSE(too_many_for_custom_function(set_up(options, G::LinearFit, G::None, 9)));
    EXPECT_TRUE(too_many_for_custom_function(set_up(options, G::LinearFit, G::None, 10)));
}

TEST(OptionRules, ValuesFromALargerFileAreBroughtInside) {
    OptionValues options = fresh_options();
    options.case_labels.set(5);
    options.aggregation.set(70);
    // The aggregation of 70 is lowered to 5 for 11 cases, but the case labels are cleared, not
    // replaced by a smaller number.
    fit_options_to_data(options, {.cases = 11, .variables = 2});
    EXPECT_EQ(options.cases_to.value(), 11);
    EXPECT_EQ(options.aggregation.value(), 5);
    EXPECT_FALSE(options.case_labels.is_set());
}

TEST(OptionLines, AnItemWhoseLetterIsTakenGetsAFreeOne) {
    // The second item loses t to the first and cannot have s, which the third item keeps, so it
    // takes a, the next letter of its word. For the last item s, a and t are all gone; it gets z
    // from outside the word, and no letter is left as a capital.
    EXPECT_THAT(
        with_unique_hot_letters({"t - display cases To:", "t - sTandardize:", "s - Select points:", "s - Sat:"}),
        testing::ElementsAre("t - display cases To:", "a - stAndardize:", "s - Select points:", "z - sat:"));
}

} // namespace
} // namespace nuv::grafmenu
