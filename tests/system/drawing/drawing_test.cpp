/*
 * Puts drawn objects and embedded graphs on top of a graph by keys or mouse and compares whole
 * pictures of the window, so one stray pixel fails a test. show_graph begins a session, after
 * plays keys and gives the picture that results, and draw_every_kind works through the table of
 * objects. The order of that table matters, because the keys for a type count from the type chosen
 * before it. Files saved in one session stay in the folder for the next.
 */
#include "tests/support/graph_files.hpp"
#include "tests/support/graph_table.hpp"
#include "tests/support/key_names.hpp"

#include <gmock/gmock.h>

namespace nuv::test {
namespace {

/// The keys for one object: those that give it its type, coming from the type before it, and those that shape it.
/// One more Enter stores it.
struct ObjectKeys {
    // The name serves the failure messages alone.
    std::string name, type, shape;
};

// Letters stand between the control keys, so that what a key switches has characters to act on.
const std::string every_code = "x Keypad+ 2 Ctrl+Backspace Ctrl+PgDn i Ctrl+Q = PgUp a + b Tab End n Ctrl+Q Keypad* S "
                               "Home Keypad- k Ctrl+End Alt+Keypad1 Ctrl+S m Shift+Tab Ctrl+PgUp u Ctrl+Home PgDn d ";

// clang-format off
const ObjectKeys objects[] = {
    {"box",      "",   times(25, "Left") + "Enter " + times(9, "Right") + "Up Up F6 F6 F6 F7 F8"},
    {"ellipse",  "F2", times(20, "Left") + "Enter " + times(9, "Right") + "Up Up F3 F5 F8"},
    {"text",     "F2", times(10, "Down") + "Enter F6 F10 " + every_code},
    {"arrow",    "F2", "F3 F6 Enter " + times(15, "Right") + "Up Up Enter t o p F1 F5 F5 F10"},
    {"polyline", "F2", times(4, "Down") + "Enter Right Right Enter Down Down Enter Right Right Right Enter"},
};
// clang-format on

const std::string draw_enter = "Space w e ", draw_modify = "Space w o ", draw_cancel = "Space w c ";
// These end in a blank because the number of an object is joined straight on.
const std::string meta_modify = "Space m Down Right Enter ", meta_cancel = "Space m Down Right Right Enter ";
// Has the picture built again from what is stored, which tells a lasting change from one that was
// merely painted on the screen.
const std::string redraw = "Space Tab";

class Drawing : public testing::Test {
protected:
    Drawing() { folder.add_samples(); }

    // Ends a session that is still running and draws in a new one. The type offered for a new
    // object thereby starts over at the box.
    void show_graph(GraphNumber graph = GraphNumber::Scatterplot) {
        nuv.reset();
        nuv.emplace(folder);
        draw(*nuv, recipe_for(graph));
    }

    Picture after(const std::string& keys) { return nuv->keys(keys).picture(); }

    // Needs a session in which no object has been drawn: the box has no type key of its own, so a
    // second run would begin with the type used last. Comparing with the picture before each
    // object catches one that leaves no mark.
    void draw_every_kind() {
        for (const ObjectKeys& object : objects) {
            const Picture before = nuv->picture();
            EXPECT_NE(after(draw_enter + object.type + " " + object.shape + " Enter"), before) << object.name;
        }
    }

    /// Saves a graph with objects of its own as "inner".
    void make_inner_file() {
        show_graph();
        draw_every_kind();
        save_graph(*nuv, "inner");
    }

    /// The box is left in the editor.
    void draw_box_for_inner_file() {
        // The caller decides how this ends: Enter stores the embedded graph, Esc gives it up.
        nuv->keys("Space m").type("inner").keys("Enter " + times(10, "Down") + "Enter " + times(35, "Right") +
                                                times(12, "Up") + "F2 F6 F7");
    }

    // Declared before nuv and so destroyed after it: the folder is still there when the session
    // ends.
    Folder folder;
    // Empty until show_graph has run. The helpers use it without a check, so show_graph has to
    // come first.
    std::optional<Nuv> nuv;
};

TEST_F(Drawing, ObjectsAndEmbeddedGraphsSurviveSaveAndLoadOnEveryKindOfGraph) {
    make_inner_file();
    for (const GraphNumber graph : {GraphNumber::Histogram, GraphNumber::Scatterplot3D, GraphNumber::SquareMatrix}) {
        SCOPED_TRACE(testing::PrintToString(recipe_for(graph)));
        show_graph(graph);
        draw_every_kind();
        const Picture with_objects = nuv->picture();
        draw_box_for_inner_file();
        const Picture drawn = after("Enter");
        EXPECT_NE(drawn, with_objects);
        save_graph(*nuv, "all");

        nuv.reset();
        nuv.emplace(folder);
        // The name "all" comes before "inner" in the alphabet, which makes it the first file.
        open_first_graph_file(*nuv);
        EXPECT_EQ(nuv->picture(), drawn);
        // Otherwise the save in the next round would stop at the question whether to overwrite.
        folder.remove("all.ngf");
    }
}

TEST_F(Drawing, APageOfDrawingsAloneSurvivesToo) {
    show_graph();
    nuv->keys("Space m Down Right Right Right Enter Tab");
    // The graph itself must be gone, or the comparison below would not be about the drawings
    // alone.
    ASSERT_EQ(nuv->picture().ink(), 0);
    draw_every_kind();
    const Picture drawn = nuv->picture();
    save_graph(*nuv, "page");

    // Loading over a different graph shows that the page replaces it entirely.
    show_graph(GraphNumber::Histogram);
    load_graph(*nuv, "page");
    EXPECT_EQ(nuv->picture(), drawn);
}

TEST_F(Drawing, EscLeavesNoPixelChanged) {
    show_graph();
    // The bar comes back at once after a new object is given up, and a key without meaning sends it away.
    const Picture bare = nuv->picture();
    for (const ObjectKeys& object : objects) {
        // The object is still in the editor and must be visible, or its disappearance after Esc
        // would prove nothing.
        EXPECT_NE(after(draw_enter + object.type + " " + object.shape + " Alt+F"), bare) << object.name;
        EXPECT_EQ(after("Esc z"), bare) << object.name;
    }

    show_graph();
    draw_every_kind();
    const Picture drawn = nuv->picture();
    for (const std::string number : {"1", "2", "3", "4", "5"}) {
        EXPECT_NE(after(draw_modify + number + " Enter F4 Left Up F7 F8"), drawn) << number;
        EXPECT_EQ(after("Esc"), drawn) << number;
    }
}

TEST_F(Drawing, ModifiedObjectsKeepTheirOrderAndCancelledOnesLeaveNoTrace) {
    show_graph();
    const Picture bare = nuv->picture();
    draw_every_kind();
    for (const std::string number : {"1", "2", "3", "4", "5"}) {
        const Picture before = nuv->picture();
        // Ctrl+PrtSc ends the edit and keeps the change. If the object lost its place among those
        // overlapping it, the redraw below could come out differently.
        const Picture changed = after(draw_modify + number + " Enter F4 Right Right Up F8 Ctrl+PrtSc");
        EXPECT_NE(changed, before) << number;
        EXPECT_EQ(after(redraw), changed) << number;
    }
    // Numbers close up after a removal. Without 5 and then 2, the objects drawn as 1, 3 and 4 are
    // numbered 1 to 3, so taking away number 1 three times clears the rest.
    EXPECT_EQ(after(draw_cancel + "5 Enter " + draw_cancel + "2 Enter " + times(3, draw_cancel + "1 Enter")), bare);
}

TEST_F(Drawing, TheMouseDoesWhatTheKeysDo) {
    show_graph();
    const Picture by_keys = after(draw_enter + "F2 Left Left Left F4 Up Up Right Enter");

    show_graph();
    const Picture bare = nuv->picture();
    // Both buttons together do what Esc does, and z then sends the bar away.
    nuv->keys(draw_enter).command("click both");
    EXPECT_EQ(after("z"), bare);
    // Step by step: the double click is F2, -125 across is three times Left, the left click is F4,
    // 50 and -85 are one Right and two Up, and the right click is Enter.
    nuv->keys(draw_enter).command("click left double").command("mouse -125 0").command("click left");
    nuv->command("mouse 50 -85").command("click right");
    EXPECT_EQ(nuv->picture(), by_keys);
}

TEST_F(Drawing, AnEmbeddedGraphIsMovedCancelledAndDroppedWithItsFile) {
    make_inner_file();
    show_graph(GraphNumber::Histogram);
    const Picture bare = nuv->picture();
    draw_box_for_inner_file();
    EXPECT_EQ(after("Esc z"), bare);

    draw_box_for_inner_file();
    const Picture embedded = after("Enter");
    EXPECT_EQ(after(meta_modify + "1 Enter F4 Left Left Esc"), embedded);
    const Picture moved = after(meta_modify + "1 Enter F4 Left Left Enter");
    EXPECT_NE(moved, embedded);
    EXPECT_EQ(after(redraw), moved);
    EXPECT_EQ(after(meta_cancel + "1 Enter"), bare);

    draw_box_for_inner_file();
    EXPECT_NE(after("Enter"), bare);
    folder.remove("inner.ngf");
    // The embedded graph is read from its own file when the picture is redrawn, so without the
    // file just the host graph is left.
    EXPECT_EQ(after(redraw), bare);
}

TEST_F(Drawing, TheFontTablesAreShownAndPrintedAndTheTextGoesOn) {
    show_graph();
    const Picture editing = after(draw_enter + "F2 F2 Enter a b c Left");
    const Picture table = after("F9 F5");
    EXPECT_NE(table, editing);
    EXPECT_NE(after("Space Space Space Space Tab"), table);
    nuv->keys("Space F4");
    EXPECT_THAT(folder.list("spool"), testing::ElementsAre("job00001.ps"));
    // The unfinished text must come back as it was, with the cursor where Left had put it.
    EXPECT_EQ(after("Space Esc"), editing);
}

TEST_F(Drawing, AnEditThatABreakHasEndedDoesNotComeBackOnAnotherObject) {
    show_graph(GraphNumber::LinearFit3D);
    const Picture with_box = after(draw_enter + "Left Left Left F4 Right Up Enter");
    // The second object is left for the tutorial, and the drawing that follows that is broken off.
    nuv->keys(draw_enter + "F2 Down Down Down F9 F9").command("burst Esc Ctrl+C");
    // The box is opened and stored without a change, then the second object is removed. Had the
    // broken-off edit survived, it would show on the box.
    EXPECT_EQ(after("w o 1 Enter Ctrl+PrtSc " + draw_cancel + "2 Enter"), with_box);
}

TEST_F(Drawing, MetaOffersTheFileDrawnLastAndStillTakesAnotherFromTheList) {
    show_graph();
    save_graph(*nuv, "another");
    save_graph(*nuv, "inner");
    draw_box_for_inner_file();
    save_graph(nuv->keys("Enter"), "host");

    show_graph();
    load_graph(*nuv, "host");
    const std::string box = times(40, "Left") + "F4 " + times(12, "Right Right Up") + "Enter ";
    // The first round accepts the name on offer, inner; the second picks another from the list
    // with F1.
    nuv->keys("Space m Enter " + box + "Space m F1 Enter " + box);
    save_graph(*nuv, "three");

    constexpr std::size_t name_and_end_mark = 64 + 1, embedded_graph = 98;
    const std::string file = folder.read("three.ngf");
    // The last name begins 64 + 1 = 65 bytes before the end of the file, and the one before it 98
    // bytes earlier, at 163. The comparison stops at the zero that ends the name, so the rest of
    // the field does not matter.
    EXPECT_STREQ(&file.at(file.size() - name_and_end_mark - embedded_graph), "C:\\INNER.NGF");
    EXPECT_STREQ(&file.at(file.size() - name_and_end_mark), "C:\\ANOTHER.NGF");
}

} // namespace
} // namespace nuv::test
