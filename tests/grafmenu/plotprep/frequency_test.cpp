/*
 * Checks the graphs built from frequencies: normal probability plots, and scatterplots whose
 * markers stand for how often a point occurs. Most tests load rows or a sample, prepare a graph
 * and read the points back from its numbered plots. Each prepare is read before the next one. Two
 * tests call the plotting positions and the frequency classes directly, without a graph.
 */
#include "grafmenu/plotprep/frequency/frequency_classes.hpp"
#include "grafmenu/plotprep/frequency/plotting_positions.hpp"
#include "tests/grafmenu/plotprep/prep_fixture.hpp"

namespace nuv::grafmenu {
namespace {

class FrequencyPlots : public PrepFixture {
protected:
    const Roles x{{Role::X, {1}}};
    const Roles xy{{Role::X, {1}}, {Role::Y, {2}}};
};

TEST(PlottingPositions, TheUserMayBreakOffBeforeEachRecord) {
    // 3 cases give D = 10, a point per case; 300 give D = 901 > 600, a few points for many records.
    for (const int count : {3, 300}) {
        const std::vector<Frequency> records(count, Frequency{.x = 1, .weight = 1});
        const PlottingPositions positions(Expectation::Normal, count);
        int polls = 0;
        positions.points(records, [&] { ++polls; });
        // The callback runs once per record, not per point, so the count holds in the thinned case
        // too. What it throws must pass through to the caller.
        EXPECT_EQ(polls, count);
        EXPECT_THROW(positions.points(records, [] { throw PreparationAbandoned{}; }), PreparationAbandoned);
    }
}

TEST_F(FrequencyPlots, EachUnitOfWeightGetsItsExpectedNormalValue) {
    // The value 1 has weight 2 and so takes two places, the missing value none, which leaves n =
    // 3. The places are (3i - 1) / (3n + 1): 2/10, 5/10 and 8/10.
    use_rows({{3, 1}, {1, 2}, {missing, 1}});
    data.weight = {.on = true, .variable = 2};
    ASSERT_TRUE(prepare(GraphNumber::NormalProbability, x));
    ASSERT_EQ(points(0).size(), 3u);
    const float expected[][2] = {{1, -0.842f}, {1, 0}, {3, 0.842f}}; // at 0.2, 0.5 and 0.8
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(points(0)[i].x, expected[i][0]);
        EXPECT_NEAR(points(0)[i].y, expected[i][1], 0.001);
    }
    // The reference line standardises x by the weighted mean (1 + 1 + 3) / 3 = 5/3 and the
    // variance 8/9, which divides by n, not n - 1. Its first point lies at x = 0.8.
    EXPECT_NEAR(points(1)[0].y, (0.8 - 5 / 3.0) / std::sqrt(8 / 9.0), 1e-5);
    EXPECT_EQ(title_text(0), "Normal Probablility Plot");

    ASSERT_TRUE(prepare(GraphNumber::HalfNormalProbability, x));
    EXPECT_NEAR(points(0)[2].y, 1.253, 0.001); // at 17/19
    EXPECT_EQ(points(1)[0].x, 1);
    EXPECT_EQ(points(1)[0].y, 0);
}

TEST_F(FrequencyPlots, ManyDistinctValuesAreThinnedToAStepCurve) {
    // 7919 shares no factor with 100000, so the cases run through each value 0, 0.00001 and so on
    // exactly once, in shuffled order.
    use_cases(100'000, [](int i) { return Row{(i * 7919 % 100'000) / 1e5}; });
    ASSERT_TRUE(prepare(GraphNumber::NormalProbability, x));
    EXPECT_EQ(plot(0).type, PlotType2D::Step);
    EXPECT_NEAR(points(0).size(), 334, 2);
    // The values are uniform, so each is its own plotting position.
    for (const PointXY& point : PointList::open_first(plot(0)).read_valid())
        EXPECT_NEAR(std::erfc(-point.y / std::numbers::sqrt2) / 2, point.x, point.y == 0 ? 0.011 : 0.001);
}

TEST_F(FrequencyPlots, MarkersGrowWithTheFrequencyAndTheLineHasItsBands) {
    use_sample("anscombe");
    options.linear_fit = options.display_function = true;
    options.confidence_level.set(0.95f);
    ASSERT_TRUE(prepare(GraphNumber::FrequencyScatterplot, xy));
    EXPECT_EQ(title_text(1), "Y1 = 3.000091+.500091*X1");
    // The residual standard error is 1.2366 on 9 degrees of freedom; x runs from 4 with mean 9 and variance 10.
    const double half_width = 1.96234 * 1.2366 / std::sqrt(11) * std::sqrt(25 / 10.0 + 1 + 1 / 11.0);
    // At x = 4 the line gives 3.000091 + .500091 * 4 = 5.00045. Plot 2 holds the upper band and
    // plot 3 the lower.
    EXPECT_NEAR(points(2)[0].y, 5.00045 + half_width, 0.001);
    EXPECT_NEAR(points(3)[0].y, 5.00045 - half_width, 0.001);

    // 0 and -0.0 must count as the same value, so (2, 0) becomes one point of frequency 2 in the
    // second plot.
    use_rows({{1, 1}, {2, 0}, {2, -0.0}, {3, 5}});
    ASSERT_TRUE(prepare(GraphNumber::FrequencyScatterplot, xy));
    EXPECT_EQ(plot(1).name.view(), "2");
    EXPECT_EQ(points(1).size(), 1u);
    EXPECT_EQ(plot(0).marker.size, 4);
    EXPECT_EQ(plot(1).marker.size, 6);
}

TEST_F(FrequencyPlots, ALongClassLegendIsCutOnItsOwnLine) {
    // Eleven frequencies in ten classes: the first class holds 100001 and 100002.
    std::vector<Row> rows;
    for (int i = 1; i <= 11; ++i)
        rows.push_back({1.0 * i, 1.0 * i, 100000.0 + i});
    use_rows(rows);
    data.weight = {.on = true, .variable = 3};
    ASSERT_TRUE(prepare(GraphNumber::FrequencyScatterplot, xy));
    EXPECT_EQ(points(0).size(), 2u);
    // The full text would be 100001-100002, but the name holds ten characters. The rest must not
    // run over into the label.
    EXPECT_EQ(plot(0).name.view(), "100001-100");
    EXPECT_EQ(plot(0).label.view(), "");
}

TEST_F(FrequencyPlots, GriddedPointsLieAtTheCentresOfTheirCells) {
    use_cases(6901, [](int i) { return Row{i / 100.0, i / 50.0}; });
    ASSERT_TRUE(prepare(GraphNumber::FrequencyScatterplot, xy));
    ASSERT_FALSE(points(0).empty());
    for (int slot = 0; slot < max_plots; ++slot)
        for (const PointXY& point : points(slot)) {
            EXPECT_NEAR(point.x, std::round(point.x), 1e-4);
            EXPECT_NEAR(point.y, 2 * point.x, 1e-4);
        }
}

TEST_F(FrequencyPlots, AConstantVariableGetsNoBandsAndNoReferenceLine) {
    // With x constant its variance is 0, so neither the slope nor a standardised value can be
    // worked out, and the plots for them stay empty.
    use_rows({{5, 1}, {5, 2}, {5, 3}});
    options.linear_fit = true;
    options.confidence_level.set(0.95f);
    ASSERT_TRUE(prepare(GraphNumber::FrequencyScatterplot, xy));
    EXPECT_EQ(plot(2).type, PlotType2D::None);
    ASSERT_TRUE(prepare(GraphNumber::NormalProbability, x));
    EXPECT_EQ(plot(1).type, PlotType2D::None);
}

TEST(FrequencyClasses, TooManyFrequenciesShareClassesWithoutPartingEqualOnes) {
    std::vector<Frequency> records;
    for (const double weight : {9.0, 0.3, 1.0, 1.0, 1.0, 1.2, 3.0, 4.0, 5.0})
        records.push_back({.weight = weight});
    // Weights are rounded up: 0.3 counts as 1 and 1.2 as 2, which leaves the frequencies 1 (four
    // times), 2, 3, 4, 5 and 9. Three classes of nine records would hold three each, but the four
    // ones stay together. With room for six classes each frequency gets its own.
    std::vector<std::array<double, 2>> limits;
    for (const FrequencyClass& members : frequency_classes(records, 3))
        limits.push_back({members.lowest, members.highest});
    EXPECT_EQ(limits, (std::vector<std::array<double, 2>>{{1, 1}, {2, 5}, {9, 9}}));
    EXPECT_EQ(frequency_classes(records, 6).size(), 6u);
}

} // namespace
} // namespace nuv::grafmenu
