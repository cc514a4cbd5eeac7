/*
 * Computes surfaces for 3D graphs built in the memory of a simulated PC, and checks the grid, its
 * range, the exit code and the state left in the record. build() lays out a graph and
 * surfcalc_main works on it in place, so tests adjust the record between the two and read the grid
 * from the same graph afterwards. Keys have to be queued before the call that takes them. Giving
 * up ends in a ProgramExit exception, and a fit with too few points in a FatalError.
 */
#include "auxiliary/surfcalc/surfcalc.hpp"

#include "auxiliary/surfcalc/sample.hpp"
#include "auxiliary/surfcalc/surfcalc_progress.hpp"
#include "common/graph/fatal_error.hpp"
#include "tests/support/built_graph.hpp"

#include <gtest/gtest.h>

namespace nuv::auxiliary {
namespace {

class Surfcalc : public testing::Test {
protected:
    /// A fresh graph whose three scales run from 0 to 1000. Point i of plot p lies on z = 100 p + x + y / 10.
    SharedRecord& build(const grafmenu::Graph3DOptions& options, std::vector<int> point_counts = {}) {
        grafmenu::Builder3D& builder = built.description.begin_3d(options);
        for (const Axis3D axis : all_axes_3d)
            builder.scale(axis) = {.mode = ScalingMode::ManualFromZero, .min = 0.0f, .max = 1000.0f, .step = 100.0f};
        for (int slot = 0; slot < std::ssize(point_counts); ++slot) {
            const grafmenu::Series3D series = builder.plot_create(slot, {.value_count = point_counts[slot]});
            for (int i = 0; i < point_counts[slot]; ++i) {
                series.x[i] = static_cast<float>(i) / 2;
                // The remainder scatters y between 0 and 300, so that the points do not lie on a
                // line, which no surface could be fitted to. Point 7 of plot 1 has x = 3.5, y = 49
                // % 31 * 10 = 180 and z = 100 + 3.5 + 18 = 121.5.
                series.y[i] = static_cast<float>(i * i % 31 * 10);
                series.z[i] = static_cast<float>(100 * slot) + series.x[i] + series.y[i] / 10;
            }
        }
        return built.finish();
    }

    SharedRecord& build_formula(std::string_view text) {
        return build({.type = PlotType3D::Surface, .method = SurfaceMethod::UserFunction, .function = text});
    }

    /// What the program ends with, also where it gives the computation up.
    static ExitCode exit_code_of(SharedRecord& record) {
        try {
            return surfcalc_main(record);
        } catch (const machine::ProgramExit& exit) {
            // Turned into the same type as a normal return, so that a test can compare both ways
            // out. A FatalError is not caught here and reaches the test.
            return ExitCode(exit.code);
        }
    }

    static float node(const Graph3D& graph, int ix, int iy) {
        // All rows of one x come before the next x: with two rows, node (7, 1) is element 15.
        return deref(graph.grid_1, Graph3D::grid_capacity)[ix * graph.grid_rows + iy];
    }

    test::BuiltGraph built;
    test::TestMachine& pc = built.pc;
};

TEST_F(Surfcalc, AFreshSurfaceIsFittedWithinTheBoxAndOnlyOnce) {
    SharedRecord& record = build({.type = PlotType3D::Surface, .deviation_level = -5}, {50});
    Graph3D& graph = record.g3d;
    // Both sizes are out of bounds for a fitted surface: 60 columns come down to 50, and 1 row
    // goes up to 2.
    graph.grid_columns = 60;
    graph.grid_rows = 1;
    EXPECT_EQ(surfcalc_main(record), ExitCode::ShowGraph);
    EXPECT_EQ(graph.surface_method, SurfaceMethod::QuadraticSmooth);
    EXPECT_EQ(graph.grid_columns, 50);
    EXPECT_EQ(graph.grid_rows, 2);
    // Fifty columns over 0 to 1000 put column 7 at 7 * 1000 / 49 = 1000 / 7, and the second of two
    // rows is y = 1000, which adds 100.
    EXPECT_NEAR(node(graph, 7, 1), 1000.0 / 7 + 100, 1e-3);
    // The plane reaches 1000 + 100 = 1100 in this corner and is cut off at the top of the box. The
    // contour step below is an eighth of the range from 0 to 1000.
    EXPECT_EQ(node(graph, 49, 1), 1000);
    EXPECT_NEAR(graph.contour_step, 125, 1e-3);
    EXPECT_EQ(graph.deviation_level, 0);

    record.run_state = RunState::Editor;
    // A mark that a new fit would overwrite. It survives because the grid from the first run still
    // counts as valid.
    graph.grid_z_max = 7.0f;
    EXPECT_EQ(surfcalc_main(record), ExitCode::ShowGraph);
    EXPECT_EQ(graph.grid_z_max, 7);
}

TEST_F(Surfcalc, TwoSurfacesShareOneRangeWhichALogarithmicAxisTransforms) {
    SharedRecord& record = build({.type = PlotType3D::Space,
                                  .method = SurfaceMethod::LinearSmooth,
                                  .second_surface = true,
                                  .log_base = AxisLogBase::Ten},
                                 {30, 30});
    Graph3D& graph = record.g3d;
    // With x up to 800 the second plane ends at 100 + 800 + 100 = 1000, well below the top of the
    // z axis, so the upper limit of 3 checked below comes from the data, as log10 of 1000. The
    // lower limit comes from the axis: the first plane starts at 0, which has no logarithm, and
    // 0.1 takes its place, giving -1.
    graph.scales[Axis3D::X].max = 800.0f;
    graph.scales[Axis3D::Z].type = ScaleType::Logarithm;
    graph.scales[Axis3D::Z].min = 0.1f;
    graph.scales[Axis3D::Z].max = 1e4f;
    surfcalc_main(record);
    EXPECT_NEAR(graph.coefficients[1].constant, 100, 1e-3);
    EXPECT_NEAR(graph.grid_z_min, -1, 1e-5);
    EXPECT_NEAR(graph.grid_z_max, 3, 1e-5);
}

TEST_F(Surfcalc, AGivenGridKeepsAllItsCases) {
    SharedRecord& record = build({.type = PlotType3D::Ribbons});
    // More than the 50 columns a fitted surface may have, but here the columns are the cases of a
    // given grid and none may be lost.
    record.g3d.grid_columns = 72;
    EXPECT_EQ(surfcalc_main(record), ExitCode::ShowGraph);
    EXPECT_EQ(record.g3d.grid_columns, 72);
}

TEST_F(Surfcalc, TooFewPointsAreAnErrorButNoneAreAFlatGrid) {
    try {
        surfcalc_main(build({.type = PlotType3D::Surface}, {3}));
        // Reached only if nothing was thrown. A quadratic in x and y has six coefficients, which
        // three points cannot settle.
        ADD_FAILURE() << "a quadratic through three points";
    } catch (const FatalError& error) {
        EXPECT_EQ(error.number, ErrorNumber::FitTooFew);
    }
    SharedRecord& empty = build({.type = PlotType3D::Surface});
    EXPECT_EQ(surfcalc_main(empty), ExitCode::ShowGraph);
    EXPECT_EQ(empty.g3d.grid_z_max, 0);
}

TEST_F(Surfcalc, TheSampleIsFixedAndLiesInsideTheBox) {
    SharedRecord& record = build({}, {1000, 30});
    const std::vector<SpacePoint> sample = sample_points(record, 0);
    ASSERT_EQ(sample.size(), 400u);
    // The generator's first draws are 41 and 18467.
    EXPECT_EQ(sample[0].x, 41 / 2.0);
    // A draw is taken modulo the number of points: 18467 gives point 467 of 1000, and its x is
    // 233.5.
    EXPECT_EQ(sample[1].x, 467 / 2.0);

    record.fit_points_set = true;
    record.fit_points = 150;
    EXPECT_EQ(sample_points(record, 0).size(), 150u);

    // Thirty points are fewer than the 150 still asked for, so all are taken except the two
    // spoiled here, one above the box and one missing: 28 remain.
    const std::span<le::f32> z = deref(deref(record.g3d.plot_records[1]).values[Axis3D::Z], 30);
    z[4] = 1001.0f;
    z[5] = missing_value;
    EXPECT_EQ(sample_points(record, 1).size(), 28u);
}

TEST_F(Surfcalc, AFormulaThatFailsAtANodeCanBeCorrected) {
    SharedRecord& record = build_formula("z=y+sqrt(x-500");
    pc.keys("F9").then([&] { EXPECT_TRUE(pc.shows("X and Y are arguments")); }).keys("Space");
    // The closing bracket makes this a formula, but the root fails where x is below 500, so the
    // box comes back for another correction.
    pc.keys("End").type(")").keys("Enter").then([&] { EXPECT_TRUE(pc.shows("User Function:")); });
    pc.keys("End Backspace").type("+525)").keys("Enter");
    EXPECT_EQ(surfcalc_main(record), ExitCode::ShowGraph);
    // The corrected root is sqrt(x - 500 + 525), which is 5 at x = 0, and row 12 lies halfway up
    // at y = 500.
    EXPECT_FLOAT_EQ(node(record.g3d, 0, 12), 505);
}

TEST_F(Surfcalc, EscTriesANewFormulaAndGivesUpTheFailedTextOrOneThatIsNone) {
    SharedRecord& record = build_formula("1/x");
    pc.keys("Ctrl+Backspace").type("x+y").keys("Esc");
    EXPECT_EQ(surfcalc_main(record), ExitCode::ShowGraph);
    // For x + y the two neighbours on the axes add up to this node, whatever the size of the grid.
    EXPECT_FLOAT_EQ(node(record.g3d, 1, 1), node(record.g3d, 1, 0) + node(record.g3d, 0, 1));

    const struct {
        std::string_view typed, keys; // at the end of the text that has failed
        RunState before;
        ExitCode exit_code;
    } give_up[] = {
        {"", "Esc", RunState::Auxiliary, ExitCode::GraphicsMenu},         // the text that has just failed
        {"+0", "Esc Esc", RunState::Editor, ExitCode::Edit3D},            // a new formula, tried, fails again
        {"+", "Esc", RunState::Editor, ExitCode::Edit3D},                 // no formula
        {"+", "Enter Esc", RunState::FreshGraph, ExitCode::GraphicsMenu}, // no formula, tried
    };
    for (const auto& [typed, keys, before, exit_code] : give_up) {
        deref(record.g3d.user_function).text = "1/x";
        // Without this the editor cases would keep the grid as it is and never ask for a formula.
        // Text and request are set back too, since each run changes them.
        record.g3d.grid_valid = false;
        record.run_state = before;
        record.request = RequestCode::ShowGraph;
        pc.keys("End").type(typed).keys(keys);
        EXPECT_EQ(exit_code_of(record), exit_code) << typed << keys;
        EXPECT_EQ(record.request, RequestCode::GeneralLayout) << typed << keys;
        EXPECT_FALSE(record.g3d.grid_valid) << typed << keys;
    }
    deref(record.g3d.user_function).text = "1/x";
    // No key is queued for this run, so an Esc left over from the table would be taken here and
    // end it without the exception.
    EXPECT_THROW(exit_code_of(record), test::OutOfInput) << "each Esc above was needed";
}

TEST_F(Surfcalc, AKeyDuringTheWorkOffersToAbort) {
    const auto bar_of = [](int full) {
        std::string bar = " ";
        for (int cell = 0; cell < 72; ++cell)
            bar += cell < full ? "█" : "░";
        return bar + " ";
    };
    FormKit kit;
    // Pressed before the bar opens, this key must not bring up the question, as no answer to it is
    // queued.
    pc.burst("x");
    ProgressBar progress(kit, {.column = 1, .row = 10, .width = 72, .message = "Busy"});
    progress.stage({.steps = 100, .percent = 80});
    progress.step(50);
    // Half of a stage worth 80 percent is 40 percent of 72 cells, 28.8, rounded down.
    EXPECT_TRUE(pc.shows(bar_of(28))) << pc.screen();

    pc.burst("x");
    // Esc does not answer the question, which is still on the screen afterwards; only c goes on
    // with the work.
    pc.keys("Esc").then([&] { EXPECT_TRUE(pc.shows("Continue")); }).keys("c");
    progress.step(100);
    progress.stage({.steps = 5, .percent = 20});
    progress.step(5);
    EXPECT_TRUE(pc.shows(bar_of(71))) << pc.screen();
    progress.open();
    EXPECT_TRUE(pc.shows(bar_of(0))) << "opened again, the bar starts afresh in its window";

    pc.burst("x");
    pc.keys("a");
    // True tells the caller that Abort was chosen; the bar itself does not end the program.
    EXPECT_TRUE(progress.step(5));
    progress.close();
    EXPECT_FALSE(pc.shows("Busy"));
    EXPECT_FALSE(progress.step(5)) << "a closed bar is not drawn";
    EXPECT_FALSE(pc.shows("░"));

    SharedRecord& record = build({});
    record.run_state = RunState::Editor;
    SurfcalcProgress surfcalc = surfcalc_progress_open(kit, record);
    EXPECT_TRUE(pc.shows("Computations in progress..."));
    surfcalc.stage({.steps = 5, .percent = 100});
    pc.burst("x");
    pc.keys("a");
    try {
        // Here the same answer leaves by an exception, with the exit code and request of a formula
        // given up in the editor.
        surfcalc.step(1);
        ADD_FAILURE() << "Abort goes on";
    } catch (const machine::ProgramExit& exit) {
        EXPECT_EQ(exit.code, static_cast<int>(ExitCode::Edit3D));
        EXPECT_EQ(record.request, RequestCode::GeneralLayout);
    }
}

} // namespace
} // namespace nuv::auxiliary
