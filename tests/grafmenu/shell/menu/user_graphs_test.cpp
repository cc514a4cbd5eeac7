/*
 * Saves a graph's options under a name to a numbered file on the test machine's drive C, then
 * scans for such files and loads them again. The tests also read and overwrite the raw bytes, so
 * they hold the file layout fixed as well as the round trip. A bad header or length is caught by
 * the scan, while bad option values are dealt with by the load.
 */
#include "grafmenu/shell/menu/user_graphs.hpp"
#include "tests/support/test_machine.hpp"

#include <gmock/gmock.h>

namespace nuv::grafmenu {
namespace {

using namespace std::string_literals;

class UserGraphs : public testing::Test {
protected:
    test::TestMachine machine;
    const test::Folder& folder = machine.drive_c();
    const GraphEntry& box_plot = *find_graph(GraphNumber::BoxPlot);
    OptionValues options;
};

TEST_F(UserGraphs, TheFileHoldsTheGraphsOwnOptionsAndNoOthers) {
    options.box_style = BoxStyle::ColumnsSe;
    options.interval_value.set(1.96f);
    options.stiffness.set(0.5f);
    ASSERT_TRUE(gmenu_user_graph_save("errors", box_plot, options));

    // Categories 160, a switch 1, the style 44, the value 12, the orientation 23, the outliers 12; with 53 more, 305.
    const std::string file = folder.read("u_graph.0");
    EXPECT_EQ(file.size(), 305u);
    // The s suffix keeps the two zero bytes, where a plain C string would end. The name has a
    // literal of its own because its e would otherwise be read as another hex digit of \x03.
    // Header and name make 12 + 7 = 19 bytes.
    EXPECT_EQ(file.substr(0, 19), "NUV \x8F\x26\0\0\x31\x01\x01\x03"s + "errors ");

    OptionValues loaded;
    EXPECT_EQ(gmenu_user_graph_load(gmenu_user_graph_scan().graphs.at(0), loaded), &box_plot);
    EXPECT_EQ(loaded.box_style.get(), BoxStyle::ColumnsSe);
    EXPECT_EQ(loaded.interval_value.value(), 1.96f);
    // A box plot has no stiffness option, so the value set above never reached the file.
    EXPECT_FALSE(loaded.stiffness.is_set());
}

TEST_F(UserGraphs, DamagedFilesAreNotListedAndTheDigitNineIsNeverWritten) {
    ASSERT_TRUE(gmenu_user_graph_save("good", box_plot, options));
    const std::string good = folder.read("u_graph.0");
    folder.write("u_graph.1", good.substr(0, 200));
    int number = 2;
    // The shortened copy has number 1 and these seven, with one header byte changed, get 2 to 8.
    // With the good file at 0, only 9 is left, and saving fails rather than use it.
    for (const int field : {0, 4, 6, 8, 9, 10, 11})
        folder.write("u_graph." + std::to_string(number++), std::string(good).replace(field, 1, "\x63"));

    const UserGraphList list = gmenu_user_graph_scan();
    EXPECT_EQ(list.graphs.size(), 1u);
    // The good graph is number 0 and listed first, so the eight rejections after it all find one
    // graph listed.
    EXPECT_THAT(list.rejections, testing::ElementsAre(1, 1, 1, 1, 1, 1, 1, 1)) << "the count of graphs listed so far";
    EXPECT_FALSE(gmenu_user_graph_save("no room", box_plot, options));
    EXPECT_FALSE(folder.has("u_graph.9"));
}

TEST_F(UserGraphs, ImpossibleValuesGiveWayToTheDefaults) {
    ASSERT_TRUE(gmenu_user_graph_save("wild", box_plot, options));
    // 52 + 253 = 305 bytes, the full length with the header untouched, so only the option values
    // are wrong.
    folder.write("u_graph.0", folder.read("u_graph.0").substr(0, 52) + std::string(253, '\x7F'));

    ASSERT_NE(gmenu_user_graph_load({.file_number = 0}, options), nullptr);
    EXPECT_EQ(options.x_categories.mode, TextMode::Integer);
    EXPECT_EQ(options.box_style.get(), BoxStyle::Boxes);
    EXPECT_FALSE(options.outliers_level.is_set());
    EXPECT_EQ(options.outliers_level.max, 4.0f);
}

} // namespace
} // namespace nuv::grafmenu
