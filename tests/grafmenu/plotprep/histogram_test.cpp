/*
 * Checks the graphs that count or summarise cases by category: histograms in two and three
 * dimensions, hanging bars, box plots, and pies, alone or in panels. Each test sets rows or a
 * sample, then the options, weight and selection, and prepare fills the graph record, which is
 * read back by plot slot, scale, title or label table. A further prepare within a test replaces
 * the results, while options and selection stay as they were until changed. That is why several
 * tests reset a setting halfway. A message that ends a graph has to be announced before the
 * prepare that raises it.
 */
#include "grafmenu/plotprep/histogram/category_axis.hpp"

#include "common/graph/cases.hpp"
#include "tests/grafmenu/plotprep/prep_fixture.hpp"

namespace nuv::grafmenu {
namespace {

using enum GraphNumber;
using Numbers = std::vector<float>;

class Histograms : public PrepFixture {
protected:
    // Bars stand upright unless a test says otherwise, so xs gives the categories and ys the
    // counts. Lying graphs swap the two.
    Histograms() { options.orientation = OrientationChoice::Vertical; }

    bool prepare_x(GraphNumber graph, int variable) { return prepare(graph, {{Role::X, {variable}}}); }

    static Numbers column(const std::vector<PointXY>& list, le::f32 PointXY::*part) {
        Numbers numbers;
        for (const PointXY& point : list)
            numbers.push_back(point.*part);
        return numbers;
    }
    Numbers xs(int slot) const { return column(points(slot), &PointXY::x); }
    Numbers ys(int slot) const { return column(points(slot), &PointXY::y); }

    static void expect_near(const Numbers& found, const std::vector<double>& wanted) {
        // A wrong size ends this helper before the loop can read past the shorter list. The
        // calling test goes on, since the assertion returns only from here.
        ASSERT_EQ(found.size(), wanted.size());
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_NEAR(found[i], wanted[i], 1e-4) << "at " << i;
    }

    void use_boundaries(const std::string& text) {
        // The assignment replaces the whole option, so the text has to be set after it.
        options.x_categories = TextOption(TextMode::Text);
        options.x_categories.set_text(text);
    }
};

TEST_F(Histograms, CountTheSepalsOfIrisUprightLyingAndCumulated) {
    use_sample("iris");
    ASSERT_TRUE(prepare_x(Histogram, 1));
    // Without a setting of their own the categories are whole numbers, halves rounding up: 4.5
    // counts as 5, so only the four flowers below it are in category 4. The axis reaches half a
    // category beyond 4 and 8.
    EXPECT_EQ(xs(0), (Numbers{4, 5, 6, 7, 8}));
    EXPECT_EQ(ys(0), (Numbers{4, 48, 63, 29, 6}));
    EXPECT_EQ(plot(0).width, 0.75f);
    EXPECT_EQ(scale(AxisId::LowerX), (std::array{3.5f, 8.5f, 1.0f}));

    options.orientation = OrientationChoice::Horizontal;
    ASSERT_TRUE(prepare_x(CumulativeHistogram, 1));
    EXPECT_EQ(xs(0), (Numbers{4, 52, 115, 144, 150}));
    EXPECT_EQ(plot(0).type, PlotType2D::BarLeftY);
    EXPECT_EQ(title_text(title::x_axis), "No. of obs.");
    EXPECT_EQ(title_text(title::left_y_axis), "SEPALLEN");
}

TEST_F(Histograms, FollowWeightsSelectionAndMissingValues) {
    use_sample("ozone");
    use_boundaries("0 200");
    ASSERT_TRUE(prepare_x(Histogram, 2));
    EXPECT_EQ(ys(0), Numbers{116}); // of 153 days
    select("V5=6");
    ASSERT_TRUE(prepare_x(Histogram, 2));
    EXPECT_EQ(ys(0), Numbers{9});

    // The old condition names V5, and the rows that follow have only two variables.
    data.selection = {};
    // Each interval leaves out its lower bound and takes in its upper one. So 0 is not counted, 1
    // and 10 give 2.5 + 2 = 4.5 in the first category, and 11 gives 0.25 in the second. The case
    // with a missing weight is dropped, and 31 lies beyond the last bound. The bars stand at the
    // middles, 5 and 20.
    use_rows({{0, 1}, {1, 2.5}, {10, 2}, {11, 0.25}, {12, missing}, {31, 1}});
    data.weight = {.on = true, .variable = 2};
    use_boundaries("0 10 30");
    ASSERT_TRUE(prepare_x(Histogram, 1));
    EXPECT_EQ(ys(0), (Numbers{4.5, 0.25}));
    EXPECT_EQ(xs(0), (Numbers{5, 20}));
}

TEST_F(Histograms, CountEveryCaseWhereverTheBlocksOfAPassEnd) {
    // Cases of 12 bytes, so that the reader's buffer ends within a block of cases; missing values, weights of 0 and
    // the selection leave out cases all over the file.
    constexpr int count = 30'000;
    const auto weight_of = [](int i) { return i % 7 == 0 ? 0.0 : 1.0 + i % 3; };
    // The third variable is the case's own index, so V3>1000 cuts within the file and the loop
    // below can start at 1001. The bounds at the halves give each value from 0 to 4 a category of
    // its own.
    use_cases(count, [&](int i) { return Row{i % 13 == 0 ? missing : i % 5, weight_of(i), double(i)}; });
    data.weight = {.on = true, .variable = 2};
    select("V3>1000");
    use_boundaries("-0.5 0.5 1.5 2.5 3.5 4.5");
    ASSERT_TRUE(prepare_x(Histogram, 1));

    Numbers wanted(5);
    for (int i = 1001; i < count; ++i)
        if (i % 13 != 0)
            wanted[i % 5] += static_cast<float>(weight_of(i));
    EXPECT_EQ(ys(0), wanted);
}

TEST_F(Histograms, SumWeightsBeyondWhatSinglePrecisionCanAddTo) {
    // 16777216 is 2 to the 24th, where adding 1 to a float gives the same float again. Summed in
    // single precision, the 1000 cases after the first would vanish. The true total, 16778216, is
    // even and can be stored as a float exactly.
    use_cases(1001, [](int i) { return Row{1, i == 0 ? 16777216.0 : 1}; });
    data.weight = {.on = true, .variable = 2};
    ASSERT_TRUE(prepare_x(Histogram, 1));
    EXPECT_EQ(ys(0), Numbers{16778216});
}

TEST_F(Histograms, OfSeveralVariablesShareTheirCategories) {
    use_rows({{0, 10, 0}, {0, 10, 10}, {0, missing, 10}});
    options.x_categories = TextOption(TextMode::EqualSteps, 2);
    ASSERT_TRUE(prepare(MultipleHistogram, {{Role::XList, {1, 2, 3}}}));
    // Two steps over the common range 0..10 have their centres at 0 and 10. Each category holds
    // three bars, one per variable, 3 apart: the first variable stands 3 to the left of the
    // centre, the second on it and the third 3 to the right.
    expect_near(xs(0), {-3, 7});
    expect_near(xs(2), {3, 13});
    EXPECT_EQ(plot(1).width, 2);
    EXPECT_EQ(ys(1), (Numbers{0, 2}));
    EXPECT_EQ(scale(AxisId::LowerX), (std::array{-10.0f, 15.0f, 10.0f})) << "from the round number below the edges";

    ASSERT_TRUE(prepare(DoubleYHistogram, {{Role::LeftList, {1}}, {Role::RightList, {2}}}));
    EXPECT_EQ(plot(1).side, YSide::Right);
    EXPECT_EQ(plot(1).name.view(), "B /R");
    // A count axis ends no lower than 1.1 times its largest count. That is 3.3 for the left
    // variable with its three equal cases; the right one has only two and must get a shorter scale
    // of its own.
    EXPECT_GE(scale(AxisId::LeftY)[1], 3.3f);
    EXPECT_LT(scale(AxisId::RightY)[1], 3.3f);
}

TEST_F(Histograms, HangFromTheNormalCurve) {
    // Mean 2 and deviation 1, so the expected counts are 4 times the standard normal density.
    use_rows({{1}, {1}, {3}, {3}});
    ASSERT_TRUE(prepare_x(HangingBars, 1));
    // Slot 0 holds the upper ends, which follow the curve: 4 * 0.241971 at 1 and 3, and 4 *
    // 0.398942 at 2. Slot 2 holds the lower ends, the expected count less the observed one.
    // Category 2 has no cases and so no lower end.
    expect_near(ys(0), {0.967883, 1.595769, 0.967883});
    EXPECT_NEAR(ys(2)[0], 0.967883 - 2, 1e-5);
    EXPECT_TRUE(is_missing_value(ys(2)[1]));
    EXPECT_NEAR(xs(1).front(), -0.985, 1e-5);
    EXPECT_EQ(scale(AxisId::LowerX), (std::array{-1.5f, 5.5f, 1.0f}));
    EXPECT_LT(scale(AxisId::LeftY)[0], -1.04f);

    options.fitted_function = HistogramFit::Normal;
    ASSERT_TRUE(prepare_x(CumulativeHistogram, 1));
    // The cumulated curve climbs from about 0 to the number of cases, 4.
    EXPECT_NEAR(ys(1).front(), 0, 0.01);
    EXPECT_NEAR(ys(1).back(), 4, 0.01);

    // Constant data has deviation 0 and so no curve to hang from. The bar then ends at its plain
    // count of 2.
    use_rows({{5}, {5}});
    ASSERT_TRUE(prepare_x(HangingBars, 1));
    EXPECT_EQ(ys(0), Numbers{2});
    EXPECT_EQ(plot(1).type, PlotType2D::None);
}

TEST_F(Histograms, MayBeStoppedBeforeEachPointOfTheNormalCurve) {
    // Every look for a break finds one: each question about a break is answered no, and the next break is typed with
    // the answer. The question numbered yes_at is answered yes.
    int questions = 0, yes_at = 0;
    // The function passes itself on for the next question, which a std::function held by name
    // allows. While yes_at is 0 no question matches it, as the count is raised before the
    // comparison. After a yes it types no further break and does not register again.
    std::function<void()> answer = [&] {
        if (++questions == yes_at) {
            machine.burst("y");
            return;
        }
        machine.burst("n Ctrl+C");
        machine.then(answer);
    };
    machine.then(answer).burst("Ctrl+C");
    use_rows({{1}, {1}, {3}, {3}});

    options.fitted_function = HistogramFit::Off;
    ASSERT_TRUE(prepare_x(Histogram, 1));
    const int by_cases = questions;
    options.fitted_function = HistogramFit::Normal;
    ASSERT_TRUE(prepare_x(Histogram, 1));
    EXPECT_EQ(questions - by_cases, by_cases + 200) << "a look before each point of the curve";

    // The run to come first asks by_cases questions while it reads the cases, so the one after
    // those belongs to the first point of the curve.
    yes_at = questions + by_cases + 1;
    EXPECT_FALSE(prepare_x(Histogram, 1)) << "stopped at the curve's first point";
    EXPECT_EQ(questions, yes_at);
}

TEST_F(Histograms, HangingBarsThatLieKeepZeroOnTheirCountAxis) {
    // One category 12 wide round the mean 3, with deviation 2.236: 8.56 cases expected, 4 observed, so the bar hangs
    // from 8.56 down to 4.56. Upright, the count axis need not reach 0; lying, it holds 0 and 5 % of the range below.
    use_rows({{0}, {2}, {4}, {6}});
    options.x_categories = TextOption(TextMode::EqualSteps, 1);
    ASSERT_TRUE(prepare_x(HangingBars, 1));
    EXPECT_NEAR(ys(2)[0], 4.5638, 1e-3);
    EXPECT_GT(scale(AxisId::LeftY)[0], 0);

    options.orientation = OrientationChoice::Horizontal;
    ASSERT_TRUE(prepare_x(HangingBars, 1));
    // A twentieth of the 8.564 from 0 to the bar's upper end is 0.428, so the axis must start at
    // -0.428 or lower.
    EXPECT_LE(scale(AxisId::LowerX)[0], -0.428);
}

TEST_F(Histograms, OnlyWhiskersAndColumnsGetALineStyle) {
    struct Case {
        GraphNumber graph;
        BoxStyle style;
        std::array<LineStyle, 2> lines; ///< of slots 0 and 1
    };
    const LineStyle unset = unset_line;
    // Line boxes set only the colour of slot 0, and columns set a solid line in slot 1. The
    // whisker columns do both, while plain boxes and histograms leave the two slots untouched.
    const LineStyle coloured{LineType::Unset, 1, style_unset};
    const LineStyle solid{LineType::Solid, 1, style_unset};
    const Case cases[] = {
        {Histogram, BoxStyle::Boxes, {unset, unset}},         {BoxPlot, BoxStyle::Boxes, {unset, unset}},
        {BoxPlot, BoxStyle::Lines, {coloured, unset}},        {BoxPlot, BoxStyle::ColumnsSd, {unset, solid}},
        {BoxWhisker, BoxStyle::ColumnsSe, {coloured, solid}},
    };
    use_sample("iris");
    for (const Case& wanted : cases) {
        options.box_style = wanted.style;
        ASSERT_TRUE(prepare(wanted.graph, {{Role::X, {5}}, {Role::Y, {3}}}));
        for (int slot = 0; slot < 2; ++slot) {
            const LineStyle& line = plot(slot).line;
            EXPECT_EQ(line.type, wanted.lines[slot].type) << static_cast<int>(wanted.graph) << " slot " << slot;
            EXPECT_EQ(line.colour, wanted.lines[slot].colour) << static_cast<int>(wanted.graph) << " slot " << slot;
        }
    }
}

TEST(AlignBinStart, MovesByWholeStepsAndOnlyOutwards) {
    // The second number moves towards the first in whole steps. 3 lies on the inner side of 4, so
    // nothing moves. 4.1 is barely beyond and still costs a full step, to 6. 8.9 is 2.45 steps
    // away and gives two, to 8; -1.1 is 2.55 steps away and gives three, to -2.
    EXPECT_EQ(prep_align_bin_start(3, 4, 2), 4);
    EXPECT_EQ(prep_align_bin_start(4.1, 4, 2), 6);
    EXPECT_EQ(prep_align_bin_start(8.9, 4, 2), 8);
    EXPECT_EQ(prep_align_bin_start(-1.1, 4, -2), -2);
}

TEST_F(Histograms, BoxPlotsShowTheMeansAndDeviationsOfIris) {
    use_sample("iris");
    const Roles petals{{Role::X, {5}}, {Role::Y, {3}}};
    ASSERT_TRUE(prepare(BoxPlot, petals));
    // Slot 2 holds the means. Slots 0 and 1 hold the upper ends of the outer and the inner
    // interval, here one deviation and one standard error, and each names in partner the slot of
    // its lower ends. Each species has 50 flowers, hence the root of 50.
    EXPECT_EQ(xs(2), (Numbers{1, 2, 3}));
    expect_near(ys(2), {1.462, 4.260, 5.552});
    expect_near(ys(0), {1.462 + 0.171919, 4.260 + 0.465188, 5.552 + 0.546348});
    expect_near(ys(plot(0).partner), {1.462 - 0.171919, 4.260 - 0.465188, 5.552 - 0.546348});
    EXPECT_NEAR(ys(plot(1).partner)[0], 1.462 - 0.171919 / std::sqrt(50), 1e-5);

    options.box_style = BoxStyle::ColumnsSe;
    options.interval_value.set(1.96f);
    ASSERT_TRUE(prepare(BoxWhisker, petals));
    EXPECT_EQ(plot(0).type, PlotType2D::BarX);
    // The ends run from 1.462 - 0.04765 to 5.552 + 0.15144; a twentieth more on each side makes 1.200 to 5.918.
    EXPECT_EQ(scale(AxisId::LeftY), (std::array{1.0f, 6.0f, 1.0f}));
    EXPECT_NEAR(ys(1)[2], 5.552 + 1.96 * 0.546348 / std::sqrt(50), 1e-5);
    // The literal is split because a hexadecimal escape takes in as many hex digits as follow it,
    // and the 1 would become part of the character.
    EXPECT_EQ(plot(1).name.view(), "\xF1"
                                   "1.960*SE");

    options.box_style = BoxStyle::ColumnsConstant;
    // Without a value the constant is 1, so the upper ends lie at the means plus 1.
    options.interval_value.clear();
    ASSERT_TRUE(prepare(BoxPlot, petals));
    EXPECT_EQ(plot(1).name.view(), "\xF1"
                                   "Std.Dev.");
    expect_near(ys(1), {2.462, 5.260, 6.552});
    // The ends run from 0.462 to 6.552, widened to 0.158 .. 6.857.
    EXPECT_EQ(scale(AxisId::LeftY), (std::array{0.0f, 7.0f, 1.0f}));
}

TEST_F(Histograms, BoxPlotsKeepTheWidthsAndStylesOfEveryEndOfTheirIntervals) {
    struct End {
        PlotType2D type;
        float width; ///< in categories, which are 1 wide here
        bool area;
        BarStyle bar_style;
        int partner;
    };
    struct Case {
        GraphNumber graph;
        BoxStyle style;
        std::array<End, 5> ends; ///< of slots 0..4; columns take only three
    };
    using enum PlotType2D;
    constexpr BarStyle box = BarStyle::Box, line = BarStyle::Line;
    // The lower ends are not drawn, and like the means they name the partner of the interval before them.
    constexpr std::array<End, 5> boxes{{{MinMaxX, 0.7f, true, box, 4},
                                        {MinMaxX, 0.8f, true, box, 3},
                                        {Scatter, 0, false, line, 3},
                                        {None, 0.8f, true, box, 3},
                                        {None, 0.4f, false, line, 3}}};
    // Line whiskers draw the outer interval as lines, and neither it nor the lower ends of the inner one have an area.
    std::array<End, 5> whiskers = boxes;
    // The inner interval in slot 1 keeps its area, as do the means their plain entry; only these
    // two slots and the style of slot 0 differ from the boxes.
    whiskers[0].area = whiskers[3].area = false;
    whiskers[0].bar_style = line;
    const Case cases[] = {
        {BoxPlot, BoxStyle::Boxes, boxes},
        {BoxPlot, BoxStyle::Lines, whiskers},
        {BoxPlot,
         BoxStyle::ColumnsSd,
         {{{BarX, 0.8f, true, box, 2}, {MinMaxX, 0.35f, false, box, 2}, {None, 0.4f, true, box, 2}}}},
        {BoxWhisker,
         BoxStyle::ColumnsSe,
         {{{BarX, 0.8f, false, box, 2}, {MinMaxX, 0.35f, false, line, 2}, {None, 0.4f, false, box, 2}}}},
    };
    use_sample("iris");
    for (const Case& wanted : cases) {
        options.box_style = wanted.style;
        ASSERT_TRUE(prepare(wanted.graph, {{Role::X, {5}}, {Role::Y, {2}}}));
        // The column styles used here come after BoxStyle::Lines in the enumeration. Their last
        // two entries in the table are filled with zeros and must not be compared.
        const int ends = wanted.style > BoxStyle::Lines ? 3 : 5;
        for (int slot = 0; slot < ends; ++slot) {
            const End& end = wanted.ends[slot];
            const PlotRecord2D& found = plot(slot);
            const std::string where = std::to_string(static_cast<int>(wanted.style)) + " slot " + std::to_string(slot);
            EXPECT_EQ(found.type, end.type) << where;
            EXPECT_FLOAT_EQ(found.width, end.width) << where;
            EXPECT_EQ(bool(found.area_on), end.area) << where;
            EXPECT_EQ(found.bar_style, end.bar_style) << where;
            EXPECT_EQ(found.partner, end.partner) << where;
            EXPECT_EQ(found.created_count, 3) << where;
        }
    }

    // The means are marked by filled squares of size 5 in colour 1, switched on with a 2.
    options.box_style = BoxStyle::Boxes;
    ASSERT_TRUE(prepare(BoxPlot, {{Role::X, {5}}, {Role::Y, {2}}}));
    const PlotRecord2D& means = plot(2);
    EXPECT_EQ(means.markers_on.byte, 2);
    EXPECT_EQ(means.marker.type, MarkerType::FilledSquare);
    EXPECT_EQ(means.marker.size, 5);
    EXPECT_EQ(means.marker.colour, 1);
    EXPECT_EQ(plot(3).name.view(), "");
}

TEST_F(Histograms, ManyIntegerCategoriesStepByTheNearestWholeNumberAboveA36thOfTheirSpan) {
    struct Case {
        double first, last;
        std::array<float, 3> scale; ///< start, end and step
    };
    // Up to 36 they step by 1; past it by ANINT(span / 36 + 0.5), half a step beyond the first and last. Beyond six
    // figures a round scale sets the step: 100 over 2000000 takes 20, as 10 would make more than 8 steps.
    const Case cases[] = {
        {0, 36, {-0.5f, 36.5f, 1}},
        {0, 37, {-1, 38, 2}},
        {0, 54, {-1, 55, 2}},
        {0, 72, {-1.5f, 73.5f, 3}},
        {-10, 100, {-12, 102, 4}},
        {1000000, 1000030, {999999.5f, 1000030.5f, 1}},
        {2000000, 2000100, {1999990, 2000110, 20}},
    };
    options.x_categories = TextOption(TextMode::Integer);
    // A span of 37 gives 1.03 + 0.5, rounded to 2, and the axis starts one below 0. A span of 72
    // gives exactly 2.5, which rounds up to 3, and 110 gives 3.56, so 4. Two cases at the ends are
    // enough, since integer categories fill the span between them.
    for (const Case& wanted : cases) {
        use_rows({{wanted.first, 1}, {wanted.last, 2}});
        ASSERT_TRUE(prepare(BoxPlot, {{Role::X, {1}}, {Role::Y, {2}}}));
        EXPECT_EQ(scale(AxisId::LowerX), wanted.scale) << wanted.first << ".." << wanted.last;
    }
}

TEST_F(Histograms, BoxPlotsLeaveEmptyCategoriesOutAndKeepOutliersInView) {
    use_rows({{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 100}, {2, missing}, {3, 7}});
    // Category 1 has mean 20 and deviation 40, so the limit lies at 20 + 1.5 * 40 = 80 and 100 is
    // an outlier. The interval itself ends at 60, so only the outlier can push the axis beyond
    // 100. Category 2 keeps its place among the three, with a missing mean.
    options.outliers_level.set(1.5f);
    ASSERT_TRUE(prepare(BoxPlot, {{Role::X, {1}}, {Role::Y, {2}}}));
    EXPECT_EQ(plot(2).created_count, 3);
    EXPECT_TRUE(is_missing_value(ys(2)[1]));
    EXPECT_EQ(ys(5), Numbers{100});
    EXPECT_GT(scale(AxisId::LeftY)[1], 100);

    // Without an X variable the six valid cases form a single box.
    ASSERT_TRUE(prepare(BoxPlot, {{Role::Y, {2}}}));
    expect_near(ys(2), {107.0 / 6});
}

TEST_F(Histograms, OutliersLieStrictlyBeyondTheLimitsAtTheirCategorysCentre) {
    // Two cases lie exactly one deviation from their mean, whatever their values.
    std::vector<Row> rows{{0.2, 0}, {-0.1, 0}, {0.4, 9}, {0, missing}, {missing, 99}};
    for (int category = 1; category <= 50; ++category)
        for (const double value : {1.0 / category, 1000.7 * category})
            rows.push_back({1.0 * category, value});
    // 0.2, -0.1 and 0.4 all round to category 0, whose values 0, 0 and 9 have mean 3 and deviation
    // 4.24. Only 9 lies beyond 7.24, and it is drawn at the centre 0, not at 0.4. The fifty pairs
    // sit exactly on their limits, so a rounding error in either direction would show up as extra
    // outliers.
    use_rows(rows);
    options.outliers_level.set(1);
    options.orientation = OrientationChoice::Horizontal;
    ASSERT_TRUE(prepare(BoxPlot, {{Role::X, {1}}, {Role::Y, {2}}}));
    EXPECT_EQ(xs(5), Numbers{9});
    EXPECT_EQ(ys(5), Numbers{0});
    EXPECT_EQ(title_text(0), "");
}

TEST_F(Histograms, TooManyOutliersAreCondensedWithoutATitle) {
    // Evenly spread values have about 42 % of their number beyond one deviation, here some 12700
    // points. Condensing moves them to means of cells, so the last one is only near 29999.
    use_cases(30000, [](int i) { return Row{1.0 * i}; });
    options.outliers_level.set(1);
    ASSERT_TRUE(prepare(BoxPlot, {{Role::Y, {1}}}));
    EXPECT_NEAR(ys(5).back(), 29999, 1);
    EXPECT_EQ(title_text(0), "");
}

TEST_F(Histograms, PanelsRunDownTheColumnsAndPiesKeepTheirFillsAndNames) {
    use_rows({{1, 1, 5}, {1, 2, 6}, {1, 2, 6}, {2, 1, 6}, {missing, 1, 9}});
    ASSERT_TRUE(prepare(CategorizedPie, {{Role::FirstCategory, {1}}, {Role::SecondCategory, {2}}, {Role::X, {3}}}));
    // The counts come in pairs, for the values 5 and 6. The code of a panel is its first category
    // plus 256 times its row, and the second variable starts from its highest category: code 0 is
    // the panel (1, 2) with two sixes, and 256 is (1, 1) with one five. The case without a first
    // category belongs to no panel.
    EXPECT_EQ(ys(0), (Numbers{0, 2, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(column(codes(0), &PointXY::y), (Numbers{0, 0, 256, 256, 1, 1, 257, 257}));
    // The fills count on through the panels, and skip every number of the form 16k + 1.
    EXPECT_EQ(column(codes(0), &PointXY::x), (Numbers{514, 771, 1028, 1285, 1542, 1799, 2056, 2313}));
    EXPECT_EQ(record.g2d.case_label_count, 0) << "slices are named only by value labels";

    use_sample("iris");
    options.alpha_categories = true;
    options.exploded_slice.set(3);
    ASSERT_TRUE(prepare_x(PieCount, 5));
    // A fill stands in both bytes of its code, and the minus sign marks the third slice as the
    // exploded one.
    EXPECT_EQ(column(codes(0), &PointXY::x), (Numbers{2 * 256 + 2, 3 * 256 + 3, -(4 * 256 + 4)}));
    EXPECT_EQ(case_label_text(record.g2d, 0), "SETOSA");
    options.alpha_categories = false;
    ASSERT_TRUE(prepare_x(PieCount, 5));
    EXPECT_EQ(record.g2d.case_label_count, 0);
}

TEST_F(Histograms, LyingPanelsCaptionTheSecondVariableAcrossTheColumnsAndTheFirstDownTheRows) {
    use_rows({{1, 1, 5}, {1, 2, 6}, {1, 3, 6}, {2, 1, 6}, {2, 3, 7}});
    const Roles roles{{Role::FirstCategory, {1}}, {Role::SecondCategory, {2}}, {Role::X, {3}}};
    const auto values = [&](FarPtr<PieRecord> pie) {
        const PieRecord& categories = deref(pie);
        // Only the first entry_count bounds are in use.
        return Numbers(categories.lower_bounds.begin(), categories.lower_bounds.begin() + categories.entry_count);
    };
    ASSERT_TRUE(prepare(CategorizedHistogram, roles));
    EXPECT_EQ(values(plot(0).x_categories), (Numbers{1, 2}));
    EXPECT_EQ(values(plot(0).y_categories), (Numbers{3, 2, 1})) << "the second variable from its highest category";
    // A copy, because the next prepare overwrites the codes it is compared with.
    const Numbers upright_cells = column(codes(0), &PointXY::y);

    options.orientation = OrientationChoice::Horizontal;
    ASSERT_TRUE(prepare(CategorizedHistogram, roles));
    ASSERT_TRUE(record.horizontal);
    EXPECT_EQ(values(plot(0).x_categories), (Numbers{3, 2, 1}));
    EXPECT_EQ(values(plot(0).y_categories), (Numbers{1, 2}));
    EXPECT_EQ(column(codes(0), &PointXY::y), upright_cells) << "the cells keep their codes; the window turns the grid";
}

// Each of the 2500 panels gets exactly one case, as i % 50 and i div 50 together form every pair
// once.
TEST_F(Histograms, CellsBeyondTheFreeMemoryOrTheRoomEndTheGraphWhenNoFewerStepsHelp) {
    // 50 by 50 panels of 100 steps are more than the 25600 paragraphs of the largest free block, and 3000 div 2500
    // panels leaves a single step.
    use_cases(2500, [](int i) { return Row{i % 50 * 1.0, std::floor(i / 50.0), i * 1.0}; });
    options.first_categories = TextOption(TextMode::EqualSteps, 50);
    options.second_categories = TextOption(TextMode::EqualSteps, 50);
    options.x_categories = TextOption(TextMode::EqualSteps, 100);
    expect_message("Too many categories");
    EXPECT_FALSE(
        prepare(CategorizedHistogram, {{Role::FirstCategory, {1}}, {Role::SecondCategory, {2}}, {Role::X, {3}}}));

    // 50 panels of 100 steps fit the free memory but not the graph's room: refused, not fatal.
    options.x_categories = TextOption(TextMode::EqualSteps, 100);
    expect_message("Too many categories");
    EXPECT_FALSE(prepare(CategorizedHistogram, {{Role::FirstCategory, {1}}, {Role::X, {3}}}));
    // This refusal leaves the user's count as it was, unlike the limits that cut it and say so.
    EXPECT_EQ(options.x_categories.count, 100);
}

TEST_F(Histograms, OfTwoVariablesFillTheGridRowByRow) {
    use_rows({{1, 1, 1}, {1, 2, 2.5}, {3, 2, 1}, {3, 2, 3}, {2, missing, 1}});
    data.weight = {.on = true, .variable = 3};
    ASSERT_TRUE(prepare(Histogram3D, {{Role::X, {1}}, {Role::Y, {2}}}));
    const Graph3D& graph = record.g3d;
    EXPECT_EQ(graph.grid_columns, 3);
    const auto grid = deref(graph.grid_1, graph.grid_columns * graph.grid_rows);
    // The second variable runs fastest: x = 1 gives 1 and 2.5, x = 2 gives 0 and 0, and x = 3
    // gives 0 and 1 + 3 = 4. The only case at x = 2 lacks its y and is not counted, but the
    // integer 2 lies between 1 and 3 and keeps its place.
    EXPECT_EQ(Numbers(grid.begin(), grid.end()), (Numbers{1, 2.5, 0, 0, 0, 4}));
    EXPECT_EQ(graph.scales[Axis3D::X].max, 3.5f);
}

TEST_F(Histograms, ThreeDimensionalCountsStepByAtLeastOneAlsoWhenWeightsMakeFractions) {
    // Largest count 0.5: 1.1 x 0.5 = 0.55 is scaled 0..0.6 by tenths, and the step is raised to 1. Largest 7: 7.7 is
    // scaled 0..8 by ones.
    data.weight = {.on = true, .variable = 3};
    for (const auto& [rows, end] : {std::pair(std::vector<Row>{{1, 1, 0.2}, {2, 1, 0.3}, {2, 1, 0.2}}, 0.6f),
                                    {std::vector<Row>{{1, 1, 3.5}, {1, 1, 3.5}, {2, 1, 1}}, 8.0f}}) {
        use_rows(rows);
        ASSERT_TRUE(prepare(Histogram3D, {{Role::X, {1}}, {Role::Y, {2}}}));
        const ScaleRecord& z = record.g3d.scales[Axis3D::Z];
        EXPECT_EQ(z.min, 0);
        EXPECT_FLOAT_EQ(z.max, end);
        EXPECT_EQ(z.step, 1);
    }
}

TEST_F(Histograms, OnlyAnAxisOfBoundariesTakesPlainTicks) {
    // Reads the current record at each call, so it can be used again after every prepare.
    const auto ticks = [&] {
        const AxisStyle& axis = general().axes[AxisId::LowerX];
        return std::tuple(int{axis.major_size}, axis.major_kind, int{axis.minor_size}, axis.minor_kind);
    };
    use_rows({{0.5}, {2}, {6}});
    use_boundaries("0 1 3 7");
    ASSERT_TRUE(prepare_x(Histogram, 1));
    EXPECT_EQ(deref(general().scale_tables[AxisId::LowerX]).labels[2].view(), "3");
    EXPECT_EQ(ticks(), std::tuple(2, TickKind::Inside, 0, TickKind::Off));

    // Integers get 2 major ticks and 1 minor one, unless their value labels stand there; those leave the sizes to the
    // style, and a table of labels switches the minor ticks off.
    use_sample("iris");
    options.x_categories = TextOption(TextMode::Integer);
    ASSERT_TRUE(prepare_x(Histogram, 5));
    EXPECT_EQ(ticks(), std::tuple(2, TickKind::Inside, 1, TickKind::Off));
    options.alpha_categories = true;
    ASSERT_TRUE(prepare_x(Histogram, 5));
    EXPECT_EQ(deref(general().scale_tables[AxisId::LowerX]).labels[0].view(), "SETOSA");
    EXPECT_EQ(ticks(), std::tuple(int{style_unset}, TickKind::Inside, int{style_unset}, TickKind::Off));
}

TEST_F(Histograms, PiesStandAboveTheMiddleOfTheirCountsInEveryPanel) {
    use_sample("iris");
    options.pie_ellipse = true;
    ASSERT_TRUE(prepare_x(PieCount, 5));
    // The species are 1..3 with 50 cases each: x0 = (1 + 3) / 2, y0 = 0.44 * 50 + 0.56 * 50.
    EXPECT_EQ(plot(0).pie.centre_x, 2);
    EXPECT_FLOAT_EQ(plot(0).pie.centre_y, 50);
    EXPECT_EQ(plot(0).pie.x_radius, 35);

    use_rows({{1, 1}, {1, 2}, {1, 2}, {2, 4}});
    ASSERT_TRUE(prepare(CategorizedPie, {{Role::FirstCategory, {1}}, {Role::X, {2}}}));
    // Counts 1, 2, 0, 0 and 0, 0, 0, 1 over the values 1..4.
    EXPECT_FLOAT_EQ(plot(0).pie.centre_x, 2.5f);
    // The height is 0.44 times the smallest count plus 0.56 times the largest. Empty slices count
    // too, so the smallest is 0 here and 0.56 * 2 remains.
    EXPECT_FLOAT_EQ(plot(0).pie.centre_y, 0.56f * 2);
    EXPECT_EQ(plot(0).pie.x_radius, 35) << "the same radius in panels";
}

TEST_F(Histograms, ThreeDimensionalOnesStepBoundariesByTheNarrowestAndWriteThemOut) {
    use_rows({{0.5, 1}, {2, 2}, {6, 1}});
    // The cells are 1, 2 and 4 wide, and the narrowest sets the step of the axis, 1.
    use_boundaries("0 1 3 7");
    options.y_categories = TextOption(TextMode::Text);
    options.y_categories.set_text("0 1 2");
    ASSERT_TRUE(prepare(Histogram3D, {{Role::X, {1}}, {Role::Y, {2}}}));
    const ScaleRecord& x = record.g3d.scales[Axis3D::X];
    EXPECT_EQ((std::array<float, 3>{x.min, x.max, x.step}), (std::array<float, 3>{0, 7, 1}));
    EXPECT_EQ(record.g3d.axes[Axis3D::X].values_mode, ValuesMode::Text);
    // Each bound stands at its own value, however unequal the cells.
    const AxisDescTable& bounds = deref(record.g3d.scale_tables[Axis3D::X]);
    for (const auto& [row, text, at] : {std::tuple(0, "0", 0.0f), {1, "1", 1.0f}, {2, "3", 3.0f}, {3, "7", 7.0f}}) {
        EXPECT_EQ(bounds.labels[row].view(), text);
        EXPECT_EQ(bounds.coordinates[row], at);
    }

    options.alpha_categories = true;
    ASSERT_TRUE(prepare(Histogram3D, {{Role::X, {1}}, {Role::Y, {2}}}));
    EXPECT_NE(record.g3d.axes[Axis3D::X].values_mode, ValuesMode::Text) << "value labels are for integers only";

    // Integers 1..20 span at most 36, so they step by 1 from half a step below the first.
    use_cases(20, [](int i) { return Row{i + 1.0, 1}; });
    options.x_categories = TextOption(TextMode::Integer);
    options.y_categories = TextOption(TextMode::Integer);
    ASSERT_TRUE(prepare(Histogram3D, {{Role::X, {1}}, {Role::Y, {2}}}));
    const ScaleRecord& whole = record.g3d.scales[Axis3D::X];
    EXPECT_EQ((std::array<float, 3>{whole.min, whole.max, whole.step}), (std::array<float, 3>{0.5f, 20.5f, 1}));
}

TEST_F(Histograms, WithoutCasesSaySo) {
    use_rows({{1, missing}, {2, missing}});
    const auto expect_refusals = [&](int variable) {
        // The graphs reach the tested variable through different roles, so each way of counting
        // has to notice by itself that no case is left.
        const std::pair<GraphNumber, Roles> graphs[] = {
            {Histogram, {{Role::X, {variable}}}},
            {PieCount, {{Role::X, {variable}}}},
            {BoxPlot, {{Role::X, {1}}, {Role::Y, {variable}}}},
            {CategorizedHistogram, {{Role::FirstCategory, {variable}}, {Role::X, {1}}}},
            {Histogram3D, {{Role::X, {1}}, {Role::Y, {variable}}}},
        };
        for (const auto& [graph, roles] : graphs) {
            expect_message("NO CASES in this subset");
            EXPECT_FALSE(prepare(graph, roles)) << find_graph(graph)->name;
        }
    };
    // Three ways to be left without cases: the variable has only missing values, the selection
    // takes neither case, or the bounds 10 to 20 hold neither 1 nor 2. The selection is cleared
    // before the third, so that the bounds alone must bring about the refusal.
    expect_refusals(2);
    select("V1>5");
    expect_refusals(1);
    data.selection = {};
    use_boundaries("10 20");
    expect_refusals(1);
}

} // namespace
} // namespace nuv::grafmenu
