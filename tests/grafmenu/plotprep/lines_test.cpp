/*
 * Prepares line plots, sequential charts and a few other graphs, and checks the points, scales,
 * titles and settings that result. A test loads cases, sets a condition and options, calls prepare
 * and reads the prepared plots back by slot. Data, options and condition stay in force between the
 * prepare calls of one test, so later checks build on earlier ones and their order matters.
 */
#include "tests/grafmenu/plotprep/prep_fixture.hpp"

namespace nuv::grafmenu {
namespace {

using enum GraphNumber;
using Values = std::vector<float>;

/// Stands for a missing value in what is expected.
constexpr float gap = -1;

class Lines : public PrepFixture {
protected:
    Values xs(int slot) const { return coordinates(slot, &PointXY::x); }
    Values ys(int slot) const { return coordinates(slot, &PointXY::y); }

private:
    // Writes gap where a value is missing. As gap is -1, a real -1 in the data would look the same
    // in the result.
    Values coordinates(int slot, le::f32 PointXY::*coordinate) const {
        Values values;
        for (const PointXY& point : points(slot))
            values.push_back(is_missing_value(point.*coordinate) ? gap : (point.*coordinate).get());
        // Cutting at used_count makes the comparisons check the number of points in use as well.
        // With fewer points than that, resize would append zeros.
        values.resize(plot(slot).used_count);
        return values;
    }
};

TEST_F(Lines, AMissingValueKeepsItsPlaceAndAnExcludedCaseDoesNot) {
    use_rows({{1, 1}, {2, 1}, {missing, 1}, {4, 0}, {5, 1}});
    select("V2=1");
    GraphRequest wanted = request(LinePlot, {{Role::X, {1}}});
    wanted.first_case = 2;
    ASSERT_TRUE(prepare(wanted));
    // Case 3 is missing but keeps place 3. Case 4 fails V2=1 and takes no place, so case 5 moves
    // up to 4. The axis runs from 2 - 1 = 1 to 4 + 1 = 5.
    EXPECT_EQ(xs(0), (Values{2, 3, 4}));
    EXPECT_EQ(ys(0), (Values{2, gap, 5}));
    EXPECT_EQ(scale(AxisId::LowerX), (std::array<float, 3>{1, 5, 1}));
    EXPECT_EQ(title_text(0), "INCLUDED IF V2=1");
}

TEST_F(Lines, AnAxisOfSeveralVariablesTakesTheValueLabelsOfTheFirst) {
    // Variable 5 has value labels and variable 4 has none, so swapping them in the list shows
    // which one decides. With two value axes, the left and right lists decide separately.
    use_sample("iris");
    options.alpha_categories = true;
    options.orientation = OrientationChoice::Horizontal;
    const auto values_mode = [&](AxisId axis) { return general().axes[axis].values_mode; };
    ASSERT_TRUE(prepare(MultipleLinePlot, {{Role::XList, {5, 4}}}));
    EXPECT_EQ(values_mode(AxisId::LeftY), ValuesMode::Text);
    ASSERT_TRUE(prepare(MultipleLinePlot, {{Role::XList, {4, 5}}}));
    EXPECT_NE(values_mode(AxisId::LeftY), ValuesMode::Text) << "the widths of the petals have no labels";
    ASSERT_TRUE(prepare(DoubleYLinePlot, {{Role::LeftList, {5}}, {Role::RightList, {4}}}));
    EXPECT_EQ(values_mode(AxisId::LeftY), ValuesMode::Text);
    EXPECT_EQ(values_mode(AxisId::RightY), ValuesMode::Numeric);

    ASSERT_TRUE(prepare(MultipleScatterplot, {{Role::X, {1}}, {Role::YList, {5, 4}}}));
    EXPECT_EQ(values_mode(AxisId::LeftY), ValuesMode::Text);
}

TEST_F(Lines, TheTimePlotRunsUpwards) {
    use_rows({{7}, {9}});
    ASSERT_TRUE(prepare(VerticalTime, {{Role::X, {1}}}));
    EXPECT_TRUE(record.horizontal);
    EXPECT_EQ(xs(0), (Values{7, 9}));
    EXPECT_EQ(title_text(title::left_y_axis), "CASE");
    EXPECT_EQ(title_text(title::x_axis), "A");
}

TEST_F(Lines, GroupsGivePlainMeansAndRangesAndTheMeansGetTheFit) {
    // In groups of 2, the first holds 1 and 5: the plain mean is 3, where weights 3 and 1 would
    // give 2. The 100 has weight 0 and does not count, so the second group is a gap. The third has
    // only 8, which is lowest, mean and highest at once.
    use_rows({{1, 3}, {5, 1}, {100, 0}, {missing, 1}, {missing, 1}, {8, 2}});
    data.weight.on = true;
    data.weight.variable = 2;
    options.aggregation.set(2);
    options.range_marks = true;
    options.curve_fit = CurveFit::Linear;
    ASSERT_TRUE(prepare(AggregatedLinePlot, {{Role::X, {1}}}));
    EXPECT_EQ(xs(1), (Values{2, 4, 6}));
    EXPECT_EQ(ys(0), (Values{1, gap, 8}));
    EXPECT_EQ(ys(1), (Values{3, gap, 8}));
    EXPECT_EQ(ys(2), (Values{5, gap, 8}));
    // Slots 0, 1 and 2 hold the lowest values, the means and the highest. The partner ties the two
    // ends of the range together.
    EXPECT_EQ(plot(0).partner, 2);
    EXPECT_EQ(plot(0).fit.type, FitType::Off);
    EXPECT_EQ(plot(1).fit.type, FitType::Linear);
    EXPECT_EQ(title_text(1), "(Aggr.Index = 2)");
}

TEST_F(Lines, EverySeriesHasTheFitButAnAggregatedGraphFitsOneCurve) {
    use_rows({{1, 4, 2}, {2, 6, 3}, {0, 5, 4}, {3, 7, 5}});
    options.custom_function = TextOption(TextMode::Text);
    options.custom_function.set_text("x");
    const Roles three{{Role::XList, {1, 2, 3}}};
    ASSERT_TRUE(prepare(MultipleLinePlot, three));
    for (const int slot : {0, 1, 2})
        EXPECT_EQ(plot(slot).fit.type, FitType::Custom) << slot;
    EXPECT_EQ(title_text(title::left_y_axis), "") << "several variables name no value axis";

    options.aggregation.set(2);
    ASSERT_TRUE(prepare(MultipleLinePlot, three));
    EXPECT_EQ(plot(0).fit.type, FitType::Custom);
    EXPECT_EQ(plot(1).fit.type, FitType::Off);
    EXPECT_EQ(plot(2).fit.type, FitType::Off);
    EXPECT_EQ(title_text(title::left_y_axis), "A") << "an aggregated graph names its value axis by the first";
}

TEST_F(Lines, TheRangeTitleGivesWayToTheNextTitle) {
    const Roles ranges{{Role::X, {1}}, {Role::Y, {2}}, {Role::Z, {3}}};
    use_rows({{1, 4, 2}, {2, 6, 3}});
    ASSERT_TRUE(prepare(RangeChart, ranges));
    EXPECT_EQ(title_text(0), "Range Plot");

    use_cases(2500, [](int i) { return Row{i + 0.0, i + 2.0, i + 1.0}; });
    ASSERT_TRUE(prepare(RangeChart, ranges));
    // The truncation message takes title 0, and the empty title 1 shows that the range title is
    // dropped, not moved down.
    EXPECT_EQ(title_text(0), "Truncated Data Plot");
    EXPECT_EQ(title_text(1), "");
}

TEST_F(Lines, EachPanelCountsAndAggregatesItsOwnCases) {
    use_rows({{2, 10}, {1, 1}, {missing, 99}, {2, 20}, {1, 3}, {2, 60}});
    const Roles roles{{Role::FirstCategory, {1}}, {Role::X, {2}}};
    ASSERT_TRUE(prepare(CategorizedLinePlot, roles));
    // Both panels share slot 0, ordered by category: 1 and 3, then 10, 20 and 60. Case numbers
    // start again at 1 in the second panel, and the case without a category is left out. The third
    // point opens the second panel, hence its y code 1.
    EXPECT_EQ(xs(0), (Values{1, 2, 1, 2, 3}));
    EXPECT_EQ(ys(0), (Values{1, 3, 10, 20, 60}));
    EXPECT_EQ(codes(0)[2].y, 1);

    options.aggregation.set(2);
    ASSERT_TRUE(prepare(CategorizedLinePlot, roles));
    // Groups form within a panel, not in file order: (1 + 3) / 2 = 2, (10 + 20) / 2 = 15, and 60
    // alone in a short last group.
    EXPECT_EQ(ys(0), (Values{2, 15, 60}));
}

TEST_F(Lines, ALongSequenceKeepsItsExtremesButLosesItsMarks) {
    use_cases(100000, [](int i) { return Row{i == 70000 ? 500.0 : i == 99999 ? -7.0 : i % 10}; });
    select("V1>5");
    // In this mode the condition marks cases and does not exclude the others, which is why -7 can
    // still be the minimum under V1>5.
    options.select_points.mode = TextMode::Text;
    ASSERT_TRUE(prepare(LinePlot, {{Role::X, {1}}}));
    const Values values = ys(0);
    const auto peak = std::ranges::max_element(values);
    EXPECT_EQ(*peak, 500);
    // Index 70000 is case 70001. A condensed point stands for a block of cases, so its x may lie
    // some cases away from the peak.
    EXPECT_NEAR(xs(0)[peak - values.begin()], 70001, 64);
    EXPECT_EQ(std::ranges::min(values), -7);
    EXPECT_EQ(record.g2d.marked_cases.count, 0);
    EXPECT_EQ(title_text(0), "INCLUDED IF V1>5");
    EXPECT_EQ(title_text(1), "Condensed Data Plot");
}

TEST_F(Lines, ALongSequenceIsFittedByRealCases) {
    use_cases(100000, [](int i) { return Row{i + 1.0}; });
    options.curve_fit = CurveFit::Linear;
    ASSERT_TRUE(prepare(LinePlot, {{Role::X, {1}}}));
    // Each value is its own case number, so equal vectors mean that every point is a true case at
    // its true place, not a block extreme moved to a common x.
    EXPECT_EQ(xs(0), ys(0));
    EXPECT_GT(xs(0).back(), 99900);
}

TEST_F(Lines, ACondensedSequenceStepsItsAxisByHalfTheCasesOfARowAndThenByRows) {
    // 7000 cases of one variable condense in blocks of 4 cases, two rows each: a row stands for 2 cases. The step
    // starts at 1 and grows by 2 while the 7001 places hold more than 36 steps.
    use_cases(7000, [](int i) { return Row{i % 10 * 1.0}; });
    ASSERT_TRUE(prepare(LinePlot, {{Role::X, {1}}}));
    EXPECT_EQ(title_text(0), "Condensed Data Plot");
    // At 193 the axis still holds 7001 / 193 = 36.3 steps; at 195 it holds 35.9, so the growth
    // stops.
    EXPECT_EQ(scale(AxisId::LowerX), (std::array<float, 3>{0, 7001, 195}));
}

TEST_F(Lines, AnAggregatedAxisEndsOnePlaceAfterTheLastGroup) {
    // 144 months in groups of 10 give a series of 15 means, 14 of ten months and one of four. The axis ends at
    // 1 + 15 x 10 = 151 and starts before the first case, at 0; its step is the index, as 151 holds 15 of them.
    use_sample("airline");
    options.aggregation.set(10);
    ASSERT_TRUE(prepare(AggregatedLinePlot, {{Role::X, {1}}}));
    EXPECT_EQ(plot(0).used_count, 15);
    EXPECT_EQ(scale(AxisId::LowerX), (std::array<float, 3>{0, 151, 10}));

    // From case 21 the 124 cases give 13 means: the axis runs from 20 to 21 + 13 x 10 = 151.
    GraphRequest wanted = request(AggregatedLinePlot, {{Role::X, {1}}});
    wanted.first_case = 21;
    ASSERT_TRUE(prepare(wanted));
    EXPECT_EQ(scale(AxisId::LowerX), (std::array<float, 3>{20, 151, 10}));
}

TEST_F(Lines, ChartsOfValuesFarAboveZeroDoNotStartAtZero) {
    use_rows({{100}, {110}});
    for (const GraphNumber graph : {AreaChart, ColumnChart, BarChart}) {
        ASSERT_TRUE(prepare(graph, {{Role::XList, {1}}}));
        const AxisId values = plot(0).type == PlotType2D::BarLeftY ? AxisId::LowerX : AxisId::LeftY;
        EXPECT_GT(scale(values)[0], 90) << find_graph(graph)->name;
    }
}

TEST_F(Lines, TheFullestGraphsFitTheArena) {
    use_cases(7000, [](int i) { return Row{i % 3 + 1.0, i % 7 + 0.0}; });
    options.case_labels.set(0);
    options.alpha_categories = true;
    select("V1>1");
    options.select_points.mode = TextMode::Text;
    GraphRequest marked = request(LinePlot, {{Role::X, {1}}});
    marked.last_case = 5800;
    EXPECT_TRUE(prepare(marked));
    data.selection.active = false;
    EXPECT_TRUE(
        prepare(CategorizedLinePlot, {{Role::FirstCategory, {1}}, {Role::SecondCategory, {2}}, {Role::X, {1}}}));
    options.case_labels.clear();
    options.alpha_categories = false;
    // Listing variable 1 ten times gives ten series, in slots 0 to 9. The last is created with 600
    // points out of 7000 cases.
    ASSERT_TRUE(prepare(MultipleLinePlot, {{Role::XList, std::vector(10, 1)}}));
    EXPECT_EQ(title_text(0), "Truncated Data Plot");
    EXPECT_EQ(plot(9).created_count, 600);
}

TEST_F(Lines, SequentialChartsStackFromZeroWithTheAreasLowest) {
    use_rows({{10, 20, 40}, {11, missing, 41}});
    ASSERT_TRUE(prepare(MixedLineChart, {{Role::XList, {1, 2}}, {Role::YList, {3}}}));
    // Slots run from the top of the stack down: slot 2 is the first variable, slot 1 adds the
    // second, 10 + 20 = 30, and slot 0 adds the line, 30 + 40 = 70. A missing value also leaves a
    // gap in the series above it, so 41 does not appear.
    EXPECT_EQ(ys(0), (Values{70, gap}));
    EXPECT_EQ(ys(1), (Values{30, gap}));
    EXPECT_EQ(ys(2), (Values{10, 11}));
    EXPECT_EQ(plot(0).name.str(), "C");
    EXPECT_FALSE(plot(0).area_on);
    EXPECT_TRUE(plot(1).area_on && plot(2).area_on);
    EXPECT_EQ(scale(AxisId::LeftY)[0], 0);
    EXPECT_GE(scale(AxisId::LeftY)[1], 70);
}

TEST_F(Lines, ThreeDimensionalGraphsTakeSeventyTwoCases) {
    use_cases(100, [](int i) { return Row{i + 0.0, i + 0.5}; });
    ASSERT_TRUE(prepare(BlockPlot, {{Role::XList, {1, 2}}}));
    EXPECT_EQ(record.g3d.grid_columns, 72);
    EXPECT_EQ(record.g3d.grid_rows, 2);
    // The grid keeps the two values of a case side by side, so 71 * 2 + 1 is the second value of
    // case 72, 71 + 0.5.
    EXPECT_EQ(deref(record.g3d.grid_1 + 71 * 2 + 1), 71.5f);
    EXPECT_EQ(record.g3d.scales[Axis3D::X].max, 72);
    EXPECT_EQ(title_text(0), "Truncated Data Plot");
}

TEST_F(Lines, ThreeDimensionalLineGraphsTakeTheirSettingsFromTheOptions) {
    use_rows({{1, 5, 3}, {2, 6, 4}});
    // These graphs offer no base, so a choice left from another graph counts as OFF, which gives the code 2.
    options.log_base = LogBaseChoice::Ten;
    ASSERT_TRUE(prepare(LineGraph3D, {{Role::XList, {1, 2, 3}}}));
    EXPECT_EQ(static_cast<int>(record.g3d.log_base), 2);
    EXPECT_EQ(record.g3d.deviation_level, 3) << "the lowest value of the third variable";
    EXPECT_EQ(record.fit_smoothing, 0.5f);
    EXPECT_FALSE(record.fit_points_set);
}

TEST_F(Lines, NothingToPlotGivesTheMessage) {
    use_rows({{missing, 1}, {missing, 2}});
    for (const GraphNumber graph : {MultipleLinePlot, ColumnChart, LineGraph3D, StarIcons, SquareMatrix}) {
        expect_message("NO CASES");
        EXPECT_FALSE(prepare(graph, {{Role::XList, {1}}}));
    }
    // Variable 2 has the values 1 and 2, so here the condition, not missing data, leaves nothing
    // to plot, and aggregation gets no cases at all.
    select("V2>2");
    options.aggregation.set(2);
    for (const GraphNumber graph : {MultipleLinePlot, ColumnChart, StarIcons, SquareMatrix}) {
        expect_message("NO CASES");
        EXPECT_FALSE(prepare(graph, {{Role::XList, {2}}}));
    }
}

} // namespace
} // namespace nuv::grafmenu
