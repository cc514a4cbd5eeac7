/*
 * Feeds the graph preparation with columns at the edges of what a float can hold, and asks for
 * finite scales with a start below the end and a positive step. Each file is loaded once and then
 * prepared as many kinds of graph, with the same options.
 */
#include "tests/grafmenu/plotprep/prep_fixture.hpp"

namespace nuv::grafmenu {
namespace {

struct AwkwardFile {
    const char* name;
    int cases;
    double (*value)(int index);
};

// The huge values alternate in sign close to the largest float, so their range overflows one. The
// tiny ones, up to about 9e-41, are all below the smallest normal float. Near 1e9 neighbouring
// floats are 64 apart, so the last file has just two neighbouring values.
constexpr AwkwardFile awkward_files[] = {
    {"one case", 1, [](int) { return 7.0; }},
    {"constant", 7000, [](int) { return -3e20; }},
    {"huge", 9000, [](int i) { return (i % 2 == 0 ? 3.4e38 : -3.4e38) * (1 - i * 1e-5); }},
    {"tiny", 9000, [](int i) { return i * 1e-44; }},
    {"barely apart", 9000, [](int i) { return 1e9 + i % 2 * 64; }},
};

class AwkwardData : public PrepFixture {
protected:
    void expect_usable_scales(GraphNumber graph, const Roles& roles) {
        SCOPED_TRACE(find_graph(graph)->name);
        // A failed preparation ends this helper alone; the other graphs are still tried.
        ASSERT_TRUE(prepare(graph, roles));
        for (const AxisId axis : scaled_axes_2d) {
            const auto [start, end, step] = scale(axis);
            EXPECT_TRUE(std::isfinite(start) && std::isfinite(end) && start < end && step > 0)
                << start << " " << end << " " << step;
        }
    }
};

TEST_F(AwkwardData, StillGiveAGraphWithUsableScales) {
    options.first_categories = options.second_categories = TextOption(TextMode::EqualSteps, 38);
    options.x_categories = options.first_categories;
    options.ellipse = EllipseChoice::Confidence;
    options.ellipse_coefficient.set(0.9f);
    options.confidence_level.set(0.95f);
    options.linear_fit = options.display_function = true;
    const Roles xy{{Role::X, {1}}, {Role::Y, {2}}};
    const Roles panels{{Role::FirstCategory, {1}}, {Role::SecondCategory, {2}}, {Role::X, {1}}, {Role::Y, {2}}};

    for (const AwkwardFile& file : awkward_files) {
        SCOPED_TRACE(file.name);
        // The second column takes the same function at 7 times the index, wrapped round, so with
        // 9000 cases it holds the first column's values in another order.
        use_cases(file.cases, [&](int i) { return Row{file.value(i), file.value(i * 7 % file.cases)}; });
        for (const GraphNumber graph : {GraphNumber::Scatterplot, GraphNumber::MultiFunctionFit,
                                        GraphNumber::FrequencyScatterplot, GraphNumber::Voronoi})
            expect_usable_scales(graph, xy);
        expect_usable_scales(GraphNumber::CategorizedScatterplot, panels);
        for (const GraphNumber graph : {GraphNumber::HangingBars, GraphNumber::PieCount, GraphNumber::MultiPatternBar})
            expect_usable_scales(graph, {{Role::X, {1}}});
        expect_usable_scales(GraphNumber::BoxPlot, xy);
        expect_usable_scales(GraphNumber::LinePlot, {{Role::X, {1}}});
        expect_usable_scales(GraphNumber::PieChart, {{Role::X, {1}}});
        expect_usable_scales(GraphNumber::ColumnChart, {{Role::XList, {1, 2}}});
        // These are not drawn on the 2D axes, so just the preparation is checked.
        for (const GraphNumber graph : {GraphNumber::LineGraph3D, GraphNumber::SunRayIcons, GraphNumber::SquareMatrix})
            EXPECT_TRUE(prepare(graph, {{Role::XList, {1, 2}}}));
        expect_usable_scales(GraphNumber::NormalProbability, {{Role::X, {1}}});
        expect_usable_scales(GraphNumber::HalfNormalProbability, {{Role::X, {1}}});
    }
}

} // namespace
} // namespace nuv::grafmenu
