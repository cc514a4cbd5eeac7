#include "common/graph/shared_arena.hpp"
#include "tests/support/graph_table.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace nuv::test {
namespace {

/// The 3D graph that a recipe leaves in the shared block, copied into the `TestMachine` in force.
const Graph3D& graph_drawn_by(const GraphRecipe& recipe) {
    const Folder folder;
    folder.add_samples();
    Nuv nuv(folder);
    draw(nuv, recipe);
    EXPECT_EQ(nuv.ended(), (std::vector<std::string>{"grafmenu 203", "surfcalc 205"}));
    load_block(nuv.block());
    const FarPtr<SharedBlock> block{.offset = std::uint16_t{0}, .segment = machine::shared_block_segment};
    return deref(areas_of(block).arena.as<SharedRecord>()).g3d;
}

TEST(Surfaces, ThePlaneOfTheCarsHasThePublishedCoefficients) {
    const TestMachine pc;
    const SurfaceCoefficients plane = graph_drawn_by(recipe_for(GraphNumber::LinearFit3D)).coefficients[0];
    EXPECT_NEAR(plane.constant, 349.287, 1e-3);
    EXPECT_NEAR(plane.x, -4.16801, 1e-4);
    EXPECT_NEAR(plane.y, -9.41685, 1e-4);
}

// OZONE on TEMP and WIND; the references solve the normal equations of the 116 complete cases in exact fractions.
TEST(Surfaces, TheQuadraticOfTheOzoneHasItsLeastSquaresCoefficients) {
    const TestMachine pc;
    const SurfaceCoefficients fit = graph_drawn_by(recipe_for(GraphNumber::QuadraticFit3D)).coefficients[0];
    EXPECT_NEAR(fit.constant, 434.29982, 2e-2);
    EXPECT_NEAR(fit.x, -8.9618580, 5e-4);
    EXPECT_NEAR(fit.y, -21.248687, 1e-3);
    EXPECT_NEAR(fit.xx, 0.063949398, 5e-6);
    EXPECT_NEAR(fit.xy, 0.082107684, 5e-6);
    EXPECT_NEAR(fit.yy, 0.54692095, 5e-5);
}

// The data are highest, 191 m, at (200, 280), and fall to 94 m at (840, 600).
TEST(Surfaces, TheVolcanoIsAHillByEachLocalMethod) {
    const TestMachine pc;
    const GraphRecipe exponential{GraphNumber::NegExpFit3D, "volcano", "t 4 Enter Enter Enter"};
    for (const GraphRecipe& recipe :
         {recipe_for(GraphNumber::LeastSquaresFit3D), exponential, recipe_for(GraphNumber::SplineFit3D)}) {
        const Graph3D& graph = graph_drawn_by(recipe);
        const auto height_near = [&](float x, float y) {
            const auto node = [&](Axis3D axis, float value, int count) {
                const ScaleRecord& scale = graph.scales[axis];
                return std::lround((value - scale.min) / (scale.max - scale.min) * static_cast<float>(count - 1));
            };
            const auto grid = deref(graph.grid_1, Graph3D::grid_capacity);
            return grid[node(Axis3D::X, x, graph.grid_columns) * graph.grid_rows + node(Axis3D::Y, y, graph.grid_rows)];
        };
        EXPECT_NEAR(height_near(200, 280), 191, 25);
        EXPECT_NEAR(height_near(840, 600), 94, 10);
    }
}

/// Four variables, with the text that `value` gives for each row and column.
std::string awkward_csv(int cases, const std::function<std::string(int, int)>& value) {
    std::string csv = "A,B,C,D\n";
    for (int row = 0; row < cases; ++row)
        for (int column = 0; column < 4; ++column)
            csv += value(row, column) + (column < 3 ? "," : "\n");
    return csv;
}

std::string spread(int row, int column, const std::string& exponent = "") {
    return std::to_string(row * (row + 2 * column + 1) * (column + 1) % 67 - 33) + exponent;
}

TEST(Surfaces, AwkwardDataGiveAGraphOrAMessage) {
    const struct {
        std::string name, csv;
        bool has_cases, fits;
    } files[] = {
        {"single", awkward_csv(1, [](int, int) { return "7"; }), true, false},
        {"flatx", awkward_csv(3000, [](int r, int c) { return c < 2 ? "5" : spread(r, c); }), true, false},
        {"flatz", awkward_csv(40, [](int r, int c) { return c >= 2 ? "5" : spread(r, c); }), true, true},
        {"huge", awkward_csv(3000, [](int r, int c) { return spread(r, c, "e37"); }), true, true},
        {"tiny", awkward_csv(3000, [](int r, int c) { return spread(r, c, "e-30"); }), true, true},
        {"missing", awkward_csv(40, [](int r, int c) { return c == 1 ? "NA" : spread(r, c); }), false, false},
    };
    const struct {
        std::string_view keys;
        bool fitted;
    } graphs[] = {{"t 1", true},  {"t 2", true},  {"t 3", true},  {"t 4", true},  {"t 5", true},  {"d 8", true},
                  {"c 1", false}, {"c 3", false}, {"c 5", false}, {"c 6", false}, {"d 6", false}, {"o 6", false}};

    const Folder folder;
    for (const auto& file : files) {
        folder.add_data(file.name + ".nuv", file.csv);
        for (const auto& graph : graphs) {
            SCOPED_TRACE(file.name + " " + std::string(graph.keys));
            Nuv nuv(folder);
            nuv.keys("F1 Ctrl+Backspace").type(file.name).keys("Enter").keys(graph.keys).keys("Enter Enter Enter");
            if (!file.has_cases)
                nuv.expect("NO CASES in this subset");
            else if (graph.fitted && !file.fits)
                nuv.expect("Too few points or range too small for fitting");
            else
                EXPECT_EQ(nuv.state(), "grafwin graphics") << nuv.screen();
        }
    }
}

} // namespace
} // namespace nuv::test
