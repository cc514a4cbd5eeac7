/*
 * Exercises the editors of three-dimensional, icon and matrix graphs through one fixture. start
 * opens a new session on the same folder and draws, play sends keys mixed with quoted text, and
 * edited goes into the layout screen, plays keys there and returns the new picture. Style files
 * and saved graphs outlive a session, so tests that loop over graphs clear away what the round
 * before has written. Looking at the list of ended programs empties it, and so successive checks
 * show successive steps.
 */
#include "tests/support/graph_table.hpp"

#include <gmock/gmock.h>

namespace nuv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The screens first open on the choice of the graph's type.
class FamilyEditor : public testing::Test {
protected:
    FamilyEditor() { folder.add_samples(); }

    /// Starts the package afresh on the same folder, and draws a graph.
    Picture start(GraphNumber graph) {
        nuv.emplace(folder);
        draw(*nuv, recipe_for(graph));
        nuv->ended();
        return nuv->picture();
    }

    // Quoted parts are typed as text and the rest are key names, as in Down 6 'z=40*x+y' Enter.
    // Empty keys play nothing, which lets edited just enter and leave.
    Nuv& play(std::string_view keys) {
        for (const std::string& line : script_of_keys(keys))
            nuv->command(line);
        return *nuv;
    }

    /// Opens the layout screen from the graph, plays the keys there and gives the graph that comes back.
    Picture edited(std::string_view keys) {
        play("Space g");
        play(keys).keys("Esc");
        // If the keys end anywhere but in the graph, the message shows the screen they stopped at.
        EXPECT_EQ(nuv->state(), "grafwin graphics") << keys << "\n" << nuv->screen();
        return nuv->picture();
    }

    const Folder folder;
    std::optional<Nuv> nuv;
};

TEST_F(FamilyEditor, EnteringAndLeavingChangesNoPixel) {
    using enum GraphNumber;
    for (const GraphNumber graph : {Scatterplot3D, SpacePlot, SpectralPlot, Histogram3D, QuadraticFit3D, FunctionPlot3D,
                                    ContourPlot, SurfacePlot4D, ChernoffFaces, PieIcons, RectangularMatrix}) {
        const Picture before = start(graph);
        EXPECT_EQ(edited(""), before) << "graph " << static_cast<int>(graph);
    }
}

TEST_F(FamilyEditor, ChangesShowInTheGraph) {
    using enum GraphNumber;
    // Entries that open a further screen close it with their own Esc, because edited adds just the
    // one that leaves the layout screen.
    const struct {
        GraphNumber graph;
        std::string_view what, keys;
    } changes[] = {
        {LinearFit3D, "type", "9"},
        {LinearFit3D, "method", "Down Space"},
        {LinearFit3D, "formula", "Down 6 'z=40*x+y' Enter"},
        {LinearFit3D, "title", "Down Down 'Cars' Enter"},
        {LinearFit3D, "scale texts", "Right Up Up Up Space Right 'light' Enter Esc"},
        {LinearFit3D, "hidden lines", "Ctrl+O Space Esc"},
        {MultipleScatterplot3D, "second plot's marker", "Ctrl+M Down Space Esc"},
        {Scatterplot4D, "two surfaces", "Space"},
        {Histogram3D, "a formula for the given grid", "Down Space 'x*y' Enter"},
        {StarIcons, "type", "4"},
        {StarIcons, "order", "Right Space 0 Enter Esc"},
        {StarIcons, "label", "Up Up Up Space 'Mine' Enter Esc"},
        {ChernoffFaces, "a feature's variable", "Right Space Right 0 Enter Esc"},
        {SquareMatrix, "half", "Up Up Space"},
        {SquareMatrix, "order", "Up Space 2 Enter Down 1 Enter Esc"},
        {SquareMatrix, "formula", "Up Up Up 8 'y=x/2' Enter"},
    };
    for (const auto& [graph, what, keys] : changes) {
        // A new session for each entry, so that the changes do not add up.
        const Picture before = start(graph);
        const Picture after = edited(keys);
        EXPECT_NE(after, before) << what;
        // Going in and out once more shows that the editor reads back what it stored and does not
        // fall back to the old setting.
        EXPECT_EQ(edited(""), after) << what << " must last";
    }
}

TEST_F(FamilyEditor, OnlyAGraphWithAComputedGridGoesThroughSurfcalc) {
    start(GraphNumber::Scatterplot3D);
    EXPECT_THAT(play("Space g Esc").ended(), ElementsAre("grafwin 207", "spec3d 205"));
    // Type 8 is a smoothed surface whose grid has to be computed, so surfcalc runs between the
    // editor and the graph.
    EXPECT_THAT(play("Space g 8 Ctrl+S").ended(), ElementsAre("grafwin 207", "spec3d 203", "surfcalc 205"));
    EXPECT_THAT(play("Space g").screen(), HasSubstr("Data: QUADR. SMOOTH"));
    // Nothing was changed this time, so the grid is not computed again. The list starts with
    // grafwin because it was not asked for after the line above.
    EXPECT_THAT(play("Ctrl+S").ended(), ElementsAre("grafwin 207", "spec3d 205"));
    EXPECT_THAT(play("Space g Ctrl+O Ctrl+Q").ended(), ElementsAre("grafwin 207", "spec3d 213"));
}

TEST_F(FamilyEditor, AFormulaGivenUpInSurfcalcLeadsBackToTheScreen) {
    const Picture before = start(GraphNumber::LinearFit3D);
    // The logarithm has no value where x is 100 or less, so the formula cannot be worked out and
    // surfcalc asks for it again.
    play("Space g Down 6 'log(x-100)' Enter Esc").expect("User Function:");
    EXPECT_THAT(play("Esc").ended(), ElementsAre("grafwin 207", "spec3d 203", "surfcalc 207")) << "the failed text";
    play("Esc").expect("User Function:");
    play("End '+0' Esc").expect("User Function:"); // an edited formula is tried, and fails again
    // The added plus leaves log(x-100)+0+, which is not a complete formula. Esc then goes back to
    // the layout screen without another attempt.
    EXPECT_THAT(play("'+' Esc").ended(), ElementsAre("spec3d 203", "surfcalc 207")) << "no formula";
    // Type 1 needs no formula, and the graph is again the one from the start.
    EXPECT_EQ(play("1 Esc").picture(), before);
}

TEST_F(FamilyEditor, ABad3DSettingGivesItsBoxAndPutsTheCursorOnTheField) {
    const Picture before = start(GraphNumber::Histogram3D);
    // Down Down leaves the field with the faulty 0 before Esc. The 1 typed after the box reaches
    // the step only if the editor moves the cursor back there.
    play("Space g Right Up Up Up Up Up 0 Enter Down Down Esc").expect("Error No  201.");
    EXPECT_EQ(play("Space 1 Enter Esc").picture(), before) << "the step was typed where it had been";

    // A scale that starts at 0 cannot be logarithmic. The choice is refused at once and must not
    // stay on the screen.
    play("Space g Up Up Right Right 0 Up Space").expect("Error No  225.");
    EXPECT_THAT(play("Space").screen(), Not(HasSubstr("LOGAR.")));
    EXPECT_EQ(play("Down 2 Esc").picture(), before);

    // The list is emptied while the box is up, so that the next line sees just what Ctrl+C ends.
    play("Space g Down 0 Enter Esc").expect("Error No  203.").ended();
    EXPECT_THAT(play("Ctrl+C").ended(), ElementsAre("spec3d 213"));
}

TEST_F(FamilyEditor, ErrboxLeadsToTheScreenOfAGraphWithoutRoom) {
    const std::pair<GraphNumber, std::string_view> screens[] = {{GraphNumber::StarIcons, "ICON/LAYOUT"},
                                                                {GraphNumber::SquareMatrix, "MATRIX/LAYOUT"}};
    for (const auto& [graph, heading] : screens) {
        start(graph);
        play("Space g");
        // Seven titles at size 9 together take the room that the graph needs.
        for (int title = 0; title < 7; ++title)
            play("Down 'Large' Enter Right Right 9 Left Left");
        play("Esc").expect("Error No  22");
        EXPECT_EQ(nuv->state(), "errbox text");
        play("Space").expect(heading);
        // Setting five of the sizes to 0 gives enough room back for the graph to be drawn.
        EXPECT_EQ(play("Right Right 0 Up 0 Up 0 Up 0 Up 0 Esc").state(), "grafwin graphics");
    }
}

TEST_F(FamilyEditor, ASavedStyleShapesTheNextNewGraph) {
    for (const GraphNumber graph : {GraphNumber::LinearFit3D, GraphNumber::StarIcons, GraphNumber::SquareMatrix}) {
        // A style saved in the round before would otherwise shape the plain graph of this one.
        for (const char* name : {"config.g3d", "config.gmi", "config.env"})
            if (folder.has(name))
                folder.remove(name);
        const Picture plain = start(graph);
        // The second title is one row further down on the three-dimensional screen.
        const std::string to_second_title = graph == GraphNumber::LinearFit3D ? "Down Down Down" : "Down Down";
        const Picture styled = edited(to_second_title + " Right Right Right Space");
        // If the style made no visible difference, the comparison at the end would hold even
        // without a saved style.
        ASSERT_NE(styled, plain);
        play("Space o Ctrl+S Enter");
        // The question comes for a file that is already there, so it is answered as often as it
        // appears.
        while (nuv->screen().find("already exists") != std::string::npos)
            play("Enter");
        EXPECT_EQ(start(graph), styled);
    }
}

// Ctrl-Q drops what the working copies hold, such as a title's size, and keeps what the screens change in the record
// itself, such as the background.
TEST_F(FamilyEditor, CtrlQKeepsTheRecordsOwnSettingsAndDropsTheWorkingCopies) {
    using enum GraphNumber;
    // The keys lead from the first field to the background, beside a title's size.
    const struct {
        GraphNumber graph;
        std::string extension, keys;
    } ways_out[] = {
        {BasicScatterplot, ".g2d", "Up Right Down Right Right Down Up Up"},
        {StarIcons, ".gmi", "Down Down Down Down Down Down Down Down Down Down Right Right Right"},
        {Scatterplot3D, ".g3d", "Down Down Down Down Down Down Right Right Right"},
    };
    for (const auto& [graph, extension, keys] : ways_out) {
        start(graph);
        // Saved without any edit, as the measure for the second file.
        play("Space Esc z s 'before' Enter Enter");
        start(graph);
        play("Space g");
        // 7 goes into the background and 8 into the title's size beside it, then Ctrl+Q leaves for
        // the menu.
        EXPECT_EQ(play(keys + " 7 Left 8 Ctrl+Q").state(), "grafmenu text") << extension;
        play("z s 'after' Enter Enter");
        std::string before = folder.read("before" + extension);
        const std::string after = folder.read("after" + extension);
        ASSERT_EQ(after.size(), before.size()) << extension;
        EXPECT_EQ(after[5], 7) << extension << ": the background";
        // With the one permitted difference copied over, the two records must agree byte for byte.
        // A size of 8 that had got through would show here.
        before[5] = 7;
        EXPECT_EQ(after, before) << extension << ": the titles' sizes";
        // The graph files differ in extension from round to round, but the .env files would have
        // the same names and bring up the overwrite question.
        folder.remove("before.env");
        folder.remove("after.env");
    }
}

TEST_F(FamilyEditor, ThePrintedPageFollowsTheOutputOptions) {
    for (const GraphNumber graph : {GraphNumber::Scatterplot3D, GraphNumber::StarIcons, GraphNumber::SquareMatrix}) {
        // Output files are numbered, and with the old ones gone the count begins at 001 for each
        // graph.
        for (const std::string& name : folder.list(""))
            if (name.starts_with("deck"))
                folder.remove(name);
        start(graph);
        // Landscape, and the second printer driver with output to a numbered file
        play("Space o 1 Down Down Down Down Down Down 1 Right 1 Right 'deck' Enter Esc Space p");
        EXPECT_THAT(folder.read("deck001.prt"), HasSubstr("Landscape"));
        EXPECT_THAT(folder.read("cgi.cfg"), HasSubstr("PRINTER=PSMONO"));

        // Driver and output file stay as set above; the orientation alone changes.
        play("Space o 0 Esc Space p");
        const std::string portrait = folder.read("deck002.prt");
        EXPECT_THAT(portrait, Not(HasSubstr("Landscape")));
        play("Space o Down '50' Enter Esc Space p");
        EXPECT_NE(folder.read("deck003.prt"), portrait) << "the graph moved to the middle of the page";
    }
}

} // namespace
} // namespace nuv::test
