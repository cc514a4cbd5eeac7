/*
 * Checks the choice of axis limits and tick step for a range of data, and the choice of rows and
 * columns for a number of cells. choose_tick_step reads the type from the scale record and writes
 * min, max and step back into it, or returns false and leaves max as it was.
 */
#include "common/math/grid_size.hpp"
#include "common/math/tick_step.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace nuv {
namespace {

TEST(TickStep, GivesRoundLimitsOutsideTheData) {
    using enum ScaleType;
    const struct {
        ScaleType type;
        DataRange data;
        float min, max, step;
    } cases[] = {
        {Linear, {3.2f, 47.9f}, 0, 55, 11},
        {Linear, {-47.9f, -3.2f}, -55, 0, 11},
        {Linear, {2, 9}, 1.7f, 10.2f, 1.7f},
        {Linear, {-3, 5}, -4, 6, 2},
        {Linear, {0, 8}, -2, 10, 2},
        {Linear, {-0.3f, 0.4f}, -0.34f, 0.51f, 0.17f},
        {Linear, {0, 0}, -1, 1, 2},
        {Linear, {5, 5}, 0, 10, 10},
        {Linear, {-5, -5}, -10, 0, 10},
        {Logarithm, {0.5f, 1000}, 0.1f, 1200, 300},
        {Logarithm, {0.5f, 80}, 0.1f, 95, 19},
    };
    // For 2 to 9 the step is 1.7 and the limits are 1 and 6 steps, 1.7 and 10.2. Data from 0 to 8
    // gets -2 to 10, so a limit does not rest on the data's edge. For logarithms min is 0.1, a
    // power of ten below 0.5, while max is still a multiple of the step.
    for (const auto& [type, data, min, max, step] : cases) {
        SCOPED_TRACE(testing::Message() << data.lo << ".." << data.hi);
        ScaleRecord scale{.type = type};
        ASSERT_TRUE(choose_tick_step(scale, data));
        EXPECT_FLOAT_EQ(scale.min, min);
        EXPECT_FLOAT_EQ(scale.max, max);
        EXPECT_FLOAT_EQ(scale.step, step);
        // The float comparison takes -0 for 0, so the sign is checked apart: a max of zero must be
        // positive zero.
        EXPECT_EQ(std::signbit(scale.max.get()), max < 0);
    }
}

TEST(TickStep, RefusesALogarithmOfZero) {
    ScaleRecord scale{.type = ScaleType::Logarithm, .max = 7};
    EXPECT_FALSE(choose_tick_step(scale, {0, 10}));
    EXPECT_EQ(scale.max, 7);
}

TEST(TickStep, StaysFiniteAtTheEndsOfTheFloats) {
    // The span of the first range overflows a float, and near 1e9 neighbouring floats are 64
    // apart, so a smaller step could vanish when added.
    const DataRange cases[] = {
        {-FLT_MAX, FLT_MAX}, {FLT_MAX, FLT_MAX}, {0, FLT_TRUE_MIN}, {1e9f, std::nextafter(1e9f, 2e9f)}};
    for (const DataRange data : cases) {
        ScaleRecord scale{};
        ASSERT_TRUE(choose_tick_step(scale, data));
        EXPECT_TRUE(scale.min <= data.lo && scale.max >= data.hi && scale.min < scale.max && scale.step > 0);
        EXPECT_FALSE(is_missing_value(scale.min) || is_missing_value(scale.max) || is_missing_value(scale.step));
    }
}

TEST(GridSize, IsSquareOrOneColumnWider) {
    // The grid grows when the cells run out: 9 fit into 3 by 3, 10 need 3 by 4, and 13 need 4 by
    // 4. A count of 0 still gives one cell.
    const int cases[][3] = {{0, 1, 1}, {2, 1, 2}, {3, 2, 2}, {5, 2, 3}, {9, 3, 3}, {10, 3, 4}, {13, 4, 4}};
    for (const auto& [count, rows, columns] : cases) {
        EXPECT_EQ(near_square_grid(count).rows, rows) << count;
        EXPECT_EQ(near_square_grid(count).columns, columns) << count;
    }
}

} // namespace
} // namespace nuv
