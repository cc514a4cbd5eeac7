/*
 * Prepares the 3D and two-view graphs and checks the values, scales, labels and titles in the
 * finished record. The tests open a made file, set options and selection, and call `prepare`; the
 * helpers then copy out what the latest call stored. Smaller files pin down which cases are kept
 * and in what order. Larger ones show the three ways of dealing with too many cases: a trace is
 * cut, a plain scatterplot gets mean points, and a fit gets a sample of real cases.
 */
#include "tests/grafmenu/plotprep/prep_fixture.hpp"

#include <cmath>

namespace nuv::grafmenu {
namespace {

using enum GraphNumber;
using Values = std::vector<float>;

class SpacePlots : public PrepFixture {
protected:
    // An alias of the fixture's record, so it shows the result of the latest successful `prepare`.
    const Graph3D& graph = record.g3d;
    const Roles xyz{{Role::X, {1}}, {Role::Y, {2}}, {Role::Z, {3}}};
    const Roles two_z{{Role::X, {1}}, {Role::Y, {2}}, {Role::ZList, {3, 4}}};
    // Variable 4 splits the cases into two views, one series for each of its values.
    const Roles two_views{{Role::FirstCategory, {4}}, {Role::X, {1}}, {Role::Y, {2}}, {Role::Z, {3}}};

    const Plot3DRecord& series(int slot) const { return deref(graph.plot_records.at(slot)); }

    Values values(int slot, Axis3D axis) const {
        // The axes of a series share one count, so index i is the same case on each of them.
        const auto stored = deref(series(slot).values[axis], series(slot).value_count);
        return {stored.begin(), stored.end()};
    }

    // Labels are numbered on through the series: those of the second view follow those of the
    // first.
    std::string label(int point) const { return deref(graph.point_labels, graph.point_label_count)[point].str(); }

    /// A cloud that fills the unit cube, with a fourth variable that is 1 in one case of a thousand and else 0.
    void use_cloud(int count) {
        // The fractional parts of three unrelated multiples spread the points without lining them
        // up. Case 7 has the rare value, so even 20 cases fill both views.
        use_cases(count, [](int i) {
            return Row{std::fmod(i * 0.81917, 1), std::fmod(i * 0.671043, 1), std::fmod(i * 0.5497004, 1),
                       i % 1000 == 7 ? 1.0 : 0.0};
        });
    }
};

TEST_F(SpacePlots, TheGraphAndItsOptionsChooseTypeAndMethod) {
    using T = PlotType3D;
    using M = SurfaceMethod;
    // Each row gives a graph, the fit and formula that are switched on, and the type and method
    // that must result. Most graphs fix their own method and ignore settings they have no use for.
    // For Scatterplot3D a fit goes before the formula, and the formula before raw data.
    const struct {
        GraphNumber graph;
        SurfaceFit fit;
        bool formula;
        T type;
        M method;
    } cases[] = {
        {LeastSquaresFit3D, SurfaceFit::Linear, true, T::Surface, M::LeastSquares},
        {FunctionPlot3D, SurfaceFit::Linear, true, T::Surface, M::UserFunction},
        {Scatterplot3D, SurfaceFit::Off, false, T::Scatter, M::RawData},
        {Scatterplot3D, SurfaceFit::Spline, true, T::Surface, M::SplineSmooth},
        {Scatterplot3D, SurfaceFit::Off, true, T::Surface, M::UserFunction},
        {SpacePlot, SurfaceFit::Linear, true, T::Space, M::RawData},
        {SpectralPlot, SurfaceFit::Linear, true, T::Spectral, M::RawData},
        {SpikesPlot, SurfaceFit::Linear, true, T::Deviation, M::RawData},
        {SurfaceDataPlot, SurfaceFit::Off, true, T::Scatter, M::RawData},
        {SurfaceFunctionPlot, SurfaceFit::Linear, true, T::Surface, M::UserFunction},
        {TracePlot, SurfaceFit::Linear, true, T::Trace, M::RawData},
        {ContourPlot, SurfaceFit::NegExp, true, T::Contour, M::NegativeExponential},
        {Scatterplot4D, SurfaceFit::Off, false, T::Scatter, M::RawData},
        {SurfacePlot4D, SurfaceFit::Linear, false, T::Space, M::LinearSmooth},
    };
    use_cloud(20);
    // The cloud lies in 0..1, so a Z axis that reaches down to -10 shows that the graph used this
    // level.
    options.deviation_level.set(-10);
    for (const auto& wanted : cases) {
        SCOPED_TRACE(static_cast<int>(wanted.graph));
        options.surface_fit = wanted.fit;
        options.custom_function.mode = wanted.formula ? TextMode::Text : TextMode::Off;
        // The comparison relies on the two 4D graphs coming last in the order of the enumeration.
        ASSERT_TRUE(prepare(wanted.graph, wanted.graph >= Scatterplot4D ? two_views : xyz));
        EXPECT_EQ(graph.type, wanted.type);
        EXPECT_EQ(graph.surface_method, wanted.method);
        EXPECT_EQ(graph.scales[Axis3D::Z].min <= -10, wanted.graph == SpikesPlot);
    }
}

TEST_F(SpacePlots, IncompleteCasesAreDroppedButLeaveGapsInATrace) {
    use_rows(
        {{1, 10, 100, 7}, {2, missing, 200, 8}, {3, 30, missing, 900}, {4, 40, missing, missing}, {5, 50, 500, 6}});
    ASSERT_TRUE(prepare(MultipleScatterplot3D, two_z));
    // Case 2 lacks Y and case 4 lacks both Z values, so both go. Case 3 stays because its second Z
    // is present.
    EXPECT_EQ(values(1, Axis3D::X), (Values{1, 3, 5}));
    EXPECT_EQ(values(1, Axis3D::Z), (Values{7, 900, 6}));
    EXPECT_TRUE(is_missing_value(values(0, Axis3D::Z)[1]));
    // The 900 occurs only in the second series, but both share one Z axis.
    EXPECT_GE(graph.scales[Axis3D::Z].max, 900);
    EXPECT_EQ(series(1).name.str(), "D");

    ASSERT_TRUE(prepare(TracePlot, xyz));
    // A trace joins points in file order, so incomplete cases stay as gaps instead of being
    // bridged. Cases 2, 3 and 4 lack Y or Z, and their X is blanked too.
    ASSERT_EQ(series(0).value_count, 5);
    EXPECT_EQ(std::ranges::count_if(values(0, Axis3D::X), is_missing_value), 3);
}

TEST_F(SpacePlots, LabelsFollowTheirCasesIntoTheTwoViews) {
    use_rows({{1, 0, 0, 2}, {2, 0, 0, 1}, {3, 0, 0, 2}});
    options.case_labels.set(0);
    ASSERT_TRUE(prepare(Scatterplot4D, two_views));
    EXPECT_EQ(values(0, Axis3D::X), (Values{2}));
    EXPECT_EQ(values(1, Axis3D::X), (Values{1, 3}));
    // Storing by view puts case 2 first, and the labels have to be reordered in the same way.
    EXPECT_EQ(label(0) + label(1) + label(2), "#2#1#3");
    // The first name and its 36 blanks take 40 characters, which places the second name at column
    // 40.
    EXPECT_EQ(title_text(0), "v4=1" + std::string(36, ' ') + "v4=2");
}

TEST_F(SpacePlots, FormulasLeaveALineToNameTheTwoViews) {
    use_cloud(100);
    select("V1>0");
    options.display_function = true;
    GraphRequest wanted = request(SurfacePlot4D, two_views);
    wanted.job_header = wanted.graph_header = "Header";
    ASSERT_TRUE(prepare(wanted));
    EXPECT_EQ(title_text(3), "@df");
    EXPECT_TRUE(title_text(4).starts_with("v4=0"));
}

TEST_F(SpacePlots, MarksCountFromTheFirstCaseOfTheRange) {
    use_cases(400, [](int i) { return Row{i + 1.0, 0, 0}; });
    options.select_points.mode = TextMode::Text;
    select("V1=300");
    GraphRequest wanted = request(TracePlot, xyz);
    // Cases are counted from 1 here: 300 to 400 gives 101 points.
    wanted.first_case = 300;
    ASSERT_TRUE(prepare(wanted));
    EXPECT_EQ(series(0).value_count, 101);
    // The marked case is number 300 in the file but the first point of the graph, so its mark is
    // 1.
    EXPECT_EQ(deref(graph.marked_points), 1);
    EXPECT_EQ(series(0).name.str(), "selected");
}

TEST_F(SpacePlots, ALongTraceIsCutAndSaysSo) {
    for (const int count : {1665, 1666}) {
        use_cloud(count);
        ASSERT_TRUE(prepare(TracePlot, xyz));
        // 1665 points are the limit. The 1666th is dropped, and only then does the title say so.
        EXPECT_EQ(series(0).value_count, 1665);
        EXPECT_EQ(title_text(0), count == 1665 ? "" : "Truncated Trace Plot");
    }
}

TEST_F(SpacePlots, ManyCasesCondenseIntoMeanPointsThatKeepTheStrayOnes) {
    use_cloud(100'000);
    options.case_labels.set(0);
    ASSERT_TRUE(prepare(MultipleScatterplot3D, two_z));
    EXPECT_EQ(title_text(0), "");
    EXPECT_EQ(graph.point_label_count, 0);
    EXPECT_GT(series(0).value_count, 1000);
    EXPECT_LE(series(0).value_count, 2000);
    // The second Z is 0 or 1, so averaging a rare case with its neighbours would give a fraction.
    // Values of exactly 1 are rare cases that were kept apart.
    EXPECT_GT(std::ranges::count(values(1, Axis3D::Z), 1.0f), 20);

    ASSERT_TRUE(prepare(Scatterplot4D, two_views));
    // The two views share one budget, and the rare one must still get its part.
    EXPECT_LE(series(0).value_count + series(1).value_count, 2666);
    EXPECT_GT(series(1).value_count, 20);
}

TEST_F(SpacePlots, AFitGetsRealCasesFromTheWholeFileAndAllOfARareCategory) {
    use_cases(100'000, [](int i) { return Row{1.0 * i, i % 13 * 1.0, 2.0 * i + i % 13, i % 1000 == 7 ? 1.0 : 0.0}; });
    options.surface_fit = SurfaceFit::Linear;
    ASSERT_TRUE(prepare(SurfacePlot4D, two_views));
    for (int item = 0; item < title::top_count; ++item)
        EXPECT_NE(title_text(item), "Condensed Data Plot");
    // All 100 cases of the rare category are kept; the sampling falls on the other 99,900.
    EXPECT_EQ(series(1).value_count, 100);
    const Values x = values(0, Axis3D::X);
    const Values y = values(0, Axis3D::Y);
    const Values z = values(0, Axis3D::Z);
    ASSERT_EQ(x.size(), 1149u);
    // 1149 picks spread over 99,900 cases lie about 87 apart, so the last one must come from the
    // end of the file.
    EXPECT_GT(x.back(), 99'800);
    for (std::size_t i = 0; i < x.size(); ++i)
        ASSERT_EQ(z[i], 2 * x[i] + y[i]);
}

TEST_F(SpacePlots, NoSelectedCaseGivesAMessage) {
    use_cloud(20);
    select("V1>5");
    for (const GraphNumber number : {Scatterplot3D, TracePlot, SurfacePlot4D}) {
        // One queued answer serves one message box, so each graph needs its own.
        expect_message("NO CASES in this subset");
        EXPECT_FALSE(prepare(number, number == SurfacePlot4D ? two_views : xyz));
    }
}

} // namespace
} // namespace nuv::grafmenu
