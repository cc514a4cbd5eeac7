/*
 * Runs the layout screen of the 3D editor with scripted keys and checks the exit code, the
 * cursor's field and the axis styles it leaves in the graph. The graph is finished while the
 * fixture is being made, so a test can change it before the first run. Looks at the screen are
 * lined up between the keys and take place inside edit(), whose own keys come last.
 */
#include "editors/shared/program/editor_program.hpp"
#include "editors/spec3d/layout_screen.hpp"
#include "tests/support/built_graph.hpp"

#include <gmock/gmock.h>

namespace nuv::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A 3D scatterplot of two points, on which spec3d runs GENERAL/LAYOUT with the keys that the test has lined up.
class Layout3D : public testing::Test, protected BuiltGraph {
protected:
    // Works on the base class, which is complete before the first member is initialised. That lets
    // record be a reference to the finished graph from the start; graph is taken from record and
    // so has to stay declared after it.
    static SharedRecord& build(BuiltGraph& built) {
        auto& builder = built.description.begin_3d({.type = PlotType3D::Scatter});
        for (const Axis3D axis : all_axes_3d)
            builder.scale(axis) = {.mode = ScalingMode::ManualFromZero, .min = 0.0f, .max = 10.0f, .step = 1.0f};
        const grafmenu::Series3D series = builder.plot_create(0, {.value_count = 2});
        std::ranges::copy(std::array{2.0f, 9.0f}, series.x.begin());
        std::ranges::copy(std::array{3.0f, 5.0f}, series.y.begin());
        std::ranges::copy(std::array{1.0f, 10.0f}, series.z.begin());
        SharedRecord& record = built.finish();
        record.device_setup = areas_of(block).setup;
        return record;
    }

    /// Gives the exit code.
    int edit(std::string_view keys) {
        pc.keys(keys);
        record.request = RequestCode::GeneralLayout;
        const std::string arguments[] = {"CAAA"};
        return editors::run_editor_program(arguments, GraphFamily::Graph3D, editors::spec3d_layout_screen,
                                           editors::spec3d_exit_with_error);
    }

    static constexpr FarPtr<SharedBlock> block{.offset = std::uint16_t{0}, .segment = machine::shared_block_segment};
    SharedRecord& record = build(*this);
    Graph3D& graph = record.g3d;
};

TEST_F(Layout3D, EveryLeavingGivesTheScaleValuesColourAndSizeToAllThreeAxes) {
    ASSERT_EQ(edit("Esc"), 205); // the first run fills the style
    for (AxisStyle& axis : graph.axes)
        axis.value_style = {.colour = 2, .size = 1};
    // The screen has one colour and one size for the values of all axes. They differ from the 2
    // and 1 above, so it shows whether a run has copied them to the axes.
    graph.options.value_colour = 9;
    graph.options.value_size = 5;

    ASSERT_EQ(edit("Ctrl+Q"), 213);
    for (const AxisStyle& axis : graph.axes)
        EXPECT_EQ(axis.value_style.colour, 2) << "a quit keeps nothing of the screen";

    ASSERT_EQ(edit("Esc"), 205);
    for (const AxisStyle& axis : graph.axes) {
        EXPECT_EQ(axis.value_style.colour, 9);
        EXPECT_EQ(axis.value_style.size, 5);
    }
}

TEST_F(Layout3D, EnterLeavesAnOptionWindowAsTheFormDoes) {
    for (const std::string_view window : {"Ctrl+O", "Ctrl+M"}) {
        pc.keys(window).then([&] { EXPECT_THAT(pc.screen(), HasSubstr("<esc>-Back")); });
        // The line that offers the way back must be gone after Enter; the Esc given to edit() then
        // leaves the screen itself.
        pc.keys("Enter").then([&] { EXPECT_THAT(pc.screen(), Not(HasSubstr("<esc>-Back"))); });
        EXPECT_EQ(edit("Esc"), 205) << window;
    }
    pc.keys("Ctrl+O F9").then([&] { EXPECT_THAT(pc.screen(), HasSubstr("Press <Ctrl> O")); });
    EXPECT_EQ(edit("Space Ctrl+Q"), 213);
}

TEST_F(Layout3D, AnAutomaticValueFormatTakesAllButTheScreensKeysEscAndTheCursorKeys) {
    constexpr u8 y_value_format = 30;
    ASSERT_EQ(edit("Esc"), 205);
    const u8& format = graph.axes[Axis3D::Y].value_format;
    ASSERT_EQ(format, 0);

    for (const std::string_view taken : {"Tab", "Shift+Tab", "Keypad*", "Keypad+", "F2", "PgDn", "Backspace", "7"}) {
        // The cursor is put back for each key, as the field is stored when a run ends.
        graph.layout_field = y_value_format;
        pc.keys(taken);
        EXPECT_EQ(edit("Esc"), 205);
        EXPECT_EQ(graph.layout_field, y_value_format) << taken;
        EXPECT_EQ(format, 0) << taken;
    }
    pc.keys("Ctrl+O").then([&] { EXPECT_THAT(pc.screen(), HasSubstr("<esc>-Back")); });
    // The first Esc closes the option window, so F9 is pressed on the form. Of the two that
    // follow, one closes the help and the other leaves.
    pc.keys("Esc F9").then([&] { EXPECT_THAT(pc.screen(), HasSubstr("Press <Ctrl> O")); });
    EXPECT_EQ(edit("Esc Esc"), 205);

    for (const std::string_view arrow : {"Up", "Left", "Right", "Down"}) {
        graph.layout_field = y_value_format;
        pc.keys(arrow);
        EXPECT_EQ(edit("Esc"), 205);
        EXPECT_NE(graph.layout_field, y_value_format) << arrow;
    }

    graph.layout_field = y_value_format;
    // Space turns the automatic format, 0, into 63, and from then on Tab is no longer swallowed.
    EXPECT_EQ(edit("Space Tab Esc"), 205);
    EXPECT_EQ(format, 63);
    EXPECT_NE(graph.layout_field, y_value_format) << "a format lets Tab move on";
}

} // namespace
} // namespace nuv::test
