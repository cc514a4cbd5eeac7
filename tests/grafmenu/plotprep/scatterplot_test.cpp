/*
 * Prepares scatterplots, fits, Voronoi plots and panel graphs from sample or made files and checks
 * the finished record, not a drawn picture. A test opens a file, sets options, selection or
 * weight, and then calls `prepare`; the slots of the record are read back through `plot`, `points`
 * and `codes`. A selection is compiled against the open file, so `select` has to follow the call
 * that opens it. Options, selection and weight stay in the fixture between the `prepare` calls of
 * one test, so later steps build on earlier ones. The large files show how points are sampled,
 * averaged or cut to fit a fixed arena.
 */
#include "common/graph/cases.hpp"
#include "grafmenu/plotprep/statistics/moments.hpp"
#include "tests/grafmenu/plotprep/prep_fixture.hpp"

namespace nuv::grafmenu {
namespace {

using Span = std::array<float, 3>;

// Refits a least-squares line from the stored points, each with the same weight. This shows
// whether the points that a graph keeps still carry the slope of the whole file.
RegressionLine fitted_line(std::span<const PointXY> points) {
    PairMoments moments;
    for (const PointXY& point : points)
        moments.add_weighted(point.x, point.y);
    return regression_from_moments(moments);
}

/// Spread evenly over 0..1 without a pattern that matters here.
double noise(int i) {
    // The fractional part of a multiple of an irrational number fills 0..1 evenly and gives the
    // same values on each run: 0 for i = 0, then about 0.414, 0.828 and 0.243.
    return std::fmod(i * std::numbers::sqrt2, 1.0);
}

class Scatterplot : public PrepFixture {
protected:
    // Variables are numbered from 1, so these are A and B of a made file, and `v1` and `v2` in a
    // condition.
    const Roles xy{{Role::X, {1}}, {Role::Y, {2}}};
};

TEST_F(Scatterplot, ALinearFitHandsOverThePointsAFormulaLineAndTheBands) {
    use_sample("anscombe");
    options.display_function = true;
    options.confidence_level.set(0.95f);
    ASSERT_TRUE(prepare(GraphNumber::LinearFit, {{Role::X, {1}}, {Role::YList, {2}}}));

    EXPECT_EQ(plot(0).fit.type, FitType::Linear);
    EXPECT_EQ(plot(1).type, PlotType2D::None);
    EXPECT_NEAR(fitted_line(points(0)).slope, 0.500091, 1e-5);
    // 2.201 is Student's t at 0.975 for 11 degrees of freedom: a level of 0.95 leaves 0.025 in
    // each tail.
    EXPECT_NEAR(plot(0).band_factor, 2.201, 0.001);
    // The formula mark takes the first heading line and the second stays empty. Items 5 and 7 are
    // the names of the X and Y variables.
    EXPECT_EQ(title_text(0) + "|" + title_text(1) + "|" + title_text(5) + "|" + title_text(7), "@df||X1|Y1");
    // X1 runs from 4 to 14, and the axis goes one step of 2 beyond either end.
    EXPECT_EQ(scale(AxisId::LowerX), (Span{2, 16, 2}));
    EXPECT_EQ(scale(AxisId::RightY), scale(AxisId::LeftY));
    // The test itself never sets `curve_fit`. Preparing this graph writes the fit back into the
    // fixture's options, where a later `prepare` would find it.
    EXPECT_EQ(options.curve_fit, CurveFit::Linear);
}

TEST_F(Scatterplot, SeveralFitsRepeatThePointsWithoutMarkersAndTheFormulaComesLast) {
    use_sample("cars");
    options.linear_fit = options.spline_fit = true;
    options.custom_function.mode = TextMode::Text;
    options.custom_function.set_text("40-6*x");
    options.optimize_points.set(300);
    ASSERT_TRUE(prepare(GraphNumber::MultiFunctionFit, xy));

    // Fit names are padded with blanks to ten characters, so a comparison has to include the
    // blanks.
    EXPECT_EQ(plot(0).name.view(), "Linear    ");
    EXPECT_EQ(plot(1).name.view(), "Spline    ");
    // A series carries one fit, so the second fit gets its own copy of the 32 points. The copy has
    // its markers turned off, or the same points would be drawn twice.
    EXPECT_EQ(points(1).size(), 32u);
    EXPECT_EQ(plot(0).marker.type, MarkerType::Unset);
    EXPECT_EQ(plot(1).marker.type, MarkerType::None);
    EXPECT_EQ(plot(1).fit.line.colour, 5);
    // The formula goes in the slot after the two fits.
    EXPECT_EQ(plot(2).fit.type, FitType::Custom);
    EXPECT_EQ(deref(plot(2).fit.function).view(), "40-6*x");
    EXPECT_EQ(record.fit_points, 300);
}

TEST_F(Scatterplot, DoubleYScalesAndNamesEachSide) {
    use_sample("cars");
    options.curve_fit = CurveFit::Spline;
    ASSERT_TRUE(
        prepare(GraphNumber::DoubleYScatterplot, {{Role::X, {1}}, {Role::LeftList, {2}}, {Role::RightList, {3, 4}}}));
    // Slots run through the left list and then the right one: slot 0 is variable 2, slots 1 and 2
    // are variables 3 and 4. The suffix of the name tells the side.
    EXPECT_EQ(plot(0).name.view(), "MPG /L");
    EXPECT_EQ(plot(2).name.view(), "DISPLACE/R");
    EXPECT_EQ(plot(1).side, YSide::Right);
    EXPECT_EQ(plot(2).fit.type, FitType::Spline);
    EXPECT_EQ(scale(AxisId::LeftY), (Span{5, 40, 5}));
    EXPECT_EQ(scale(AxisId::RightY), (Span{0, 500, 100}));
    EXPECT_EQ(general().axes[AxisId::RightY].values_mode, ValuesMode::Numeric);
    // One fit name stands for all three series.
    EXPECT_EQ(title_text(0), "Spline fit");
}

TEST_F(Scatterplot, TheFormulaGoesWithEveryVariableAndEachFitKeepsALineForItsFormula) {
    use_rows({{1, 2, 3, 4}, {2, 3, 5, 4}});
    options.custom_function = TextOption(TextMode::Text);
    options.custom_function.set_text("y=x");
    options.display_function = true;
    const Roles three{{Role::X, {1}}, {Role::YList, {2, 3, 4}}};
    ASSERT_TRUE(prepare(GraphNumber::MultipleScatterplot, three));
    // Without a curve fit, the one formula is repeated in the slot of each Y variable.
    for (const int slot : {0, 1, 2})
        EXPECT_EQ(plot(slot).fit.type, FitType::Custom) << slot;
    EXPECT_EQ(title_text(0), "@df");
    EXPECT_EQ(title_text(1), "") << "no fit: max(0, 0) formulas and the user's own";

    options.custom_function = {};
    options.curve_fit = CurveFit::Linear;
    ASSERT_TRUE(prepare(GraphNumber::MultipleScatterplot, three));
    EXPECT_EQ(title_text(2), "@df") << "one fit over three variables: max(3, 1)";
    EXPECT_EQ(title_text(3), "");
}

TEST_F(Scatterplot, AVoronoiPlotKeepsCasesThatLackValues) {
    // A missing value takes the values before it with it, and only a case without any value is left out.
    use_rows({{1, 2}, {missing, 3}, {2, missing}, {missing, missing}, {3, 4}});
    ASSERT_TRUE(prepare(GraphNumber::Voronoi, {{Role::X, {1}}, {Role::Y, {2}}}));
    // Of the five cases, four stay: (1, 2), (missing, 3), (missing, missing) and (3, 4).
    const std::vector<PointXY> kept = points(0);
    ASSERT_EQ(plot(0).created_count, 4);
    EXPECT_TRUE(is_missing_value(kept[1].x));
    // X comes first, so its missing value has nothing before it to blank, and Y keeps its 3.
    EXPECT_EQ(kept[1].y, 3);
    // This was {2, missing}: the missing Y blanks the X of 2 as well, yet the case counts as
    // having a value and keeps its place.
    EXPECT_TRUE(is_missing_value(kept[2].x) && is_missing_value(kept[2].y));
    EXPECT_EQ(kept[3].x, 3);
}

TEST_F(Scatterplot, TheFunctionPlotTakesItsLimitsFromTheOptions) {
    // The only case holds no value and the request names no variables, since a function plot draws
    // from its formula and limits alone.
    use_rows({{missing}});
    select("v1>0");
    options.min_x.set(-3);
    options.max_x.set(3.5f);
    ASSERT_TRUE(prepare(GraphNumber::FunctionPlot, {}));
    // The limits are used as given, without rounding to the step: 3.5 is no whole number of steps
    // from -3.
    EXPECT_EQ(scale(AxisId::LowerX), (Span{-3, 3.5f, 1}));
    EXPECT_EQ(plot(0).fit.type, FitType::Custom);
    EXPECT_EQ(title_text(0), "Custom Function");
}

TEST_F(Scatterplot, ACaseNeedsItsXAndOneY) {
    const double infinity = std::numeric_limits<double>::infinity();
    // The second case goes for want of X, although both Y values are there. The fourth goes
    // because neither a NaN nor an infinity counts as a Y value. Cases 1, 3 and 5 remain.
    use_rows({{1, 10, 20}, {missing, 99, 99}, {2, missing, 21}, {3, std::nan(""), infinity}, {4, 12, missing}});
    ASSERT_TRUE(prepare(GraphNumber::MultipleScatterplot, {{Role::X, {1}}, {Role::YList, {2, 3}}}));
    ASSERT_EQ(points(0).size(), 3u);
    // Both series hold the same cases at the same index, so a Y that is missing in one series
    // leaves a gap there, while the other has its 21.
    EXPECT_TRUE(point_is_missing(points(0)[1]));
    EXPECT_EQ(points(1)[1].y, 21);
    // The axis covers 10 to 21, the Y values of the cases that were kept; the 99s of the dropped
    // case would have stretched it.
    EXPECT_EQ(scale(AxisId::LeftY), (Span{8, 22, 2}));
}

TEST_F(Scatterplot, OptionsLeftOverFromOtherGraphsAreIgnored) {
    use_sample("cars");
    options.deviation_level.set(20);
    options.curve_fit = CurveFit::Linear;
    options.data_points = false;
    ASSERT_TRUE(prepare(GraphNumber::Voronoi, xy));
    EXPECT_EQ(plot(0).fit.type, FitType::Off);
    EXPECT_EQ(plot(0).level, 0);
    EXPECT_EQ(plot(0).marker.type, MarkerType::Unset);

    // The same options now take effect: the deviation level turns the series into bars. The
    // Voronoi plot passed over them without resetting them.
    ASSERT_TRUE(prepare(GraphNumber::Scatterplot, xy));
    EXPECT_EQ(plot(0).type, PlotType2D::BarDev);
}

TEST_F(Scatterplot, ASelectionFiltersUnlessItMarksAndIsTitledEitherWay) {
    use_sample("cars");
    select("v2>30");
    // Zero asks for the name of the case in place of a variable's value. A file without names
    // gives its number, such as "#3".
    options.case_labels.set(0);
    GraphRequest headed = request(GraphNumber::Scatterplot, xy);
    headed.graph_header = "Thrifty cars";
    ASSERT_TRUE(prepare(headed));
    EXPECT_EQ(points(0).size(), 4u);
    EXPECT_EQ(case_label_text(record.g2d, 0), "Fiat 128");
    EXPECT_EQ(title_text(0) + "|" + title_text(1), "Thrifty cars|INCLUDED IF v2>30");

    // From here the same condition marks cases: all 32 points stay, and those above 30 are
    // flagged. The new request has no header, so the condition moves up to the first line.
    options.select_points.mode = TextMode::Text;
    ASSERT_TRUE(prepare(GraphNumber::Scatterplot, xy));
    ASSERT_EQ(points(0).size(), 32u);
    // Marks go by the index of the point, which lines up with the stored points.
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(case_marked(record.g2d.marked_cases, i), points(0)[i].y > 30);
    EXPECT_EQ(title_text(0), "INCLUDED IF v2>30");

    options.selection_title = 255;
    ASSERT_TRUE(prepare(GraphNumber::Scatterplot, xy));
    EXPECT_EQ(title_text(0), "");
}

TEST_F(Scatterplot, ValueLabelsReplaceTheNumbersOfAnAxis) {
    use_sample("iris");
    options.alpha_categories = true;
    ASSERT_TRUE(prepare(GraphNumber::Scatterplot, {{Role::X, {5}}, {Role::Y, {3}}}));
    EXPECT_EQ(deref(general().scale_tables[AxisId::LowerX]).labels[0].view(), "SETOSA");
    // The codes run from 1 to 3, and the axis leaves one step free on either side.
    EXPECT_EQ(scale(AxisId::LowerX), (Span{0, 4, 1}));
    // Variable 3 has no value labels, so its axis keeps numbers and gets no table.
    EXPECT_FALSE(general().scale_tables[AxisId::LeftY]);
    EXPECT_EQ(general().axes[AxisId::LowerX].major_size, style_unset) << "the style decides the ticks";
}

TEST_F(Scatterplot, TheEllipseFollowsTheWeightsAndNeedsAnArea) {
    options.ellipse = EllipseChoice::Confidence;
    options.ellipse_coefficient.set(0.95f);
    data.weight = {.on = true, .variable = 3};
    // The weights add up to 8 around a mean of (0, 0). The X variance is (4 + 4) / 8 = 1 and the Y
    // variance is (3 + 3) / 8 = 0.75. The last two cases, with a zero and a missing weight, are
    // left out altogether; otherwise they would pull the centre far away.
    use_rows({{-2, 0, 1}, {2, 0, 1}, {0, -1, 3}, {0, 1, 3}, {50, 50, 0}, {60, 60, missing}});
    ASSERT_TRUE(prepare(GraphNumber::Scatterplot, xy));
    ASSERT_TRUE(plot(0).ellipse_on);
    EXPECT_EQ(points(0).size(), 4u);
    // 1.96234 is Student's t at 0.975 for 1000 degrees of freedom. Each coefficient is one over t
    // squared times the variance of its axis.
    EXPECT_NEAR(plot(0).ellipse.a, 1 / (1.96234 * 1.96234), 1e-4);
    EXPECT_NEAR(plot(0).ellipse.c, 1 / (1.96234 * 1.96234 * 0.75), 1e-4);

    // These points lie exactly on y = 3x, so the ellipse would have no area. The graph still
    // succeeds, just without it. The weight variable is still in force, now with ones.
    use_rows({{1, 3, 1}, {2, 6, 1}, {7, 21, 1}});
    ASSERT_TRUE(prepare(GraphNumber::Scatterplot, xy));
    EXPECT_FALSE(plot(0).ellipse_on);
}

TEST_F(Scatterplot, SeveralSeriesShareOneEllipse) {
    use_sample("cars");
    options.ellipse = EllipseChoice::Confidence;
    options.ellipse_coefficient.set(0.95f);
    options.linear_fit = options.spline_fit = true;
    for (const auto& [graph, roles] : {std::pair(GraphNumber::LinearFit, Roles{{Role::X, {1}}, {Role::YList, {2, 3}}}),
                                       std::pair(GraphNumber::MultiFunctionFit, xy)}) {
        ASSERT_TRUE(prepare(graph, roles));
        std::vector<int> with_ellipse;
        for (int slot = 0; slot < max_plots; ++slot)
            if (const PlotRecord2D* series = try_deref(record.g2d.plot_records[slot]); series && series->ellipse_on)
                with_ellipse.push_back(slot);
        // This shows that a second series is really there; without it, an ellipse in slot 0 alone
        // would prove nothing.
        EXPECT_EQ(plot(1).fit.type, graph == GraphNumber::LinearFit ? FitType::Linear : FitType::Spline);
        EXPECT_EQ(with_ellipse, std::vector{0});
    }
}

TEST_F(Scatterplot, PanelsRunByColumnWithTheRowsBackwards) {
    // V1 picks the column and V2 the row. The limits 0, 1.5 and 4 make two ranges that exclude
    // their lower end, so the case with V2 = 0 falls in neither. The last case is dropped for its
    // missing V1.
    use_rows({{2, 1, 10, 0}, {1, 1, 11, 0}, {1, 4, 12, 0}, {2, 0, 13, 0}, {1, 1, 14, 0}, {missing, 1, 15, 0}});
    options.second_categories.mode = TextMode::Text;
    options.second_categories.set_text("0 1.5 4");
    options.case_labels.set(0);
    ASSERT_TRUE(prepare(GraphNumber::CategorizedScatterplot,
                        {{Role::FirstCategory, {1}}, {Role::SecondCategory, {2}}, {Role::X, {3}}, {Role::Y, {4}}}));

    std::vector<std::array<float, 2>> x_and_code;
    for (std::size_t i = 0; i < points(0).size(); ++i)
        x_and_code.push_back({points(0)[i].x, codes(0)[i].y});
    // The code is 256 * row + column. V2 = 4 lies in the upper range, which is row 0, so X = 12
    // has code 0; X = 10 has V1 = 2 in the lower range, hence 256 + 1 = 257. Points are regrouped
    // by panel, and 11 and 14, which share one, keep their file order.
    EXPECT_EQ(x_and_code, (std::vector<std::array<float, 2>>{{12, 0}, {11, 256}, {14, 256}, {10, 257}}));
    // Labels move with their points: the first point stored is the third case of the file.
    EXPECT_EQ(case_label_text(record.g2d, 0), "#3");
    EXPECT_EQ(record.g2d.mode, Graph2DMode::CategorizedByTwo);
    EXPECT_EQ(deref(plot(0).x_categories).names[1].view(), "v1=2");
    EXPECT_EQ(deref(plot(0).y_categories).names[0].view(), "v2\xEE<1.5;4>");
    // In panel graphs item 4 names X and item 3 names Y.
    EXPECT_EQ(title_text(4) + title_text(3), "CD");
}

TEST_F(Scatterplot, AVoronoiPlotIsCutWithoutATitle) {
    for (const int cases : {200, 201}) {
        use_cases(cases, [](int i) { return Row{1.0 * i, noise(i)}; });
        ASSERT_TRUE(prepare(GraphNumber::Voronoi, xy));
        // 200 cases fit exactly, and the 201st is dropped without a note in the title.
        EXPECT_EQ(points(0).size(), 200u);
        EXPECT_EQ(title_text(0), "");
    }
}

TEST_F(Scatterplot, EveryCountNearTheBudgetFitsTheArena) {
    use_cases(6300, [](int i) { return Row{1.0 * i, noise(i), 1.0 * (i % 3)}; });
    select("v2>0.5");
    // This has to be set before `request`, which works out there whether cases are to be marked.
    options.select_points.mode = options.custom_function.mode = TextMode::Text;
    options.curve_fit = CurveFit::Linear;
    const Roles panels{{Role::FirstCategory, {3}}, {Role::X, {1}}, {Role::Y, {2}}};
    // The arena has a fixed size, so the sweep walks case counts in steps of 4, with marks, a fit
    // and a formula all taking room. The panel graph adds a category code for each point.
    for (int cases = 6000; cases <= 6300; cases += 4) {
        GraphRequest plain = request(GraphNumber::Scatterplot, xy);
        plain.last_case = cases;
        ASSERT_TRUE(prepare(plain));
        EXPECT_EQ(title_text(1), "");
        EXPECT_GE(points(0).size(), 6000u);

        GraphRequest categorized = request(GraphNumber::CategorizedScatterplot, panels);
        categorized.last_case = cases;
        ASSERT_TRUE(prepare(categorized));
    }
}

TEST_F(Scatterplot, AFitOverAMillionCasesGetsRealCasesWithTheTrueSlope) {
    // A dense line and a thin, level haze, which would outweigh it among the cells of a grid.
    use_cases(1'000'000, [](int i) { return Row{i / 1e4, i % 25 == 0 ? 100 * noise(i) : i / 1e4}; });
    ASSERT_TRUE(prepare(GraphNumber::LinearFit, {{Role::X, {1}}, {Role::YList, {2}}}));
    // 24 of 25 cases lie on y = x and the rest are level, so the slope is 24/25 * 1 + 1/25 * 0 =
    // 0.96. Means of grid cells would count a sparse cell like a crowded one and flatten it.
    EXPECT_NEAR(fitted_line(points(0)).slope, 0.96, 0.01);
    EXPECT_EQ(title_text(0), "Linear fit");
    EXPECT_EQ(title_text(1), "");
}

TEST_F(Scatterplot, ARareCategoryKeepsItsCasesInASample) {
    use_cases(50'000, [](int i) { return Row{i % 5000 == 7 ? 2.0 : 1.0, 1.0 * i, noise(i)}; });
    options.curve_fit = CurveFit::Linear;
    ASSERT_TRUE(
        prepare(GraphNumber::CategorizedScatterplot, {{Role::FirstCategory, {1}}, {Role::X, {2}}, {Role::Y, {3}}}));
    // Code 1 is the second category. Its cases are 7, 5007, ... 45007, ten in all, and none may be
    // lost to the sampling.
    EXPECT_EQ(std::ranges::count_if(codes(0), [](PointXY code) { return code.y == 1; }), 10);
}

TEST_F(Scatterplot, MeanPointsKeepAStrayCaseAndDropLabelsAndMarks) {
    // The first 20,000 cases fall on a 10 by 10 grid, 200 on each spot, and the last one lies far
    // off.
    use_cases(20'001, [](int i) { return i == 20'000 ? Row{99, 99} : Row{1.0 * (i % 10), 1.0 * (i / 10 % 10)}; });
    select("v1<5");
    options.select_points.mode = TextMode::Text;
    options.case_labels.set(0);
    ASSERT_TRUE(prepare(GraphNumber::Scatterplot, xy));
    // 100 grid spots and the stray case make 101. The condition only marks here, so spots with V1
    // of 5 and more stay too.
    ASSERT_EQ(points(0).size(), 101u);
    EXPECT_FLOAT_EQ(points(0).back().x, 99);
    EXPECT_EQ(title_text(1), "");
    // A mean point stands for many cases, so it can carry neither the mark nor the label of one.
    EXPECT_EQ(record.g2d.marked_cases.count, 0);
    EXPECT_EQ(plot(0).figures.mode, FiguresMode::None);
}

TEST_F(Scatterplot, APanelsFitNameJoinsATitleLineThatHasRoom) {
    use_cases(90, [](int i) { return Row{1.0 * (i % 2), 1.0 * i, noise(i)}; });
    select("V2>5");
    options.curve_fit = CurveFit::Linear;
    GraphRequest wanted =
        request(GraphNumber::CategorizedScatterplot, {{Role::FirstCategory, {1}}, {Role::X, {2}}, {Role::Y, {3}}});
    wanted.job_header = "Job";
    wanted.graph_header = "Graph";
    ASSERT_TRUE(prepare(wanted));
    EXPECT_EQ(title_text(2), "INCLUDED IF V2>5;  Linear fit");
    EXPECT_EQ(title_text(title::y_category), "C");

    // The heading now has 12 + 62 = 74 characters and would need 87 with the fit name. That does
    // not fit, so the name goes one line up.
    const std::string long_condition = "V2>5" + std::string(50, ' ') + "AND V2>6";
    select(long_condition);
    ASSERT_TRUE(prepare(wanted));
    EXPECT_EQ(title_text(1), "Graph;  Linear fit");
    EXPECT_EQ(title_text(2), "INCLUDED IF " + long_condition);
}

TEST_F(Scatterplot, NoCasesGiveAMessageAndLeaveNoGraph) {
    use_rows({{1, 2, missing}});
    // A graph that succeeds comes first, so that the last check proves the failed one has not left
    // it behind.
    ASSERT_TRUE(prepare(GraphNumber::Scatterplot, xy));
    // The answer has to be queued before the call that shows the box.
    expect_message("NO CASES in this subset");
    EXPECT_FALSE(prepare(GraphNumber::Scatterplot, {{Role::X, {1}}, {Role::Y, {3}}}));
    EXPECT_FALSE(description.finish(record));
}

TEST_F(Scatterplot, ABreakStopsThePassOnlyWhenConfirmed) {
    use_sample("iris");
    for (const bool confirmed : {false, true}) {
        // Both keys are queued before the pass starts: the break, then the answer to its question.
        // Declining lets the graph finish, and either way the progress text must be gone from the
        // screen.
        machine.burst("Ctrl+C");
        machine.keys(confirmed ? "y" : "n");
        EXPECT_EQ(prepare(GraphNumber::Scatterplot, xy), !confirmed);
        EXPECT_FALSE(machine.shows("Processing the data"));
    }
}

} // namespace
} // namespace nuv::grafmenu
