/*
 * Saves, loads and merges graph files and compares the pictures before and after. saved writes a
 * graph in a session that ends when it returns, so a later session has just the file to go by. The
 * remaining tests cover a full disk, an existing name, and files that are foreign or cut short.
 */
#include "tests/support/graph_files.hpp"
#include "tests/support/graph_table.hpp"

#include <gmock/gmock.h>

namespace nuv::test {
namespace {

using testing::ElementsAre;

// Opens a session of its own, so the picture owes nothing to the one that saved the file.
Picture picture_of_first_file(const Folder& folder) {
    Nuv nuv(folder);
    open_first_graph_file(nuv);
    EXPECT_EQ(nuv.state(), "grafwin graphics");
    return nuv.picture();
}

class GraphFiles : public testing::Test {
protected:
    GraphFiles() { folder.add_samples(); }

    /// Saves a graph in a session of its own, and gives its picture.
    Picture saved(const GraphRecipe& recipe, std::string_view name) {
        Nuv nuv(folder);
        draw(nuv, recipe);
        save_graph(nuv, name);
        return nuv.picture();
    }

    Folder folder;
};

TEST_F(GraphFiles, AGraphThatFillsTheMemoryLoadsAgain) {
    std::string table = "X,Y\n";
    // 9000 cases with Y scattered between 0 and 1012; row 32, for example, gives 1024 % 1013 = 11.
    // The largest square, 8999 * 8999, still fits an int of 32 bits.
    for (int row = 0; row < 9000; ++row)
        table += std::to_string(row) + "," + std::to_string(row * row % 1013) + "\n";
    folder.add_data("large.nuv", table);
    const Picture drawn = saved({GraphNumber::Scatterplot, "large", "s 1 Enter Enter Enter"}, "graph");
    EXPECT_EQ(picture_of_first_file(folder), drawn);
}

TEST_F(GraphFiles, AFullDiskKeepsTheOldFile) {
    saved(recipe_for(GraphNumber::LinearFit), "graph");
    const std::string before = folder.read("graph.ngf");

    Nuv nuv(folder);
    // The first file was written whole before the limit applies, so it is the overwriting that
    // fails.
    nuv.limit_disk(3000);
    open_first_graph_file(nuv);
    const std::vector<std::string> names = folder.list();
    nuv.keys("Space Right Enter o").expect("Cannot write file");
    EXPECT_EQ(folder.read("graph.ngf"), before);
    // The same names as before: the failed attempt leaves no partial file beside the old one.
    EXPECT_EQ(folder.list(), names);
}

TEST_F(GraphFiles, SavingAsksBeforeItOverwrites) {
    // Not a graph at all, so that even a partial overwrite would be noticed.
    folder.write("graph.ngf", "precious");
    Nuv nuv(folder);
    draw(nuv, recipe_for(GraphNumber::LinearFit));
    save_graph(nuv, "graph");
    // Another name answers the question and leaves the old file alone; o further down overwrites
    // it.
    nuv.keys("Down").type("other").keys("Enter");
    EXPECT_EQ(folder.read("graph.ngf"), "precious");
    EXPECT_TRUE(folder.has("other.ngf"));

    save_graph(nuv, "graph");
    nuv.keys("o");
    EXPECT_EQ(folder.read("graph.ngf"), folder.read("other.ngf"));
}

TEST_F(GraphFiles, AFileThatIsNoGraphIsAskedAboutAndADamagedOneIsReported) {
    const Picture drawn = saved(recipe_for(GraphNumber::LinearFit), "graph");
    folder.write("text.ngf", "no graph");
    // The start of a genuine graph file. It is taken for a graph and fails while being read,
    // whereas the text is questioned at once.
    folder.write("short.ngf", folder.read("graph.ngf").substr(0, 2000));

    Nuv nuv(folder);
    open_first_graph_file(nuv);
    load_graph(nuv, "text");
    nuv.expect("Unable to load this file").keys("Esc Tab");
    // The refused file must leave the graph already loaded untouched.
    EXPECT_EQ(nuv.picture(), drawn);
    load_graph(nuv, "short");
    nuv.expect("Cannot read file");
}

TEST_F(GraphFiles, MergingFitsTheCurveToTheNewData) {
    const auto least_squares = [](std::string_view keys) {
        return GraphRecipe{GraphNumber::LeastSquaresFit, "iris", keys};
    };
    const Picture first = saved(least_squares("f 6 Enter x 1 Enter y 3 Enter Enter Enter"), "first");
    saved(least_squares("f 6 Enter x 2 Enter y 4 Enter Enter Enter"), "second");

    Nuv nuv(folder);
    open_first_graph_file(nuv);
    merge_graph(nuv, "second");
    EXPECT_NE(nuv.picture(), first);
    merge_graph(nuv, "first");
    // Merging the first data back must restore the first picture exactly, so the curve follows the
    // data and is not carried along from the second file.
    EXPECT_EQ(nuv.picture(), first);
}

TEST_F(GraphFiles, MergingPointsIntoASurfaceFitsItAnew) {
    saved({GraphNumber::None, "iris", "t 3 Enter Enter Enter"}, "first");
    saved({GraphNumber::None, "iris", "c 1 Enter Enter Enter"}, "points");

    Nuv nuv(folder);
    open_first_graph_file(nuv);
    nuv.ended();
    merge_graph(nuv, "points");
    // surfcalc between the two stays in the graph window shows that the surface is computed again
    // from the merged points.
    EXPECT_THAT(nuv.ended(), ElementsAre("grafwin 203", "surfcalc 205"));
    EXPECT_EQ(nuv.state(), "grafwin graphics");
}

} // namespace
} // namespace nuv::test
