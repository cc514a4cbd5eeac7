/*
 * Checks the numeric helpers behind the graphs: Student's t, weighted moments and regression, even
 * sampling and axis scales. The tests call them directly, without a file or a screen, and compare
 * them with published tables, with sums that can be done by hand, and with inputs at the edge of
 * what floating point can hold.
 */
#include "grafmenu/plotprep/axes/nice_scale.hpp"
#include "grafmenu/plotprep/statistics/even_sample.hpp"
#include "grafmenu/plotprep/statistics/moments.hpp"
#include "grafmenu/plotprep/statistics/student_t.hpp"

#include <gtest/gtest.h>

namespace nuv::grafmenu {
namespace {

TEST(StudentT, AgreesWithThePrintedTables) {
    const struct {
        double p;
        int df;
        double t;
    } table[] = {
        {0.975, 1, 12.706}, {0.9995, 1, 636.619}, {0.995, 3, 5.841},    {0.975, 11, 2.201},
        {0.6, 20, 0.257},   {0.975, 1000, 1.962}, {0.999, 1000, 3.098},
    };
    for (const auto& [p, df, t] : table) {
        EXPECT_NEAR(prob_t_quantile(p, df), t, 0.001);
        // The distribution is symmetric, so the quantile of 1 - p is the negative of that of p.
        EXPECT_NEAR(prob_t_quantile(1 - p, df), -t, 0.001);
        // For a negative t the function gives the smaller tail: -12.706 with 1 degree of freedom
        // gives 0.025, not 0.975.
        EXPECT_NEAR(prob_t_upper(-t, df), 1 - p, 0.0002);
    }
}

TEST(StudentT, HasFixedAnswersAtTheEdges) {
    EXPECT_EQ(prob_t_upper(0, 7), 0.5);
    // Beyond 10,000 degrees of freedom the result no longer changes.
    EXPECT_EQ(prob_t_upper(2, 50000), prob_t_upper(2, 10000));
    // The square of 1e200 overflows a double; the tail must come out as 0, not as a NaN.
    EXPECT_EQ(prob_t_upper(1e200, 1000), 0);
    // Close to the middle the quantile is exactly 0, and the two ends have fixed finite answers
    // instead of infinities.
    EXPECT_EQ(prob_t_quantile(0.505, 10), 0);
    EXPECT_EQ(prob_t_quantile(0, 10), 0);
    EXPECT_EQ(prob_t_quantile(1, 10), 100000);
}

TEST(Moments, StayExactOverAMillionOrderedYears) {
    Moments years;
    // The years 1990 to 2009 come in order, 50,000 of each, so the mean keeps moving during the
    // pass. For 20 equally frequent whole numbers the variance is (20 * 20 - 1) / 12 = 33.25.
    for (int i = 0; i < 1'000'000; ++i)
        years.add_weighted(1990 + std::floor(i / 50'000.0));
    EXPECT_NEAR(years.mean(), 1999.5, 1e-6);
    EXPECT_NEAR(years.variance(), (20 * 20 - 1) / 12.0, 1e-6);
}

TEST(Moments, AWeightCountsLikeRepeatedCases) {
    PairMoments pairs;
    // Weight 2 acts like the X values 0, 0, 1, 3: mean 1, variance (1 + 1 + 0 + 4) / 4 = 1.5,
    // divided by the total weight. All pairs lie on y = x + 1, which gives 11 at 10.
    pairs.add_weighted(0, 1, 2);
    pairs.add_weighted(1, 2);
    pairs.add_weighted(3, 4);
    EXPECT_DOUBLE_EQ(pairs.x().mean(), 1);
    EXPECT_DOUBLE_EQ(pairs.x().variance(), 1.5);
    EXPECT_DOUBLE_EQ(pairs.covariance(), 1.5);
    EXPECT_DOUBLE_EQ(regression_from_moments(pairs).at(10), 11);
}

TEST(Moments, AConstantXGivesALevelLineAndNoCorrelation) {
    PairMoments pairs;
    pairs.add_weighted(0.1, 2);
    pairs.add_weighted(0.1, 4);
    // Without spread in X there is no slope to find, so the line stays at the mean Y, (2 + 4) / 2
    // = 3, wherever it is asked. The correlation is empty, not zero.
    EXPECT_EQ(regression_from_moments(pairs).at(99), 3);
    EXPECT_FALSE(pairs.r_squared());
}

TEST(Moments, NoPairsGiveAMissingLine) {
    const RegressionLine line = regression_from_moments(PairMoments{});
    // All bits set is a NaN, which never equals itself, so the bits are compared. They have to
    // survive the narrowing to single precision.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(static_cast<float>(line.intercept)), 0xFFFFFFFFu);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(static_cast<float>(line.slope)), 0xFFFFFFFFu);
}

TEST(EvenSample, TakesOneFromEachStretchWithoutFollowingAPeriod) {
    EvenSample sample(12'000, 1000);
    int taken = 0;
    int by_month[12] = {};
    for (int item = 0; item < 12'000; ++item)
        if (sample.take()) {
            // Stretches are 12 items long, so item / 12 is the number of the stretch. It must
            // match the count so far: one item from each, in order.
            EXPECT_EQ(item / 12, taken++);
            ++by_month[item % 12];
        }
    EXPECT_EQ(taken, 1000);
    for (const int count : by_month)
        EXPECT_NEAR(count, 1000 / 12.0, 3);
}

TEST(EvenSample, SmallGroupsKeepAllTheirItems) {
    const std::vector<std::int64_t> sizes{5000, 0, 20, 900};
    // An equal share of 220 is more than 20, so that group keeps all its items. The remaining 200
    // are split evenly between the two large groups, whatever their sizes.
    EXPECT_EQ(share_budget(sizes, 220), (std::vector<std::int64_t>{100, 0, 20, 100}));
}

TEST(NiceScale, ChoosesStepsOfOneTwoOrFive) {
    // A minimum that lies on a step gets one more step below it, as 10 gives 5, but 0 stays 0. A
    // range without width still gets a usable scale. Near 9,931,200 neighbouring floats are 1
    // apart, so no finer step is possible.
    const struct {
        ValueRange data;
        AxisSpan scale;
    } table[] = {
        {{13, 50}, {10, 50, 5}},
        {{10, 50}, {5, 50, 5}},
        {{0, 40}, {0, 40, 5}},
        {{0.25f, 0.75f}, {0.2f, 0.8f, 0.1f}},
        {{-0.27f, -0.01f}, {-0.3f, 0, 0.05f}},
        {{5, 5}, {4.98f, 5.01f, 0.01f}},
        {{9931201, 9931231}, {9931200, 9931235, 1}},
    };
    for (const auto& [data, expected] : table) {
        const AxisSpan scale = axis_nice_scale(data);
        EXPECT_FLOAT_EQ(scale.start, expected.start) << data.min;
        EXPECT_FLOAT_EQ(scale.end, expected.end) << data.min;
        EXPECT_FLOAT_EQ(scale.step, expected.step) << data.min;
    }
}

TEST(NiceScale, CoversRangesAtTheLimitsOfSinglePrecision) {
    constexpr float largest = std::numeric_limits<float>::max();
    // The cases are a range without width where floats lie 64 apart, one whose width overflows a
    // float, one that cannot be widened upwards, and one below the smallest normal float.
    for (const ValueRange data : {ValueRange{1e9f, 1e9f}, {-largest, largest}, {largest, largest}, {0, 1e-40f}}) {
        const AxisSpan scale = axis_nice_scale(range_widen(data, 0.05));
        // The scale is made from the widened range but has to cover the original data and keep a
        // positive length.
        EXPECT_TRUE(scale.start <= data.min && scale.end >= data.max && scale.start < scale.end) << data.max;
        EXPECT_TRUE(scale.step > 0 && std::isfinite(scale.start) && std::isfinite(scale.end)) << data.max;
    }
}

} // namespace
} // namespace nuv::grafmenu
