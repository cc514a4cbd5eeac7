/*
 * Opens the help with F9 from a drawn scatterplot, pages back from the graph files to the graph
 * window, and checks that Esc restores the same picture.
 */
#include "tests/support/graph_table.hpp"

#include <gtest/gtest.h>

namespace nuv::test {
namespace {

TEST(GraphWindowHelp, LeadsFromAPullUpToItsPageOfTheTutorialAndBackToTheGraph) {
    const Folder folder;
    folder.add_samples();
    Nuv nuv(folder);
    draw(nuv, recipe_for(GraphNumber::Scatterplot));
    const Picture graph = nuv.picture();

    nuv.keys("Space Right F9 F9").expect("Page: 3").expect("GRAPH FILES");
    nuv.keys("PgUp PgUp PgUp").expect("THE GRAPH WINDOW").keys("Esc");
    EXPECT_EQ(nuv.picture(), graph);
}

} // namespace
} // namespace nuv::test
