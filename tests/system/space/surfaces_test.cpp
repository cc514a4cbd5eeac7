/*
 * Plays graph recipes through the whole system and judges what comes out in one of two ways. The
 * numeric tests load the shared block that the programs leave into a `TestMachine` and read fitted
 * coefficients or grid heights from the 3D record there. The last test feeds made-up data files to
 * many graphs and looks only at the screen, which must show either a graph or the right message.
 */
#include "common/graph/shared_arena.hpp"
#include "tests/support/graph_table.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace nuv::test {
namespace {

/// The 3D graph that a recipe leaves in the shared block, copied into the `TestMachine` in force.
const Graph3D& graph_drawn_by(const GraphRecipe& recipe) {
    // The folder and the session end with this function, but the returned reference points into
    // the memory of the caller's `TestMachine`. The caller must have one alive before the call,
    // and the next call loads another block over the same record.
    const Folder folder;
    folder.add_samples();
    Nuv nuv(folder);
    draw(nuv, recipe);
    // A fatal assertion needs a void function, so a mismatch here is recorded and the record is
    // still read.
    EXPECT_EQ(nuv.ended(), (std::vector<std::string>{"grafmenu 203", "surfcalc 205"}));
    load_block(nuv.block());
    const FarPtr<SharedBlock> block{.offset = std::uint16_t{0}, .segment = machine::shared_block_segment};
    return deref(areas_of(block).arena.as<SharedRecord>()).g3d;
}

/// A coefficient that a fit must find, within a tolerance.
struct Near {
    // The tolerance is absolute. A pair of {0, 0} therefore demands exactly zero, which is how the
    // linear fit is held to have no second-order terms.
    double value, tolerance;
};

// The plane of the cars is the published one. The references of the ozone's quadratic, OZONE on TEMP and WIND, solve
// the normal equations of its 116 complete cases in exact fractions.
TEST(Surfaces, FitsFindTheCoefficientsOfTheirReferences) {
    const TestMachine pc;
    const struct {
        GraphNumber graph;
        Near constant, x, y, xx, xy, yy;
    } fits[] = {
        {GraphNumber::LinearFit3D, {349.287, 1e-3}, {-4.16801, 1e-4}, {-9.41685, 1e-4}, {0, 0}, {0, 0}, {0, 0}},
        {GraphNumber::QuadraticFit3D,
         {434.29982, 2e-2},
         {-8.9618580, 5e-4},
         {-21.248687, 1e-3},
         {0.063949398, 5e-6},
         {0.082107684, 5e-6},
         {0.54692095, 5e-5}},
    };
    for (const auto& fit : fits) {
        SCOPED_TRACE(static_cast<int>(fit.graph));
        // Taken by value, since the next turn of the loop loads a new block over the record.
        const SurfaceCoefficients found = graph_drawn_by(recipe_for(fit.graph)).coefficients[0];
        EXPECT_NEAR(found.constant, fit.constant.value, fit.constant.tolerance);
        EXPECT_NEAR(found.x, fit.x.value, fit.x.tolerance);
        EXPECT_NEAR(found.y, fit.y.value, fit.y.tolerance);
        EXPECT_NEAR(found.xx, fit.xx.value, fit.xx.tolerance);
        EXPECT_NEAR(found.xy, fit.xy.value, fit.xy.tolerance);
        EXPECT_NEAR(found.yy, fit.yy.value, fit.yy.tolerance);
    }
}

// The data are highest, 191 m, at (200, 280), and fall to 94 m at (840, 600).
TEST(Surfaces, TheVolcanoIsAHillByEachLocalMethod) {
    const TestMachine pc;
    for (const GraphRecipe& recipe : {recipe_for(GraphNumber::LeastSquaresFit3D), recipe_for(GraphNumber::SplineFit3D),
                                      GraphRecipe{GraphNumber::NegExpFit3D, "volcano", "t 4 Enter Enter Enter"}}) {
        // This reference is good only until the next recipe is drawn, so all heights of one graph
        // are read within its own turn.
        const Graph3D& graph = graph_drawn_by(recipe);
        // Gives the height at the grid node nearest to a point in data units. On an axis from 0 to
        // 1000 with 21 nodes, 200 is 0.2 of the way and falls on node 4. The grid is stored column
        // by column along X, so with 21 rows, X node 4 and Y node 6 are found at 4 * 21 + 6 = 90.
        // The point must lie within both scales, or the index leaves the grid.
        const auto height_near = [&](float x, float y) {
            const auto node = [&](Axis3D axis, float value, int count) {
                const ScaleRecord& scale = graph.scales[axis];
                return std::lround((value - scale.min) / (scale.max - scale.min) * static_cast<float>(count - 1));
            };
            const auto grid = deref(graph.grid_1, Graph3D::grid_capacity);
            return grid[node(Axis3D::X, x, graph.grid_columns) * graph.grid_rows + node(Axis3D::Y, y, graph.grid_rows)];
        };
        // The tolerances leave room for the smoothing of three different methods, yet keep the
        // hill: the peak must reach 166 and the foot may not exceed 104, a fall of at least 62 m.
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
    // Scatters whole numbers from -33 to 33 without randomness, so that each run sees the same
    // data. Row 2, column 1 gives 2 * 5 * 2 % 67 - 33 = -13, and with "e37" the text "-13e37". The
    // largest size there, 33e37, is just below the float limit of about 3.4e38. With 3000 rows the
    // product stays near 36 million, well within an int.
    return std::to_string(row * (row + 2 * column + 1) * (column + 1) % 67 - 33) + exponent;
}

TEST(Surfaces, AwkwardDataGiveAGraphOrAMessage) {
    // `has_cases` is false where a column is missing in every row, and `fits` is false where a
    // surface cannot be fitted: a single point, or first two columns that never vary. Constant
    // values in the last two columns alone do not prevent a fit.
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
    // `fitted` marks the graphs that must refuse data unfit for a surface; the others must draw
    // the same data.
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
            // Each pair of file and graph gets a new session, 72 in all, so no message or menu
            // position carries over from the one before.
            Nuv nuv(folder);
            nuv.keys("F1 Ctrl+Backspace").type(file.name).keys("Enter").keys(graph.keys).keys("Enter Enter Enter");
            // Missing cases are asked about first: the "missing" file also has `fits` false, and
            // would otherwise be expected to give the message about too few points.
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
