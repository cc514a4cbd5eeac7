#include "common/graph/shared_arena.hpp"
#include "tests/support/graph_table.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

namespace nuv::test {
namespace {

/// The 3D graph that a recipe leaves in the shared block, copied into the `TestMachine` in force.
const Graph3D& graph_drawn_by(GraphNumber number) {
    const Folder folder;
    folder.add_samples();
    Nuv nuv(folder);
    draw(nuv, recipe_for(number));
    EXPECT_EQ(nuv.ended(), (std::vector<std::string>{"grafmenu 203", "surfcalc 205"}));
    load_block(nuv.block());
    const FarPtr<SharedBlock> block{.offset = std::uint16_t{0}, .segment = machine::shared_block_segment};
    return deref(areas_of(block).arena.as<SharedRecord>()).g3d;
}

TEST(Surfaces, ThePlaneOfTheCarsHasThePublishedCoefficients) {
    const TestMachine pc;
    const SurfaceCoefficients plane = graph_drawn_by(GraphNumber::LinearFit3D).coefficients[0];
    EXPECT_NEAR(plane.constant, 349.287, 1e-3);
    EXPECT_NEAR(plane.x, -4.16801, 1e-4);
    EXPECT_NEAR(plane.y, -9.41685, 1e-4);
}

} // namespace
} // namespace nuv::test
