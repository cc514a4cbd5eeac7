/*
 * Checks by number alone, without drawing, where the ticks of a 3D axis stand and how its values
 * are written. A scale of type, mode, minimum, maximum and step goes into the tick setup, which
 * yields the major and minor places. The value labels are made from the same kind of scale.
 */
#include "grafwin/render/space/axes/axis_ticks.hpp"

#include <gtest/gtest.h>

namespace nuv::grafwin {
namespace {

TEST(AxisTicks3D, AStepIsDividedByThreeFourOrFiveWithinAFortiethOfIt) {
    const std::pair<double, int> cases[] = {{3, 3},   {6, 3},  {4, 4}, {20, 4}, {1, 5},
                                            {0.5, 5}, {25, 5}, {2, 4}, {10, 5}, {200, 3}};
    for (const auto& [step, parts] : cases)
        EXPECT_EQ(g3d_minor_division(step), parts) << step;
}

TEST(AxisTicks3D, TicksCountFromZeroOrFromTheMinimum) {
    const AxisTicks from_zero = g3d_axis_ticks_setup({ScaleType::Linear, ScalingMode::ManualFromZero, 0, 1000, 200});
    EXPECT_EQ(from_zero.majors(), (std::vector<double>{0, 200, 400, 600, 800, 1000}));
    // Five steps of three parts make 15 intervals and so 16 places: the minor ticks include those
    // at the major ones.
    ASSERT_EQ(from_zero.minor_count, 16);
    EXPECT_DOUBLE_EQ(from_zero.minors()[1], 200.0 / 3);

    const AxisTicks from_min = g3d_axis_ticks_setup({ScaleType::Linear, ScalingMode::Manual, 0.5, 10, 2});
    EXPECT_EQ(from_min.majors(), (std::vector<double>{0.5, 2.5, 4.5, 6.5, 8.5}));
    EXPECT_EQ(from_min.first_minor, 0.5);

    // Below the first major tick the minor ones go on down to the minimum.
    const AxisTicks offset = g3d_axis_ticks_setup({ScaleType::Linear, ScalingMode::AutoFromZero, 0.7, 10, 2});
    // Step 2 has four parts of 0.5. From 0.7 upwards the first multiple of 2 is 2, and the first
    // multiple of 0.5 is 1.
    EXPECT_EQ(offset.first_major, 2);
    EXPECT_EQ(offset.first_minor, 1);
    EXPECT_EQ(offset.minors().back(), 10);

    EXPECT_EQ(g3d_axis_ticks_setup({ScaleType::Linear, ScalingMode::Manual, 0, 10, 0}).major_count, 0);
}

TEST(AxisTicks3D, FormattedValuesNearAWholeNumberAreRounded) {
    AxisStyle style{};
    style.values_mode = ValuesMode::Numeric;
    style.value_format = 62;
    const std::vector<ValueLabel> labels =
        g3d_value_labels(style, {ScaleType::Linear, ScalingMode::Manual, 0.99f, 3, 1}, nullptr);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].text, "  1.00");
    // 0.99 is 0.01 from 1 and was rounded above; 2.03 is 0.03 from 2, beyond the 0.025 allowed,
    // and stays.
    EXPECT_DOUBLE_EQ(g3d_snap_value(2.03, 0.025), 2.03);
}

} // namespace
} // namespace nuv::grafwin
