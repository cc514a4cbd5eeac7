/*
 * Loads a graph file in the old format, saves it again, and checks both the bytes of the new file
 * and the picture it gives when loaded.
 */
#include "tests/support/graph_files.hpp"
#include "tests/support/sample_files.hpp"

#include <gtest/gtest.h>

namespace nuv::test {
namespace {

TEST(OldGraphFile, LoadsAndIsSavedAsA2DGraph) {
    const Folder folder;
    folder.write("old.ngf", old_graph_file());
    Nuv nuv(folder);
    open_first_graph_file(nuv);
    ASSERT_EQ(nuv.state(), "grafwin graphics");
    const Picture shown = nuv.picture();
    EXPECT_GT(shown.ink(), 5000);

    save_graph(nuv, "new");
    const std::string file = folder.read("new.ngf");
    // The sums are byte offsets into the saved file: table comes to 1306 and plot to 1306 + 1250 +
    // 320 = 2876.
    constexpr std::size_t table = 5 + 28 + 990 + 34 + 11 + 2 + 2 + 234, plot = table + 1250 + 2 * 160;
    EXPECT_EQ(file.at(4), '2');
    EXPECT_STREQ(&file.at(table), "Wednesday");
    EXPECT_STREQ(&file.at(table + 21), "Thu");
    EXPECT_STREQ(&file.at(table + 1250 + 34), "Old note");
    EXPECT_EQ(file.at(plot + 72), 6) << "the marker";
    EXPECT_EQ(file.at(plot + 150 + 16 + 5 + 27), 13) << "no plot";

    load_graph(nuv, "new");
    EXPECT_EQ(nuv.picture(), shown);
}

} // namespace
} // namespace nuv::test
