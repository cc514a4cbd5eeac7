/*
 * Takes two-dimensional graphs from the graph window into their editor and back, and checks
 * pictures, screens, written files and the order in which programs end. Space with g, d or o
 * enters at the general, data or output screen, and Ctrl with the same letter changes between
 * them. start draws on the fixture's one session and clears the list of ended programs, so that a
 * later look shows just what the test set off.
 */
#include "tests/support/graph_table.hpp"

#include <gmock/gmock.h>

namespace nuv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Spec2D : public testing::Test {
protected:
    void start(GraphNumber graph) {
        folder.add_samples();
        draw(nuv, recipe_for(graph));
        // The result is dropped on purpose: asking for the list empties it.
        nuv.ended();
    }

    Folder folder;
    Nuv nuv{folder};
};

TEST_F(Spec2D, EnteringAndLeavingChangesNoPixel) {
    using enum GraphNumber;
    for (const GraphNumber graph : {BoxWhisker, DoubleYHistogram, LayeredScatterplot, PolynomialFit, MultiFunctionFit,
                                    FunctionPlot, CategorizedPie, PieCount, NormalProbability}) {
        // A folder and a session for each graph, so that no setting passes from one to the next.
        // The fixture's own session stays idle.
        const Folder own;
        own.add_samples();
        Nuv system(own);
        draw(system, recipe_for(graph));
        const Picture before = system.picture();
        system.keys("Space o Ctrl+G Ctrl+D Esc");
        // The list still holds the programs that drew the graph, so just its last entry is
        // compared.
        EXPECT_EQ(system.ended().back(), "spec2d 205");
        EXPECT_EQ(system.picture(), before) << "graph " << static_cast<int>(graph);
    }
}

TEST_F(Spec2D, AFitFollowsAChangeAndComesBackWhenThatIsUndone) {
    // Without the formula, which stays as it was first written.
    folder.add_samples();
    draw(nuv, {.sample = "anscombe", .keys = "f 1 Enter x 1 Enter y 2 Enter Enter y Enter"});
    const Picture before = nuv.picture();
    nuv.keys("Space d Ctrl+D Right 5 Enter Esc");
    const Picture changed = nuv.picture();
    // 8.04 is the value that 5 had replaced. The screen opens again on that same field, so no keys
    // are needed to reach it.
    nuv.keys("Space d").type("8.04").keys("Enter Esc");
    EXPECT_EQ(nuv.picture(), before);

    // The same change, made before the curve has been kept.
    nuv.keys("Space Esc z t Esc");
    // Here the data are changed on the way to the first drawing, not afterwards, and the result
    // must be the same.
    nuv.keys("Enter Enter Enter").expect("GENERAL/LAYOUT").keys("Ctrl+D Ctrl+D Right 5 Enter Esc");
    EXPECT_EQ(nuv.picture(), changed);
    EXPECT_NE(changed, before);
}

TEST_F(Spec2D, AFormulaReplacesItsMarkerForGood) {
    start(GraphNumber::LinearFit);
    // The changed value alters the fit, yet the text keeps the numbers of the first one: once the
    // formula is written in, no marker is left to be filled again.
    nuv.keys("Space d Ctrl+D Right 5 Enter Esc Space g").expect("y = 3.000+0.500x+");
}

TEST_F(Spec2D, AFitThatFailsLeadsBackToDataLayout) {
    start(GraphNumber::PolynomialFit);
    nuv.keys("Space g Up Up Up Up Up Up Up").type("11").keys("Enter Esc"); // two points are left in the window
    nuv.expect("Error No  234.").keys("Space").expect("DATA/LAYOUT").keys("Down Down Down 0 Esc");
    // The second grafwin cannot fit the curve and gives way to errbox, which leads into spec2d
    // again; the 0 typed there lets the graph be drawn.
    EXPECT_THAT(nuv.ended(), ElementsAre("grafwin 206", "spec2d 205", "grafwin 209", "errbox 206", "spec2d 205"));
    EXPECT_EQ(nuv.state(), "grafwin graphics");
}

TEST_F(Spec2D, OneCategoryVariableGathersThePanelsOfBoth) {
    folder.add_samples();
    nuv.keys("F1").type("ozone").keys("Enter m 3 Enter c 5 Enter r Esc x 1 Enter y 2 Enter Enter Enter");
    const Picture by_one = nuv.picture();
    // Variable 5 is now given for r too, while x and y are accepted as they stand from the first
    // graph.
    nuv.keys("Space Esc m 3 Enter r 5 Enter Enter Enter");
    EXPECT_NE(nuv.picture(), by_one);
    nuv.keys("Space g Down 2").expect("TWO CATEGORICAL").keys("0 Esc Esc");
    EXPECT_EQ(nuv.picture(), by_one);
}

TEST_F(Spec2D, ASavedStyleShapesTheNextGraph) {
    start(GraphNumber::BasicScatterplot);
    const Picture plain = nuv.picture();
    nuv.keys("Space d Down 4 Right 2 Esc");
    const Picture styled = nuv.picture();
    EXPECT_NE(styled, plain);

    nuv.keys("Space Esc z s").expect("File to save:").keys("Enter").expect("already exists").keys("Enter");
    EXPECT_EQ(nuv.ended().back(), "spec2d 213");
    EXPECT_EQ(folder.read("config.env").size(), 195u);
    // A new graph made from the menu, with nothing set by hand, must look like the styled one.
    nuv.keys("p 2 Enter Enter Enter");
    EXPECT_EQ(nuv.picture(), styled);
}

TEST_F(Spec2D, AnEmptyPageHasOutputOptionsButNoStyle) {
    start(GraphNumber::BasicScatterplot);
    // On a page without a graph Ctrl+S, Ctrl+R and Ctrl+G have no effect, so the output screen
    // must still be there after them.
    nuv.keys("Space m Down l o Ctrl+S Ctrl+R Ctrl+G").expect("OUTPUT OPTIONS");
    EXPECT_THAT(nuv.screen(), testing::Not(HasSubstr("^S-Save")));
    nuv.keys("Esc");
    EXPECT_THAT(nuv.ended(), ElementsAre("grafwin 208", "specmv 205"));
}

TEST_F(Spec2D, ARetrievedStyleOutlastsTheLayoutScreens) {
    start(GraphNumber::BasicScatterplot);
    const Picture plain = nuv.picture();
    // The style is saved with 1, landscape, and the 0 after it returns to portrait. The word
    // LANDSCAPE further down therefore shows that the file has been read.
    nuv.keys("Space o 1 Ctrl+S").type("plain.xyz").keys("Enter Enter 0 Ctrl+G Down Down Right 5 Ctrl+D Down 4 Esc");
    EXPECT_NE(nuv.picture(), plain);

    nuv.keys("Space o Ctrl+R").type("absent").keys("Enter Enter").expect("does not exist").keys("Esc");
    // Passing through the general screen must not put its older values over those just retrieved.
    nuv.expect("PORTRAIT").keys("Ctrl+R").type("plain").keys("Enter Enter").expect("LANDSCAPE").keys("Ctrl+G Esc");
    EXPECT_EQ(nuv.picture(), plain);
}

TEST_F(Spec2D, ThePrintedPageFollowsTheOutputOptions) {
    start(GraphNumber::BasicScatterplot);
    nuv.keys("Space o Down Down Down Down Down Down Space").expect("PSMONO");
    nuv.keys("Right 1 Right").type("page").keys("Enter Esc Space p");
    const std::string portrait = folder.read("page001.prt");
    EXPECT_THAT(portrait, testing::Not(HasSubstr("Landscape")));

    nuv.keys("Space o 1 Esc Space p");
    const std::string landscape = folder.read("page002.prt");
    EXPECT_THAT(landscape, HasSubstr("Landscape"));
    EXPECT_THAT(folder.read("cgi.cfg"), HasSubstr("PRINTER=PSMONO"));

    nuv.keys("Space o Down Down").type("50").keys("Down Down Down Down Right 0 Esc Space p");
    // Has to stop the test here, since front needs a list that is not empty.
    ASSERT_EQ(folder.list("spool").size(), 1u);
    EXPECT_NE(folder.read("spool/" + folder.list("spool").front()), landscape);
}

TEST_F(Spec2D, AnEnvironmentCannotAddLinesToTheConfiguration) {
    start(GraphNumber::BasicScatterplot);
    nuv.keys("Space o Down Down Down Down Down Down Right 1 Right").type("abcdefghijkl").keys("Tab 0");
    nuv.keys("Ctrl+S").type("mine").keys("Enter Enter");
    std::string environment = folder.read("mine.env");
    // Both texts are 12 bytes long: one letter, two for the line end and nine for FONTS=bad. The
    // file keeps its length and what follows stays in place.
    environment.replace(environment.find("abcdefghijkl"), 12, "a\r\nFONTS=bad");
    folder.write("mine.env", environment);
    nuv.keys("Ctrl+R Enter Esc");
    EXPECT_EQ(nuv.state(), "grafwin graphics");
    EXPECT_THAT(folder.read("cgi.cfg"), testing::Not(HasSubstr("FONTS=bad")));
}

TEST_F(Spec2D, AnEnvironmentThatCannotBeWrittenIsReported) {
    start(GraphNumber::BasicScatterplot);
    // Set after the drawing, so that it is the save that runs out of room. A whole style file
    // takes 195 bytes.
    nuv.limit_disk(100);
    nuv.keys("Space o Ctrl+S Enter").expect("Error No  601.");
    // A file begun and not finished must not be left behind.
    EXPECT_FALSE(folder.has("config.env"));
}

} // namespace
} // namespace nuv::test
