/*
 * Runs each recipe of the graph table through drawing, printing, plotting, metafile export, saving
 * and loading. Pictures from the program itself must match exactly, while the printer and plotter
 * files are converted by Ghostscript and hp2xx and need only show enough ink. A separate test
 * guards the table that supplies the parameters.
 */
#include "tests/support/graph_table.hpp"

#include <gmock/gmock.h>

#include <set>

namespace nuv::test {
namespace {

TEST(GraphTable, HasARecipeForEachGraph) {
    std::set<int> numbers;
    for (const GraphRecipe& recipe : graph_table())
        numbers.insert(static_cast<int>(recipe.graph));
    EXPECT_EQ(graph_table().size(), 83U);
    // The set drops repeats, so a table of 83 entries with one graph listed twice would give 82
    // here.
    EXPECT_EQ(numbers.size(), 83U);
}

class EveryGraph : public testing::TestWithParam<GraphRecipe> {};

/// What a reader of others makes of a page, as a PNG file.
Picture as_read_by(const std::string& command, const Folder& folder) {
    const CommandResult result = run_shell("cd " + folder.path() + " && " + command);
    EXPECT_EQ(result.status, 0) << command;
    // Both readers run in quiet mode, so a single line of warning about the page counts as a
    // failure.
    EXPECT_EQ(result.output, "") << command;
    return read_png(folder.path("page.png"));
}

TEST_P(EveryGraph, DrawsPrintsAndComesBackFromItsFile) {
    constexpr int least_ink = 3000;
    const Folder folder;
    folder.add_samples();
    Nuv nuv(folder);
    draw(nuv, GetParam());
    ASSERT_EQ(nuv.state(), "grafwin graphics") << nuv.screen();
    const Picture drawn = nuv.picture();
    EXPECT_GT(drawn.ink(), least_ink);

    nuv.keys("Space p Space t Space e");
    ASSERT_EQ(nuv.state(), "grafwin graphics") << nuv.screen();
    EXPECT_EQ(nuv.picture(), drawn);
    EXPECT_GT(as_read_by("gs -q -dSAFER -sDEVICE=png16m -r100 -o page.png spool/job00001.ps", folder).ink(), least_ink);
    EXPECT_GT(as_read_by("hp2xx -q -m png -d 150 -f page.png spool/job00002.plt", folder).ink(), least_ink);
    // The length is given because the first byte is zero and would otherwise end the string at
    // once.
    EXPECT_THAT(folder.read("metaf001.cgm"), testing::EndsWith(std::string("\x00\x40", 2))); // END METAFILE

    nuv.keys("Space Right Ctrl+Backspace").type("kept").keys("Enter");
    ASSERT_TRUE(folder.has("kept.ngf"));
    // The second folder has no samples, so the picture has to come from the graph file without its
    // data.
    const Folder elsewhere;
    elsewhere.write("kept.ngf", folder.read("kept.ngf"));
    Nuv reader(elsewhere);
    reader.keys("z d Enter");
    EXPECT_EQ(reader.picture(), drawn);
}

INSTANTIATE_TEST_SUITE_P(Table, EveryGraph, testing::ValuesIn(graph_table().begin(), graph_table().end()),
                         [](const auto& test) { return std::to_string(static_cast<int>(test.param.graph)); });

} // namespace
} // namespace nuv::test
