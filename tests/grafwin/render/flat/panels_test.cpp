#include "common/graph/fatal_error.hpp"
#include "common/graph/point_list.hpp"
#include "grafwin/render/flat/panels/panel_cases.hpp"
#include "tests/grafwin/test_graph.hpp"

#include <gtest/gtest.h>

namespace nuv::grafwin {
namespace {

/// A panel with scales of its own takes them from the tick step of its cases' range, and from nothing else.
class PanelScaling : public testing::Test, public test::TestGraph {
protected:
    PanelScaling() {
        general.scales.items.fill({ScaleType::Linear, ScalingMode::Manual, 0, 10, 2});
        record.g2d.plot_count = 0;
    }

    void add(PlotType2D type, const std::vector<PointXY>& points) {
        const auto count = static_cast<std::uint16_t>(points.size());
        const auto list = create_point_list(session.arena(), count);
        std::ranges::copy(points, chunk_points(list).begin());
        const PlotRecord2D plot{.type = type,
                                .created_count = count,
                                .capacity = count,
                                .used_count = count,
                                .points = list,
                                .bar_style = BarStyle::Box,
                                .width = 1};
        record.g2d.plot_records[record.g2d.plot_count++] = session.arena().add_low(plot);
    }

    struct Limits {
        float min, max, step;
    };

    static void expect_scale(const ScaleRecord& scale, Limits limits) {
        EXPECT_NEAR(scale.min, limits.min, 1e-4);
        EXPECT_NEAR(scale.max, limits.max, 1e-4);
        EXPECT_NEAR(scale.step, limits.step, 1e-4);
    }

    GeneralRecord2D general{};
};

TEST_F(PanelScaling, BarsWidenTheRangeByHalfTheirWidthAndNoZeroIsForced) {
    add(PlotType2D::BarX, {{1, 900}, {20, 41}, {21, 44}});
    scale_to_cases(general, record.g2d, {.first = 1, .count = 2});
    // y 41..44: 3.6 gives the step 0.8, the minimum 40.8 and five steps, as the fifth ends at 44.
    expect_scale(general.scales[AxisId::LeftY], {40.8f, 44.8f, 0.8f});
    expect_scale(general.scales[AxisId::RightY], {40.8f, 44.8f, 0.8f});
    // x 19.5..21.5: 2.4 gives the step 0.5; 19.5 is a multiple, so the minimum is one step lower.
    expect_scale(general.scales[AxisId::LowerX], {19, 22, 0.5f});
}

TEST_F(PanelScaling, CountsKeepTheStepOfTheirRange) {
    add(PlotType2D::Scatter, {{1, 0}, {2, 7}});
    general.scales[AxisId::LeftY].mode = ScalingMode::AutoFromZero;
    scale_to_cases(general, record.g2d, {.first = 0, .count = 2});
    // 7 widened to 8.4 gives the step 1.7, not a whole one; zero lies in the data, so the limits pass both ends.
    expect_scale(general.scales[AxisId::LeftY], {-1.7f, 8.5f, 1.7f});
}

TEST_F(PanelScaling, APanelWithoutPointsShowsTheRangeFromZeroToAHundred) {
    add(PlotType2D::Scatter, {{missing_value, missing_value}});
    scale_to_cases(general, record.g2d, {.first = 0, .count = 1});
    expect_scale(general.scales[AxisId::LowerX], {-30, 120, 30});
}

TEST_F(PanelScaling, ALogarithmicAxisOverValuesThatAreNotPositiveIsAnError) {
    add(PlotType2D::Scatter, {{1, 0}, {2, 7}});
    general.scales[AxisId::LeftY].type = ScaleType::Logarithm;
    try {
        scale_to_cases(general, record.g2d, {.first = 0, .count = 2});
        FAIL();
    } catch (const FatalError& error) {
        EXPECT_EQ(error.number, ErrorNumber::LogNotPositive);
    }
}

} // namespace
} // namespace nuv::grafwin
