/*
 * Checks the rules of the 3D editor directly, without keys or a screen: which bad setting is
 * reported first, when the computed grid must be made again, and how limits follow the scaling
 * mode. A grid rule is made from the record before an edit and asked to settle it afterwards, so
 * the order of the two matters. The fixture's graph starts with good settings and a valid grid,
 * and a test spoils one thing at a time.
 */
#include "editors/spec3d/checks.hpp"
#include "editors/spec3d/grid_rule.hpp"
#include "editors/spec3d/scales.hpp"
#include "tests/support/built_graph.hpp"

#include <gtest/gtest.h>

namespace nuv::editors {
namespace {

using enum Axis3D;
using Leaving = GridRule::Leaving;

/// A computed surface over two points, (2, -3, -1) and (9, 5, 10), with three manual scales from 0 to 10.
class Rules3D : public testing::Test {
protected:
    static SharedRecord& build(test::BuiltGraph& built) {
        auto& builder =
            built.description.begin_3d({.type = PlotType3D::Surface, .method = SurfaceMethod::LinearSmooth});
        for (const Axis3D axis : all_axes_3d)
            builder.scale(axis) = {.mode = ScalingMode::ManualFromZero, .min = 0.0f, .max = 10.0f, .step = 1.0f};
        const grafmenu::Series3D series = builder.plot_create(0, {.value_count = 2});
        std::ranges::copy(std::array{2.0f, 9.0f}, series.x.begin());
        std::ranges::copy(std::array{-3.0f, 5.0f}, series.y.begin());
        std::ranges::copy(std::array{-1.0f, 10.0f}, series.z.begin());
        SharedRecord& record = built.finish();
        record.g3d.proportions = {1.0f, 1.0f, 1.0f};
        record.g3d.grid_valid = true;
        return record;
    }

    // Has to stay above record, whose initialiser builds the graph in it.
    test::BuiltGraph built;
    SharedRecord& record = build(built);
    Graph3D& graph = record.g3d;
};

TEST_F(Rules3D, TheFirstBadSettingNamesItsErrorAndField) {
    // The number tells the axis, 201 to 203 for X to Z, and the field tells the setting. Steps are
    // looked at before limits: with a Y step of 0 and an X minimum equal to its maximum, the
    // answer is 202 for the step. Equal limits are refused like reversed ones. An X scale from 0
    // to 10000 in steps of 1 has too many ticks, which is 232.
    const struct {
        void (*change)(Graph3D&);
        int error, field;
    } cases[] = {
        {[](Graph3D& g) { g.scales[X].step = 0.0f; }, 201, 18},
        {[](Graph3D& g) { g.scales[Y].step = 0.0f, g.scales[X].min = 10.0f; }, 202, 19},
        {[](Graph3D& g) { g.scales[X].min = 10.0f; }, 201, 12},
        {[](Graph3D& g) { g.scales[Z].max = -1.0f; }, 203, 14},
        {[](Graph3D& g) { g.scales[Z].type = ScaleType::Logarithm; }, 203, 23},
        {[](Graph3D& g) { g.scales[Z].type = ScaleType::Logarithm, g.scales[Z].min = -2.0f; }, 203, 23},
        {[](Graph3D& g) { g.scales[X].max = 10000.0f; }, 232, 18},
        {[](Graph3D& g) { g.proportions.y = 0.0f; }, 250, 112},
    };
    for (const auto& [change, error, field] : cases) {
        // A fresh copy for each case, so that one bad setting does not hide the next.
        Graph3D changed = graph;
        change(changed);
        const std::optional<BadSetting> bad = spec3d_check_axes(changed);
        ASSERT_TRUE(bad) << field;
        EXPECT_EQ(static_cast<int>(bad->number), error);
        EXPECT_EQ(bad->field, field);
    }

    // Only a step of 0 is refused, and only X is asked for its number of ticks.
    graph.scales[Y].step = -1.0f;
    // From 0 to 10 this makes 10000 steps, the number refused on X above.
    graph.scales[Z].step = 0.001f;
    graph.proportions.x = -1.0f;
    graph.scales[X].max = 10000.0f;
    // With neither ticks nor values to draw, the 10000 steps on X do not count.
    graph.axes[X].major_kind = TickKind::Off;
    graph.axes[X].values_mode = ValuesMode::Off;
    EXPECT_FALSE(spec3d_check_axes(graph));
}

TEST_F(Rules3D, OnlyWhatShapesTheGridMakesItInvalid) {
    const struct {
        void (*change)(SharedRecord&);
        bool stays_valid;
    } cases[] = {
        {[](SharedRecord& r) { r.g3d.type = PlotType3D::Contour; }, true},
        {[](SharedRecord& r) { r.g3d.scales[X].step = 2.0f; }, true},
        {[](SharedRecord& r) { r.g3d.grid_columns = 7; }, false},
        {[](SharedRecord& r) { r.g3d.scales[Y].min = -5.0f; }, false},
        {[](SharedRecord& r) { r.g3d.scales[Z].type = ScaleType::Logarithm; }, false},
        {[](SharedRecord& r) { r.fit_points = 17; }, false},
        {[](SharedRecord& r) { r.g3d.surface_method = SurfaceMethod::RawData; }, false},
    };
    // Made from the unchanged record, against which the changed copies are settled.
    const GridRule rule(record);
    for (const auto& [change, stays_valid] : cases) {
        SharedRecord changed = record;
        change(changed);
        EXPECT_EQ(rule.settle(changed, Leaving::StraightToGraph),
                  stays_valid ? ExitCode::ShowGraph : ExitCode::Prepare3D);
        EXPECT_EQ(changed.g3d.grid_valid, stays_valid);
        // The raw data method does not survive: settling puts another in its place.
        EXPECT_NE(changed.g3d.surface_method, SurfaceMethod::RawData);
    }
    // Nothing was changed and the grid stays valid, yet a normal leaving still asks for the
    // preparation.
    EXPECT_EQ(rule.settle(record, Leaving::Normally), ExitCode::Prepare3D);
    EXPECT_TRUE(graph.grid_valid);
}

TEST_F(Rules3D, AnEditedFormulaMakesTheGridInvalid) {
    graph.surface_method = SurfaceMethod::UserFunction;
    const GridRule rule(record);
    // Changed behind the pointer, so the fields of the graph itself are the same as when the rule
    // was made.
    deref(graph.user_function).text = "x*y";
    EXPECT_EQ(rule.settle(record, Leaving::StraightToGraph), ExitCode::Prepare3D);
}

TEST_F(Rules3D, AGivenGridKeepsItsSizeAndGetsItsRange) {
    graph.surface_method = SurfaceMethod::Fixed;
    graph.grid_columns = graph.grid_rows = 2;
    // The missing value must not count: the range comes from 7, 3 and 4 and is 3 to 7.
    std::ranges::copy(std::array{missing_value, 7.0f, 3.0f, 4.0f}, deref(graph.grid_1, 4).begin());
    const GridRule rule(record);
    graph.grid_rows = 40;
    EXPECT_EQ(rule.settle(record, Leaving::Normally), ExitCode::ShowGraph);
    EXPECT_EQ(graph.grid_rows, 2);
    EXPECT_EQ(graph.grid_z_min, 3);
    EXPECT_EQ(graph.grid_z_max, 7);
}

TEST_F(Rules3D, ManualLimitsComeBackAfterAutomaticOnes) {
    spec3d_scale_mode_changed(graph, Y, ScalingMode::AutoFromZero);
    // The second automatic mode must not save the limits of the first as manual ones. The data, -3
    // to 5, give -4 to 6, and the 0 to 10 from before both come back.
    spec3d_scale_mode_changed(graph, Y, ScalingMode::Auto);
    EXPECT_EQ(graph.scales[Y].min, -4);
    EXPECT_EQ(graph.scales[Y].max, 6);
    spec3d_scale_mode_changed(graph, Y, ScalingMode::Manual);
    EXPECT_EQ(graph.scales[Y].min, 0);
    EXPECT_EQ(graph.scales[Y].max, 10);

    // Set past the function, so no manual limits were saved for X.
    graph.scales[X].mode = ScalingMode::Auto;
    spec3d_scale_mode_changed(graph, X, ScalingMode::Manual);
    EXPECT_EQ(graph.scales[X].max, 10) << "an axis that was never manual keeps its limits";

    // Without values the automatic mode is not taken; the axis falls back to manual scaling from
    // zero.
    deref(graph.plot_records[0]).values[X] = {};
    spec3d_scale_mode_changed(graph, X, ScalingMode::Auto);
    EXPECT_EQ(graph.scales[X].mode, ScalingMode::ManualFromZero) << "there are no data to scale by";
}

} // namespace
} // namespace nuv::editors
