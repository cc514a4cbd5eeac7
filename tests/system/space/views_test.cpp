/*
 * Draws a graph, presses keys in the graph window and compares pictures taken before and after,
 * whole or cut into strips. Where pictures are not precise enough, the tests read the stored 3D
 * record instead. Each test keeps one session from start to end, so every key sequence starts from
 * the state that the previous one left.
 */
#include "common/graph/shared_arena.hpp"
#include "tests/support/graph_table.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace nuv::test {
namespace {

/// The whole system, with the samples.
class Views : public testing::Test {
protected:
    void show(GraphNumber graph) { show(recipe_for(graph)); }
    void show(const GraphRecipe& recipe) {
        folder.add_samples();
        draw(nuv, recipe);
        ASSERT_EQ(nuv.state(), "grafwin graphics");
    }

    /// The graph as the last program has left it.
    Graph3D stored_graph() {
        // The machine lives only for this call, so the record is returned by value. Its plain
        // numbers stay good, but its far pointers have no memory to point into afterwards.
        const TestMachine pc;
        load_block(nuv.block());
        const FarPtr<SharedBlock> block{.offset = std::uint16_t{0}, .segment = machine::shared_block_segment};
        return deref(areas_of(block).arena.as<SharedRecord>()).g3d;
    }

    // Must be declared before `nuv`, which is built from it and is destroyed first.
    Folder folder;
    Nuv nuv{folder};
};

/// The columns of a picture from one fraction of its width to another.
Picture strip_of(const Picture& picture, double from, double to) {
    // The width is the difference of two truncated edges, so neighbouring strips meet without gap
    // or overlap: a picture 5 wide splits at one half into columns 0-1 and 2-4.
    const int left = static_cast<int>(from * picture.width);
    Picture strip{.width = static_cast<int>(to * picture.width) - left, .height = picture.height, .rgb = {}};
    for (int row = 0; row < picture.height; ++row) {
        // Pixels are three bytes each, row after row. With a width of 640 and `left` at 512, row 1
        // starts at byte 3 * (640 + 512) = 3456.
        const auto start = picture.rgb.begin() + 3 * (row * picture.width + left);
        strip.rgb.insert(strip.rgb.end(), start, start + 3 * strip.width);
    }
    return strip;
}

/// Where the mini-graph stands.
Picture corner_of(const Picture& picture) {
    Picture corner = strip_of(picture, 0.8, 1);
    // Dropping the end of the row-ordered bytes keeps the first two fifths of the rows, 192 of
    // 480.
    corner.height = picture.height * 2 / 5;
    corner.rgb.resize(std::size_t{3} * corner.width * corner.height);
    return corner;
}

TEST_F(Views, RotateTurnsASmallCopyAndEnterKeepsTheNewEye) {
    show(GraphNumber::SplineFit3D);
    const Picture before = nuv.picture();
    const Picture small = nuv.keys("Space r").picture();
    const Picture turned = nuv.keys("Left Up Home").picture();
    EXPECT_NE(small, before);
    EXPECT_NE(turned, small);
    // Ends just short of 0.8, where `corner_of` begins, so turning the copy must leave the main
    // graph untouched.
    EXPECT_EQ(strip_of(turned, 0, 0.79), strip_of(before, 0, 0.79));
    EXPECT_EQ(nuv.keys("Esc").picture(), before);

    // Four coarse steps are a quarter turn.
    const Picture chosen = corner_of(nuv.keys("Space r Ins Right Right Right Right End").picture());
    EXPECT_NE(nuv.keys("Enter").picture(), before);
    // Opening the copy again must show the view that was accepted, not the one the graph was first
    // drawn with.
    EXPECT_EQ(corner_of(nuv.keys("Space r").picture()), chosen);
    nuv.keys("Esc Space Esc");
    ASSERT_EQ(nuv.state(), "grafmenu text");
    const ViewPoint3D eye = stored_graph().view_point;
    EXPECT_NEAR(eye.x, 24, 1e-4);
    EXPECT_NEAR(eye.y, -20, 1e-4);
    EXPECT_NEAR(eye.z, 20, 1e-4);
}

TEST_F(Views, AContourPlotHasNothingToRotate) {
    show(GraphNumber::ContourPlot);
    const Picture before = nuv.picture();
    EXPECT_EQ(nuv.keys("Space r").picture(), before);
}

TEST_F(Views, TwoViewsShowTheirOwnSurfacesAndTurnTogether) {
    show(GraphNumber::SurfacePlot4D);
    const Picture before = nuv.picture();
    const Picture after = nuv.keys("Space r Ins Left Enter").picture();
    for (const double left : {0.0, 0.5}) {
        EXPECT_GT(strip_of(before, left, left + 0.5).ink(), 20000);
        EXPECT_NE(strip_of(after, left, left + 0.5), strip_of(before, left, left + 0.5));
    }
    // Two drawings of one surface would have nearly the same amount of ink; a clear difference
    // shows that the halves hold different ones.
    EXPECT_GT(std::abs(strip_of(before, 0, 0.5).ink() - strip_of(before, 0.5, 1).ink()), 2000);
}

TEST_F(Views, AnAnimationStopsAtEscIsPrintedSoAndGoesOnWithTab) {
    show({GraphNumber::BlockPlot, "cars", "d 2 Enter '1-7' Enter Enter Enter"});
    // Taken before animation is switched on, as the reference that the finished animation must
    // match.
    const Picture whole = nuv.picture();
    nuv.keys("Space g Down Down Down Down Down Down Down Down Down Down Down Down Down Down");
    nuv.keys("Right Right Right Right Right Right Up Up Space").expect("Animated stratification: ON");

    // Each of the seven variables is a row.
    const Picture one_row = nuv.keys("Esc").picture();
    const Picture three_rows = nuv.keys("Space Space").picture();
    EXPECT_LT(one_row.ink(), three_rows.ink());
    EXPECT_LT(three_rows.ink(), whole.ink());
    EXPECT_EQ(nuv.keys("Esc Tab Space Space Space").picture(), whole);

    // Each print is followed by the animation from its start.
    EXPECT_EQ(nuv.keys("Space Enter").picture(), one_row);
    nuv.keys("Space Space Esc Enter");
    // The first job was printed from the complete picture, the second after the animation was
    // stopped part way, so the second must be the smaller.
    EXPECT_LT(folder.read("spool/job00002.ps").size(), folder.read("spool/job00001.ps").size());
}

TEST_F(Views, ContoursKeepTheirShareOfAZAxisThatBecomesLogarithmic) {
    show(GraphNumber::ContourPlot);
    const Graph3D linear = stored_graph();
    nuv.keys("Space g Up Up Up Up Up Up Up Up Space").expect("LOGAR.").keys("Esc");

    // The axis runs from 80 to 200.
    const Graph3D logarithmic = stored_graph();
    // The length of the axis in the logarithms the graph uses: log(200 / 80) is about 0.398 in
    // base ten and 0.916 in base e. A contour step of 12 on the linear axis is a tenth of its 120,
    // and must become about 0.0398 in base ten.
    const double axis = logarithmic.log_base == AxisLogBase::Ten ? std::log10(2.5) : std::log(2.5);
    EXPECT_NEAR(logarithmic.contour_step / axis, linear.contour_step / 120, 1e-6);
    EXPECT_NEAR(logarithmic.floor_drop / axis, 0.1, 1e-6);
}

} // namespace
} // namespace nuv::test
