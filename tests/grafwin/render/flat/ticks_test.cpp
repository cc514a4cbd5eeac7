/*
 * Checks the tick positions and label texts of an axis against short ranges worked out by hand. A
 * helper builds the scale record, and the tick and label functions are called on it directly, with
 * nothing drawn. Labels are joined with a bar after each, so one string shows their texts, order
 * and number.
 */
#include "grafwin/render/frame/ticks.hpp"

#include <gmock/gmock.h>

namespace nuv::grafwin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

ScaleRecord scale(ScalingMode mode, float min, float max, float step, ScaleType type = ScaleType::Linear) {
    return {type, mode, min, max, step};
}

TEST(Ticks, AreCountedFromZeroOrFromTheMinimum) {
    EXPECT_THAT(major_ticks(scale(ScalingMode::AutoFromZero, -3, 7, 2)), ElementsAre(-2, 0, 2, 4, 6));
    EXPECT_THAT(major_ticks(scale(ScalingMode::Auto, -3, 7, 2)), ElementsAre(-3, -1, 1, 3, 5, 7));
    EXPECT_THAT(major_ticks(scale(ScalingMode::AutoFromZero, 0.5, 250, 100, ScaleType::Logarithm)),
                ElementsAre(100, 200));
    // A step of 6 is parted in 3, so minor ticks fall on multiples of 2. Of 4, 6, 8, 10 and 12,
    // the major ticks 6 and 12 drop out.
    EXPECT_THAT(minor_ticks(scale(ScalingMode::AutoFromZero, 3, 13, 6)), ElementsAre(4, 8, 10));
    // One major tick still has minor ones on both sides of it.
    EXPECT_THAT(minor_ticks(scale(ScalingMode::AutoFromZero, 1, 11, 6)), ElementsAre(2, 4, 8, 10));
    // Neither 0, on the minimum, nor 10, just short of the maximum, gets a grid line.
    EXPECT_THAT(grid_values(scale(ScalingMode::AutoFromZero, 0, 10.3F, 5)), ElementsAre(5));
    for (const auto& [step, parts] : {std::pair{1.5, 5}, {6.0, 3}, {8.0, 4}, {10.0, 5}, {2.0, 4}})
        EXPECT_EQ(axis_minor_division(step), parts) << step;
}

TEST(Ticks, AStepThatCannotBeMarchedGivesNone) {
    // Marching by 1e-30 would never move a float away from 1.
    for (const float step : {0.0F, -1.0F, 1e-30F, missing_value})
        EXPECT_THAT(major_ticks(scale(ScalingMode::Manual, 0, 1, step)), IsEmpty());
    // Short steps that can be marched get every tick.
    EXPECT_EQ(major_ticks(scale(ScalingMode::Manual, 0, 2000, 1)).size(), 2001U);
}

TEST(Ticks, LabelsShowNoRoundingNoise) {
    const auto texts = [](const ScaleRecord& of, u8 format) {
        std::string all;
        for (const ValueLabel& label :
             value_labels({.values_mode = ValuesMode::Numeric, .value_format = format}, of, nullptr))
            all += label.text + '|';
        return all;
    };
    // Marching from -0.3F in float steps need not hit zero exactly, yet the label there must read
    // 0.
    EXPECT_EQ(texts(scale(ScalingMode::Auto, -0.3F, 0.1F, 0.1F), 0), "-.3|-.2|-.1|0|.1|");
    EXPECT_EQ(texts(scale(ScalingMode::Auto, -3 * 0.11F, 0.11F, 0.11F), 0), "-.33|-.22|-.11|0|.11|");
    EXPECT_EQ(texts(scale(ScalingMode::Auto, -3 * 0.3F, 0.3F, 0.3F), 0), "-.9|-.6|-.3|0|.3|");
    EXPECT_EQ(texts(scale(ScalingMode::Auto, 1234567, 1234568, 1), 0), "1234567|1234568|");
    EXPECT_EQ(texts(scale(ScalingMode::AutoFromZero, 1, 8, 2.5), 61), "   2.5|   5.0|   7.5|");
}

TEST(Ticks, TableValuesKeepTheTablesOrderAndLeaveOutRowsThatCannotShow) {
    AxisDescTable table{};
    // Row 4 later gets a label but no coordinate, so it must start out as missing.
    table.coordinates.fill(missing_value);
    for (const auto& [row, text, at] :
         {std::tuple(0, "c", 3.F), {1, "a", 1.F}, {2, "", 2.F}, {3, "z", 20.F}, {5, "b", 2.F}}) {
        table.labels[row] = text;
        table.coordinates[row] = at;
    }
    table.labels[4] = "missing";
    std::string all;
    for (const ValueLabel& label :
         value_labels({.values_mode = ValuesMode::Text}, scale(ScalingMode::Manual, 0, 10, 1), &table))
        all += label.text + '|';
    // Row 2 has no text and 20 lies beyond the scale. The rest stay in row order, not sorted by
    // coordinate.
    EXPECT_EQ(all, "c|a|b|");
}

} // namespace
} // namespace nuv::grafwin
