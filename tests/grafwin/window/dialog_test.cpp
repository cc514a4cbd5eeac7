/*
 * Drives one small dialog with queued keys and checks the edited values, the way it ended and the
 * pixels it leaves behind. The fixture owns the text and the choice, and the dialog changes them
 * through pointers, so both carry over from one run to the next.
 */
#include "grafwin/window/dialog/dialog.hpp"
#include "tests/grafwin/test_graph.hpp"

#include <gtest/gtest.h>

namespace nuv::grafwin {
namespace {

using How = DialogResult::How;

class DialogTest : public testing::Test, public test::TestCanvas {
protected:
    DialogResult run(std::string_view key_names) {
        machine.keys(key_names);
        // Fields count from 0 through the lines: the first button, the name, the choice, Good and
        // cAncel. The keys start in field 1, the name. The left edge of 40000 lies beyond the
        // screen, so each run also needs the box to be moved in.
        return GDialog::place(
                   screen, {.lines = {"^p[__] Name:^f[______] ^f[___]", "^f[Good] ^f[cAncel]"},
                            .fields = {DialogButton{}, DialogText{&name}, DialogChoice{&choice, {"one", "two", "six"}}},
                            .top_left = {40000, 0}})
            .run();
    }

    DialogScreen screen = gdlg_setup(canvas, record);
    int choice = 0;
    std::string name;
};

TEST_F(DialogTest, TypingReplacesATextAndEditingKeysChangeIt) {
    struct Case {
        const char *before, *keys, *after;
    };
    // The first letter typed replaces the old text, but a cursor key before it keeps the text. The
    // field takes five typed characters, while a longer text given to it is cut only by editing.
    const Case cases[] = {
        {"old", "a b Enter", "ab"},
        {"old", "End a Enter", "olda"},
        {"old", "Home Del a Right Backspace Enter", "ad"},
        {"old", "Ctrl+Backspace Enter", ""},
        {"", "1 2 3 4 5 6 7 Enter", "12345"},
        {"much too long", "Enter", "much too long"},
        {"much too long", "Backspace Enter", "much too lon"},
    };
    for (const Case& edit : cases) {
        name = edit.before;
        EXPECT_TRUE(run(edit.keys).chose(1)) << edit.keys;
        EXPECT_EQ(name, edit.after);
    }
}

TEST_F(DialogTest, AChoiceGoesRoundBothWays) {
    run("Right Backspace Enter");
    EXPECT_EQ(choice, 2);
    // Starts from the 2 left by the first run: one Space goes round to 0, the next to 1.
    run("Right Space Space Enter");
    EXPECT_EQ(choice, 1);
}

TEST_F(DialogTest, KeysMoveChooseAndEnd) {
    // From the name, Right leads to field 2, Down to 4 and Left to 3.
    EXPECT_TRUE(run("Right Down Left Enter").chose(3));
    EXPECT_TRUE(run("Right a").chose(4));
    EXPECT_EQ(run("x Esc").how, How::Cancelled);
    for (const char* meaningless : {"Right Right", "Right Up", "Right c", "Down F9"})
        EXPECT_EQ(run(meaningless).how, How::OtherKey) << meaningless;
}

TEST_F(DialogTest, StaysOnTheScreenAndPutsItBack) {
    canvas.device.fill_rect_color(3, canvas.device.bounds());
    const auto before = test::screen_pixels();
    // Looks at the screen while the dialog is still open, before the Enter that run() adds.
    machine.keys("x").then([&] { EXPECT_FALSE(test::screen_pixels() == before); });
    run("Enter");
    EXPECT_TRUE(test::screen_pixels() == before);

    {
        // The inner block matters: the window puts the screen back when it goes out of scope.
        GDialog window = GDialog::place(screen, {.lines = {"text"}, .top_left = screen.at(3, 9)});
        window.move({40000, -5});
        window.open();
        EXPECT_EQ(window.rect().x2, canvas.device.bounds().x2);
        EXPECT_EQ(window.rect().y1, 0);
    }
    EXPECT_TRUE(test::screen_pixels() == before);
}

} // namespace
} // namespace nuv::grafwin
