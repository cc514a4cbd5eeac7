/*
 * Checks that loading an old graph leaves no pointer to the patterns of the graph loaded before
 * it. A page with its own patterns is loaded first, then an old file that has none, and the record
 * must come back to the solid patterns set up by the test base.
 */
#include "grafwin/window/files/file_commands.hpp"

#include "grafwin/window/files/format/graph_file.hpp"
#include "tests/grafwin/test_graph.hpp"
#include "tests/support/sample_files.hpp"

#include <gtest/gtest.h>

namespace nuv::grafwin {
namespace {

class FileCommandsTest : public testing::Test, public test::TestGraph {
protected:
    void load(std::string name) {
        window.current_name = std::move(name);
        ASSERT_TRUE(load_graph_file(window, FileNaming::Typed));
    }

    GraphWindowState window{session, {}};
};

TEST_F(FileCommandsTest, AnOldGraphWithoutPatternsTakesThoseOfTheSettings) {
    // Differs from the solid patterns, so that the two sources can be told apart.
    ColourPatternTable own_patterns;
    own_patterns.fill(7);
    SharedRecord page = record;
    page.graph_kind = GraphKind::Page;
    page.colour_patterns = session.arena().add_low(own_patterns);
    machine.drive_c().write("page.ngf", gfile_write(page));
    machine.drive_c().write("old.ngf", test::old_graph_file());

    load("page.ngf");
    ASSERT_EQ(deref(record.colour_patterns), own_patterns);

    // The patterns of the page lay in the memory that the old graph now fills.
    load("old.ngf");
    // Overwrites memory behind the loaded graph with 0xFF. A pointer still leading to the page's
    // table would now show these bytes, not patterns that happen to look right.
    session.arena().add_low(u8{0xFF}, 5000);
    EXPECT_EQ(record.graph_kind, GraphKind::Graph2D);
    ColourPatternTable solid;
    solid.fill(solid_pattern);
    EXPECT_EQ(deref(record.colour_patterns), solid);
    EXPECT_EQ(deref(record.page_options).width, 100);
}

} // namespace
} // namespace nuv::grafwin
