/*
 * Compares style files byte for byte with images built here, for 2D, 3D and multivariate graphs.
 * The helpers assemble the built-in style of each family, and the tests cut, overwrite or patch
 * those images by offset, so the layout of the helpers and the offsets must change together.
 * ensure_config() fills only unset values from a default file and recreates that file when it
 * cannot be used, while retrieve_style() replaces the graph's values and save_style() writes them
 * out. A new graph is built wherever values left by an earlier read would spoil the check.
 */
#include "editors/shared/style/style_file.hpp"
#include "tests/support/built_graph.hpp"

#include <gtest/gtest.h>

namespace nuv::editors {
namespace {

// Gives the whole list times over, one byte for each value, so 255 becomes the byte 0xFF.
std::string bytes(std::initializer_list<int> values, int times = 1) {
    std::string result;
    while (times-- > 0)
        for (const int value : values)
            result += static_cast<char>(value);
    return result;
}

// Copies the floats as they lie in memory, four bytes each, so the images depend on the byte order
// of the host.
std::string floats(std::initializer_list<float> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(float)};
}

// Thirty bytes common to the three families. The family letter is at offset 4 and the background
// colour at offset 5.
std::string file_start(char kind) {
    return bytes({5, 5, 3, 6, kind, 0, 0, 1}) + bytes({6, 4}, 11);
}

// The head takes 80 bytes, the last of them, at offset 79, being the number of plots. Ten records
// of 23 bytes follow, 310 bytes in all.
std::string default_2d() {
    std::string file = file_start('2') + bytes({6, 2}) + bytes({1, 3, 0, 6, 4, 2, 2, 0}, 4) + bytes({2, 3, 0}) +
                       bytes({0, 5, 0}, 4) + bytes({10});
    const int colours[] = {1, 5, 15, 10, 14, 11, 12, 8, 9, 13};
    const int markers[] = {9, 7, 8, 9, 0, 1, 2, 3, 4, 5};
    for (int k = 0; k < 10; ++k)
        file += bytes({0, 10, 0, 6, 2, markers[k], colours[k], 2, (k + 3) % 8, colours[k], k % 7, colours[k], 0, 0, 15,
                       0}) +
                bytes({k == 0 ? 1 : 2, 3}, 2) + bytes({0, 10, 0});
    return file;
}

// 190 bytes in all: the common start, six floats from offset 30, fixed settings and ten records of
// 6 bytes. The first three floats are the view point.
std::string default_3d() {
    std::string file = file_start('3') + floats({-10, -12, 10, 1, 1, 1}) +
                       bytes({2, 3, 0, 4, 6, 8, 0, 0, 6, 3, 6, 4, 0, 9, 1, 8, 1, 1, 9, 0, 1, 9, 0, 7, 4, 12}) +
                       bytes({6, 3, 11, 5, 10, 2, 8, 0, 1, 0, 1, 0, 13, 6, 3, 7, 8, 2, 1, 1, 1, 1, 1, 1, 1, 0}) +
                       bytes({255, 3, 0, 6, 4, 2, 2, 0}, 3);
    const int markers[] = {9, 1, 2, 3, 4, 5, 6, 7, 1, 0};
    for (int k = 0; k < 10; ++k)
        file += bytes({2, k + 1, 0, markers[k], k + 1, 4});
    return file;
}

// 151 bytes in all, ending in twenty floats.
std::string default_mv() {
    return file_start('M') + bytes({0, 1, 0, 1, 2, 1, 0, 9, 1, 0, 1, 5, 0, 0, 13, 0, 0, 10, 0}) +
           bytes({0, 13, 0, 0, 13, 0, 0, 2, 0, 0, 6, 0, 0, 9, 0, 0, 12, 0, 2, 2, 3, 2}) +
           floats({.6f, .5f, .5f, .5f, 1, .25f, .5f, 4, .5f, .1f, .7f, .5f, .6f, .5f, .5f, .8f, .5f, .5f, .5f, .1f});
}

class StyleFiles : public testing::Test, protected test::BuiltGraph {
protected:
    SharedRecord& new_graph(GraphFamily family) {
        if (family == GraphFamily::Graph2D)
            test::add_points(description.begin_2d(0), 0, {{1.0f, 1.0f}});
        else if (family == GraphFamily::Graph3D)
            description.begin_3d({});
        else
            description.begin_mv({.variable_count = 3, .case_count = 3}).set_icons({});
        return finish();
    }

    const test::Folder& disk = pc.drive_c();
};

TEST_F(StyleFiles, AMissingOrUnreadableDefaultIsReplacedByTheBuiltInStyle) {
    const std::tuple<GraphFamily, std::string, std::string> families[] = {
        {GraphFamily::Graph2D, "config.g2d", default_2d()},
        {GraphFamily::Graph3D, "config.g3d", default_3d()},
        {GraphFamily::Multivariate, "config.gmi", default_mv()},
    };
    for (const auto& [family, name, image] : families) {
        // On this first call the file does not exist yet, so the image must come from the built-in
        // style.
        EXPECT_EQ(ensure_config(family, new_graph(family)), ErrorNumber::None);
        EXPECT_EQ(disk.read(name), image) << name;

        // One byte short, so the fault appears only at the very end, after the background has been
        // read.
        std::string cut = image.substr(0, image.size() - 1);
        cut[5] = 7; // a background that must not reach the graph
        // Beside the short file: one shifted by a byte, one that starts with a foreign family
        // letter, and an empty one.
        for (const std::string& bad : {cut, "x" + image, file_start('E') + image, std::string()}) {
            disk.write(name, bad);
            SharedRecord& record = new_graph(family);
            EXPECT_EQ(ensure_config(family, record), ErrorNumber::None);
            // Still 0 and not the 7 from the cut file: a file that fails late must leave no trace
            // in the graph.
            EXPECT_EQ(record.background_colour, 0);
            EXPECT_EQ(disk.read(name), image) << name;
        }
    }
}

TEST_F(StyleFiles, EveryByteThatIsRetrievedIsSavedAgain) {
    for (auto [family, file] :
         {std::pair{GraphFamily::Graph3D, default_3d()}, {GraphFamily::Multivariate, default_mv()}}) {
        // The first five bytes stay, as they identify the file. Every later byte gets its own
        // offset as value, and both files are shorter than 256 bytes, so no two of these are equal
        // and a lost or exchanged field shows up.
        for (std::size_t i = 5; i < file.size(); ++i)
            file[i] = static_cast<char>(i);
        disk.write("in.sty", file);
        SharedRecord& record = new_graph(family);
        ASSERT_EQ(retrieve_style(family, record, "in.sty"), ErrorNumber::None);
        ASSERT_EQ(save_style(family, record, "out.sty"), ErrorNumber::None);
        EXPECT_EQ(disk.read("out.sty"), file);
    }
}

TEST_F(StyleFiles, DefaultsFillOnlyWhatIsUnsetButARetrieveReplaces) {
    SharedRecord& record = new_graph(GraphFamily::Graph2D);
    MarkerStyle& marker = deref(record.g2d.plot_records[2]).marker;
    // Set before the defaults arrive, to show that the colour is kept while the unset type beside
    // it is filled in.
    marker.colour = 4;
    ASSERT_EQ(ensure_config(GraphFamily::Graph2D, record), ErrorNumber::None);
    EXPECT_EQ(marker.colour, 4);
    EXPECT_EQ(marker.type, MarkerType::Square);

    ASSERT_EQ(retrieve_style(GraphFamily::Graph2D, record, "config.g2d"), ErrorNumber::None);
    ASSERT_EQ(save_style(GraphFamily::Graph2D, record, "mine.g2d"), ErrorNumber::None);
    std::string expected = default_2d();
    // Offset 80 skips the head and 16 leads to the four category bytes of plot 0, which change
    // from 1, 3, 1, 3 to 2, 3, 2, 3.
    expected.replace(80 + 16, 4, bytes({2, 3}, 2)); // plot 0 has no categories to keep a style for
    EXPECT_EQ(disk.read("mine.g2d"), expected);
}

TEST_F(StyleFiles, AnEyePositionIsTakenWholeOrNotAtAll) {
    SharedRecord& record = new_graph(GraphFamily::Graph3D);
    // One value of the group is set, so y stays missing instead of being mixed in from the file.
    // The view point is wholly unset and is taken.
    record.g3d.proportions.x = 2;
    ASSERT_EQ(ensure_config(GraphFamily::Graph3D, record), ErrorNumber::None);
    EXPECT_EQ(record.g3d.view_point.y, -12);
    EXPECT_TRUE(is_missing_value(record.g3d.proportions.y));
}

TEST_F(StyleFiles, A2DFileMayHoldFewerOrMorePlots) {
    // With 3 plots in the file, plot 9 is left at 255. With 200 announced but ten present, reading
    // still succeeds and plot 9 gets 13, the last entry of the default colours.
    for (const auto& [count, last_colour] : {std::pair{3, 255}, {200, 13}}) {
        std::string file = default_2d();
        file[79] = static_cast<char>(count);
        disk.write("other.g2d", file);
        SharedRecord& record = new_graph(GraphFamily::Graph2D);
        EXPECT_EQ(retrieve_style(GraphFamily::Graph2D, record, "other.g2d"), ErrorNumber::None);
        EXPECT_EQ(deref(record.g2d.plot_records[9]).line.colour, last_colour);
    }
}

TEST_F(StyleFiles, FailuresHaveTheirNumbers) {
    SharedRecord& record = new_graph(GraphFamily::Graph2D);
    // One byte less than the 310 of a full file, so the start is accepted and the reading fails.
    disk.write("short", default_2d().substr(0, 309));
    disk.write("text", "no style file");
    disk.write("other", default_3d());
    EXPECT_EQ(retrieve_style(GraphFamily::Graph2D, record, "none"), ErrorNumber::FindFile);
    EXPECT_EQ(retrieve_style(GraphFamily::Graph2D, record, "short"), ErrorNumber::ReadFile);
    EXPECT_EQ(retrieve_style(GraphFamily::Graph2D, record, "text"), ErrorNumber::InvalidFile);
    EXPECT_EQ(retrieve_style(GraphFamily::Graph2D, record, "other"), ErrorNumber::ConfigKind);
    // The record holds a 2D graph, so defaults of another family are refused.
    EXPECT_EQ(ensure_config(GraphFamily::Multivariate, record), ErrorNumber::ConfigKind);
    EXPECT_EQ(save_style(GraphFamily::Graph2D, record, "nowhere\\mine.g2d"), ErrorNumber::CreateFile);

    std::pair<ErrorNumber, ErrorNumber> on_full_disk;
    {
        // 100 bytes cannot hold even a style of one plot, 80 + 23. The limit ends with this block,
        // before the results are compared.
        const test::DiskLimit full(100);
        // A braced list is evaluated from left to right, so the save comes before the default file
        // is attempted.
        on_full_disk = {save_style(GraphFamily::Graph2D, record, "text"), ensure_config(GraphFamily::Graph2D, record)};
    }
    EXPECT_EQ(on_full_disk, std::pair(ErrorNumber::WriteFile, ErrorNumber::DiskFull));
    // The failed save aimed at an existing file, whose old content must survive.
    EXPECT_EQ(disk.read("text"), "no style file");
}

} // namespace
} // namespace nuv::editors
