/*
 * Drives the file list and the open and save dialogs built on it, using a small set of files on
 * drive C. Picking returns paths, while open and save keep asking until the name is usable or the
 * user gives up, and put the result into the caller's string. Queued checks look at the screen at
 * the moment the selector waits for a key.
 */
#include "common/dialogs/file_selector.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

namespace nuv {
namespace {

using Paths = std::vector<std::string>;

struct Selector : testing::Test {
    test::TestMachine pc;
    FormKit kit;
    FileSelector selector{kit};
    const Placement window{.column = 20, .row = 5, .frame = Frame::Double};

    Selector() {
        // The name a_^1.ngf contains characters that form markup treats specially, so it shows
        // whether names are quoted before display. The file in graphs must stay out of a listing
        // of the root.
        for (const char* name : {"b.ngf", "a.ngf", "a_^1.ngf", "other.txt", "graphs/deep.ngf"})
            pc.drive_c().write(name, "");
    }

    void expect_then(const char* text, const char* keys) {
        pc.then([this, text] { EXPECT_TRUE(pc.shows(text)) << pc.screen(); }).keys(keys);
    }
};

TEST_F(Selector, ListsSortedNamesAsTheyAre) {
    expect_then("  A_^1.NGF  ", "Down Enter");
    EXPECT_EQ(selector.pick_one(window, "*.ngf").paths, Paths{"A_^1.NGF"});
    pc.keys("b Enter");
    EXPECT_EQ(selector.pick_one(window, "*.ngf").paths, Paths{"B.NGF"});
    expect_then("No file found.", "Enter");
    EXPECT_TRUE(selector.pick_one(window, "*.g2d").no_files);
}

TEST_F(Selector, MarksSeveral) {
    // End and Space mark B. Up reaches A_^1, where two Spaces cancel out. Home and a left click
    // then mark A. The result follows the order of the list, not that of marking.
    pc.keys("End Space Up Space Space Home").click(machine::MouseButtons::Left).keys("Enter");
    EXPECT_EQ(selector.pick_several(window, "*.ngf").paths, (Paths{"A.NGF", "B.NGF"}));
    pc.keys("Space Esc");
    EXPECT_EQ(selector.pick_several(window, "*.ngf").paths, Paths{});
}

TEST_F(Selector, RemembersTheDirectory) {
    // F1 opens the directory entry and Enter accepts it. Esc leaves the first pick without a file,
    // and the last Enter answers the second pick, which starts in the new directory and returns a
    // full path.
    pc.keys("F1").type("c:\\graphs").keys("Enter Esc Enter");
    selector.pick_one(window, "*.ngf");
    EXPECT_EQ(selector.pick_one(window, "*.ngf").paths, Paths{"C:\\GRAPHS\\DEEP.NGF"});
}

TEST_F(Selector, HoldsAtMost255Files) {
    // Makes 300 names, 101 to 400. With 255 kept, the last is 101 + 254 = 355.
    for (int number = 101; number <= 400; ++number)
        pc.drive_c().write(std::to_string(number) + ".dat", "");
    pc.keys("End");
    expect_then("355.DAT", "Enter");
    EXPECT_EQ(selector.pick_one(window, "*.dat").paths, Paths{"355.DAT"});
}

TEST_F(Selector, AsksUntilAFileExists) {
    std::string name = "gone";
    // The typed "b" replaces the old name and gains the extension. In the next round the file
    // exists, but MergeFailed still forces the question, and Enter twice takes the first name of
    // the list.
    expect_then("This file does not exist", "Down b Enter Enter");
    EXPECT_TRUE(selector.open(name, "ngf", window, window));
    EXPECT_EQ(name, "b.ngf");
    expect_then("Unable to merge this file", "Enter Enter");
    EXPECT_TRUE(selector.open(name, "ngf", window, window, OpenReason::MergeFailed));
    EXPECT_EQ(name, "A.NGF");
    expect_then("Unable to load this file", "Right Enter");
    EXPECT_FALSE(selector.open(name, "ngf", window, window, OpenReason::LoadFailed));
}

TEST_F(Selector, ReviewListsTheFilesInADoubleHorizontalFrame) {
    std::string name = "gone";
    // A frame character takes three bytes in UTF-8 and the 20 columns before it are blanks of one
    // byte each, hence substr(20, 3).
    pc.then([this] { EXPECT_EQ(pc.row(5).substr(20, 3), "╔"); }).keys("Enter");
    pc.then([this] { EXPECT_EQ(pc.row(5).substr(20, 3), "╒"); }).keys("Esc");
    EXPECT_FALSE(selector.open(name, "ngf", window, window));
}

TEST_F(Selector, AsksAboutEachFileThatWouldBeOverwritten) {
    std::string name = "a";
    // Three questions follow: a exists, the typed b exists too, and then "b.ngf" is edited back to
    // "a.ngf" by typing over its first letter. Each new name is checked again before Enter
    // overwrites.
    expect_then("already exists", "Down b Enter Enter");
    expect_then("b.ngf", "Down Space Home a Up Enter");
    expect_then("a.ngf", "Enter");
    EXPECT_TRUE(selector.save(name, "ngf", window));
    EXPECT_EQ(name, "a.ngf");
    pc.keys("Esc");
    EXPECT_FALSE(selector.save(name, "ngf", window)) << "Overwrite was still to be pressed";
}

TEST_F(Selector, AsksForAnotherNameWhereNoFileCanBeMade) {
    // The folder does not exist, so creation fails. The new name replaces the whole path, not just
    // its last part.
    std::string name = "nowhere\\x";
    expect_then("Unable to create file", "x Enter Enter");
    EXPECT_TRUE(selector.save(name, "ngf", window));
    EXPECT_EQ(name, "x.ngf");
}

} // namespace
} // namespace nuv
