/*
 * Checks the data range found for each axis, the scale worked out from it and the labels placed
 * along that scale. The graph tests fill plots through a builder, call finish() and only then ask
 * for ranges. The label tests need no graph and pass a scale straight to a helper that returns the
 * coordinates filled in.
 */
#include "editors/shared/scaling/autoscale.hpp"
#include "editors/shared/scaling/default_labels.hpp"
#include "tests/support/built_graph.hpp"

#include <gmock/gmock.h>

namespace nuv::editors {
namespace {

using testing::FieldsAre;
using testing::Optional;

class Autoscale : public testing::Test, protected test::BuiltGraph {};

TEST_F(Autoscale, EachAxisTakesThePlotsThatUseIt) {
    grafmenu::Builder2D& builder = description.begin_2d(0);
    // The x of 99 is ignored because its y is missing, and plot 2 because its type is None. The
    // lower x axis serves both remaining plots, giving 1 to 3, while the y ranges stay apart by
    // side.
    test::add_points(builder, 0, {{1.0f, 10.0f}, {99.0f, missing_value}, {2.0f, 20.0f}});
    test::add_points(builder, 1, {{3.0f, -5.0f}}).side = YSide::Right;
    test::add_points(builder, 2, {{500.0f, 500.0f}}).type = PlotType2D::None;
    const Graph2D& graph = finish().g2d;
    EXPECT_THAT(axis_data_range(graph, AxisId::LowerX), Optional(FieldsAre(1, 3)));
    EXPECT_THAT(axis_data_range(graph, AxisId::LeftY), Optional(FieldsAre(10, 20)));
    EXPECT_THAT(axis_data_range(graph, AxisId::RightY), Optional(FieldsAre(-5, -5)));
}

TEST_F(Autoscale, BoxesAndTheirPartnersWidenTheRange) {
    grafmenu::Builder2D& builder = description.begin_2d(0);
    PlotRecord2D& boxes = test::add_points(builder, 0, {{1.0f, 10.0f}});
    boxes.type = PlotType2D::MinMaxX;
    boxes.bar_style = BarStyle::Box;
    boxes.width = 0.5f;
    boxes.partner = 1;
    // Type None does not exclude a partner: its y of 30 widens the range of plot 0. In x, a box of
    // width 0.5 at 1 reaches a quarter to each side.
    test::add_points(builder, 1, {{1.0f, 30.0f}}).type = PlotType2D::None;
    const Graph2D& graph = finish().g2d;
    EXPECT_THAT(axis_data_range(graph, AxisId::LowerX), Optional(FieldsAre(0.75f, 1.25f)));
    EXPECT_THAT(axis_data_range(graph, AxisId::LeftY), Optional(FieldsAre(10, 30)));
}

TEST_F(Autoscale, In3DMissingValuesAndEmptyPlotsDoNotCount) {
    grafmenu::Builder3D& builder = description.begin_3d({});
    // Plot 0 has no values at all, and z[1] of plot 2 is never set. Neither may disturb the range
    // -3 to 5.
    builder.plot_create(0, {});
    const grafmenu::Series3D series = builder.plot_create(2, {.value_count = 3});
    series.z[0] = -3;
    series.z[2] = 5;
    const Graph3D& graph = finish().g3d;

    ScaleRecord scale{.type = ScaleType::Logarithm};
    EXPECT_EQ(spec3d_autoscale(graph, Axis3D::X, scale), Autoscaled::NoData);
    // A logarithm cannot show -3, so the scale is turned to linear and still filled in: -4 to 6 in
    // steps of 2 encloses the data.
    EXPECT_EQ(spec3d_autoscale(graph, Axis3D::Z, scale), Autoscaled::LogNotPositive);
    EXPECT_THAT(scale, FieldsAre(ScaleType::Linear, ScalingMode::AutoFromZero, -4, 6, 2));
}

// The table is taken by value, so each call starts from a fresh one unless the caller passes
// labels. Unused places hold missing values and are dropped.
std::vector<float> default_coordinates(const ScaleRecord& scale, AxisDescTable table = {}) {
    axis_desc_fill(table, scale);
    std::vector<float> coordinates(table.coordinates.begin(), table.coordinates.end());
    std::erase_if(coordinates, is_missing_value);
    return coordinates;
}

TEST(DefaultLabels, StandAtTheMajorTicks) {
    using testing::ElementsAre;
    // An automatic scale has its ticks at multiples of the step, the first at or above -3 being
    // -2. A manual one counts from its minimum instead: -3, -1, 1, 3.
    EXPECT_THAT(default_coordinates({.min = -3, .max = 7, .step = 2}), ElementsAre(-2, 0, 2, 4, 6));
    EXPECT_THAT(default_coordinates({.mode = ScalingMode::Manual, .min = -3, .max = 3, .step = 2}),
                ElementsAre(-3, -1, 1, 3));
    // With so small a step, the last tick must still be reached despite float rounding.
    EXPECT_THAT(default_coordinates({.min = 0, .max = 2e-5f, .step = 1e-5f}), ElementsAre(0, 1e-5f, 2e-5f));
    // 1001 ticks would fit the scale, but the table stops at 50.
    EXPECT_EQ(default_coordinates({.min = 0, .max = 1000, .step = 1}).size(), 50u);
    EXPECT_THAT(default_coordinates({.min = 0, .max = 10, .step = 0}), testing::IsEmpty());
    // One label typed by the user keeps the whole table from being filled, so the coordinates stay
    // zero.
    EXPECT_THAT(default_coordinates({.min = 1, .max = 5, .step = 1}, {.labels = {"typed"}}), testing::Each(0));
}

} // namespace
} // namespace nuv::editors
