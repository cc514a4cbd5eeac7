/*
 * Checks how a graph file is chosen for embedding and then drawn inside another graph. The fixture
 * writes a small page to the simulated drive, and the tests pass names or boxes to the window
 * code. Choosing gives a full path or nothing, and drawing must leave the host's record and device
 * colour as they were.
 */
#include "grafwin/window/files/embedding.hpp"

#include "grafwin/window/files/format/graph_file.hpp"
#include "grafwin/window/object_lists.hpp"
#include "tests/grafwin/test_graph.hpp"

#include <gtest/gtest.h>

namespace nuv::grafwin {
namespace {

class EmbeddingTest : public testing::Test, public test::TestGraph {
protected:
    EmbeddingTest() {
        record.graph_kind = GraphKind::Page;
        // A copy, so that the file gets a background of its own while the host's record keeps the
        // old one.
        SharedRecord page = record;
        page.background_colour = 4;
        page_file = gfile_write(page);
        machine.drive_c().write("page.ngf", page_file);
        window.enter_graphics_mode();
    }

    std::optional<std::string> choose(std::string name) {
        window.meta_name = std::move(name);
        return choose_file_to_embed(window, FileNaming::Typed);
    }

    GraphWindowState window{session, {}};
    std::string page_file;
};

TEST_F(EmbeddingTest, AMissingFileIsAskedAboutAndTheNameIsMadeAbsolute) {
    // Answers the question about the missing file: the new name is typed without extension or
    // drive, and both are added.
    machine.keys("Down").type("page").keys("Enter");
    EXPECT_EQ(choose("absent"), "C:\\PAGE.NGF");
    machine.keys("Esc");
    EXPECT_EQ(choose("absent"), std::nullopt);
    EXPECT_EQ(machine.tones(), 0);
}

TEST_F(EmbeddingTest, APathThatIsTooLongAndAGraphTooManyAreRefusedWithABeep) {
    // The file does exist, so only the length of its path, 62 characters before the drive is
    // added, can be the reason for the refusal.
    const std::string deep = "aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/page.ngf";
    machine.drive_c().write(deep, page_file);
    EXPECT_EQ(choose(deep), std::nullopt);

    for (int count = 0; count < 253; ++count)
        embedded_graphs_of(record).append(session.arena(), {});
    // With 253 graphs there is still room for one. The next append makes 254, and the same name is
    // refused.
    EXPECT_NE(choose("page"), std::nullopt);
    embedded_graphs_of(record).append(session.arena(), {});
    EXPECT_EQ(choose("page"), std::nullopt);
    EXPECT_EQ(machine.tones(), 2);
}

TEST_F(EmbeddingTest, OnlyAnOpaqueBoxIsFilledAndTheHostStaysAsItWas) {
    const Rect box{4000, 3000, 12000, 9000};
    const SharedRecord before = record;
    // The callback draws nothing, so any ink could come only from the background.
    draw_embedded_file(window.graph(), {.file_name = "page.ngf", .box = box}, [](const GraphContext&) {});
    EXPECT_TRUE(is_empty(test::ink_bounds()));

    // Fails after the box is filled, to show that the host is restored when an error leaves the
    // drawing early too.
    const auto fail = [](const GraphContext&) { fatal_error(ErrorNumber::Numerical); };
    EXPECT_THROW(draw_embedded_file(window.graph(), {.file_name = "page.ngf", .box = box, .opaque = true}, fail),
                 FatalError);
    EXPECT_NEAR(test::ink_bounds().x2, box.x2, 30);
    EXPECT_EQ(window.canvas().device.get_color(), 0);
    EXPECT_TRUE(std::ranges::equal(stored_bytes(record), stored_bytes(before)));
}

} // namespace
} // namespace nuv::grafwin
