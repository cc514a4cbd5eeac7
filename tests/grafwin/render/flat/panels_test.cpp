#include "common/graph/fatal_error.hpp"
#include "common/graph/point_list.hpp"
#include "grafwin/render/flat/panels/panel_cases.hpp"
#include "tests/grafwin/test_graph.hpp"

#include <gtest/gtest.h>

#include <array>
#include <map>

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
    // The heights 41..44 widened by a fifth span 3.6; a fifth of that, rounded up in its second digit, is the step
    // 0.8. The scale starts at the last multiple below 41 and takes steps until one passes 44.
    expect_scale(general.scales[AxisId::LeftY], {40.8f, 44.8f, 0.8f});
    expect_scale(general.scales[AxisId::RightY], {40.8f, 44.8f, 0.8f});
    // The bars' half-widths make x 19.5..21.5, which gives a step of 0.5 the same way; 19.5 is itself a multiple, so
    // the scale starts one step lower.
    expect_scale(general.scales[AxisId::LowerX], {19, 22, 0.5f});
}

TEST_F(PanelScaling, CountsKeepTheStepOfTheirRange) {
    add(PlotType2D::Scatter, {{1, 0}, {2, 7}});
    general.scales[AxisId::LeftY].mode = ScalingMode::AutoFromZero;
    scale_to_cases(general, record.g2d, {.first = 0, .count = 2});
    // 0..7 widened by a fifth spans 8.4, which gives a step of 1.7, not a whole one. Zero lies in the data, so each end
    // of the scale is the first multiple beyond that end of the data.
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

/// The cases of two category variables with 2 and 3 categories, as the preparation writes them: grouped by the first
/// variable's category i and, within that, by the second one's from the highest (3) down. Cell (i, j) has i + j - 1
/// cases, each coded with the first variable's index i - 1 in the low byte and 3 - j in the high byte.
struct TwoVariableCases {
    std::vector<PointXY> codes;
    std::map<std::pair<int, int>, std::pair<int, int>> cells;

    TwoVariableCases() {
        for (int first = 1; first <= 2; ++first)
            for (int second = 3; second >= 1; --second) {
                const int count = first + second - 1;
                cells[{first, second}] = {static_cast<int>(codes.size()), count};
                codes.insert(codes.end(), count, {0, static_cast<float>(256 * (3 - second) + first - 1)});
            }
    }
    /// The cases that each panel takes, by where it stands.
    std::map<std::pair<int, int>, std::pair<int, int>> panels(GridSize size, PanelOrder order) const {
        std::map<std::pair<int, int>, std::pair<int, int>> found;
        CaseRun run{};
        for (const PanelPlace& place : categ_panel_places(size, size.rows * size.columns, order)) {
            run = categ_next_panel(codes, run.first + run.count, place.categories);
            found[{place.row, place.column}] = {run.first, run.count};
        }
        return found;
    }
};

// Column captions name the categories of the first description, and row captions those of the second, whose entry k
// is category 3 - k of the second variable. A lying graph describes the two variables the other way round.
TEST(PanelOrder, EveryPanelTakesTheCasesOfTheCategoriesThatItsCaptionsName) {
    const TwoVariableCases cases;
    const auto upright = cases.panels({3, 2}, PanelOrder::DownColumns);
    const auto lying = cases.panels({2, 3}, PanelOrder::AcrossRows);
    for (int first = 1; first <= 2; ++first)
        for (int second = 1; second <= 3; ++second) {
            const std::pair<int, int> cell = cases.cells.at({first, second});
            EXPECT_EQ(upright.at({3 - second, first - 1}), cell) << first << ", " << second;
            EXPECT_EQ(lying.at({first - 1, 3 - second}), cell) << first << ", " << second;
        }
}

TEST(PanelOrder, OneVariableFillsTheGridRowByRowAndLeavesTheLastCellsBlank) {
    const auto places = categ_panel_places({3, 4}, 10, PanelOrder::RowByRow);
    ASSERT_EQ(places.size(), 10u);
    EXPECT_EQ((std::array{places[9].row, places[9].column, places[9].categories.x}), (std::array{2, 1, 9}));
    EXPECT_EQ(places[9].categories.y, PanelCategories::all_rows);
}

} // namespace
} // namespace nuv::grafwin
