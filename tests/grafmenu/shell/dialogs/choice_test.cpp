/*
 * Tests the parts of the shell that ask for a choice or show a message: menus, scrolling lists,
 * the variable picker, message and question lines, and the boxes for disk faults and fatal errors.
 * Keys are queued before a call that waits for them, and checks placed between the keys see the
 * screen as it stands at that moment. Menu and list steps are handed a key code directly and need
 * no queue. Screen positions given to the shell count from 1, while the rows read back from the
 * machine count from 0.
 */
#include "common/text/strings.hpp"
#include "grafmenu/shell/dialogs/column_picker.hpp"
#include "grafmenu/shell/dialogs/critical_error.hpp"
#include "grafmenu/shell/dialogs/fatal.hpp"
#include "grafmenu/shell/dialogs/menu.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

namespace nuv::grafmenu {
namespace {

// Entries are numbered down the columns, gaps included: 0 and 1 in the first column, 2 (a gap) and
// 3 in the second, 4 (a gap) and 5 in the third.
struct Choosing : testing::Test {
    test::TestMachine pc;
    Console console;
    MenuRecord menu{.row = 5,
                    .columns = {{3, {"F1 - one", "f - two"}}, {30, {"", "F10 - ten"}}, {60, {"", "P - capital"}}}};
};

// Letters match by case: 'f' chooses entry 1, but 'F' does not, and 'p' does not find "P -
// capital". Down from 1 passes the gap at 2 and lands on 3, down from 5 wraps to 0, and right from
// 0 passes the gaps at 2 and 4 and ends on 5. Enter is left to the caller.
TEST_F(Choosing, MenuKeysChooseExactlyAndStepOverGaps) {
    struct Case {
        int from;
        KeyCode key;
        MenuStep step;
        int to;
    };
    // clang-format off
    const Case cases[] = {
        {1, key::f(1),       MenuStep::Chosen, 0},
        {0, key::f(10),      MenuStep::Chosen, 3},
        {0, key::typed('f'), MenuStep::Chosen, 1},
        {1, key::typed('F'), MenuStep::Unused, 1},
        {0, key::typed('p'), MenuStep::Unused, 0},
        {0, key::enter,      MenuStep::Unused, 0},
        {1, key::down,       MenuStep::Moved,  3},
        {5, key::down,       MenuStep::Moved,  0},
        {0, key::right,      MenuStep::Moved,  5},
        {3, key::up,         MenuStep::Moved,  1},
    };
    // clang-format on
    for (const Case& test : cases) {
        SCOPED_TRACE(test.key);
        menu.selected = test.from;
        EXPECT_EQ(menu_select(console, menu, test.key), test.step);
        EXPECT_EQ(menu.selected, test.to);
    }
    // Menu row 5 is row 4 here, and column 3 leaves two blanks in front.
    EXPECT_EQ(pc.row(4), "  F1 - one");
}

// The motion arrives as an upward step from entry 0. It must leave the selection there, unlike the
// down key, which wraps round at the end.
TEST_F(Choosing, TheMouseStopsAtTheEdgeOfAMenu) {
    pc.mouse(0, -25);
    EXPECT_EQ(menu_select(console, menu, console.keys.read_code()), MenuStep::Unused);
    EXPECT_EQ(menu.selected, 0);
}

// The first page moves the cursor to the window's last row, 9. The next scrolls by 9, so one row
// stays in sight, and the third is cut short at the last entry, 24.
TEST(ListView, PagesGoToTheWindowsEdgeBeforeTheyScroll) {
    ListView view{.rows = {.total = 25, .visible = 10}};
    for (const int position : {9, 18, 24}) {
        EXPECT_TRUE(list_nav_key(view, key::page_down));
        EXPECT_EQ(view.rows.position(), position);
    }
    EXPECT_FALSE(list_nav_key(view, key::down));

    // The window stood at scroll 15 with the cursor in row 9. Under scroll lock the window moves
    // up by one and the cursor keeps its row.
    EXPECT_TRUE(list_nav_key(view, key::up, {.scroll_lock = true}));
    EXPECT_EQ(view.rows.cursor, 9);
    EXPECT_EQ(view.rows.scroll, 14);
}

TEST_F(Choosing, TheVariablePickerStaysOnItsNames) {
    console.hooks.variable_names = [] {
        std::vector<std::string> names;
        for (int number = 1; number <= 20; ++number)
            names.push_back("V" + std::to_string(number));
        return names;
    };
    pc.then([&] { EXPECT_TRUE(pc.row(21).starts_with("║    V1       V2")) << pc.screen(); });
    // End goes to V20, Space must not lead beyond it, and Left steps back to V19. The picker
    // returns the variable's number, counted from 1.
    pc.keys("End Space Left Enter");
    EXPECT_EQ(pick_variable(console), 19);
    pc.keys("Esc");
    EXPECT_EQ(pick_variable(console), std::nullopt);
}

TEST_F(Choosing, AMessageKeepsItsPromptBesideItAndGivesTheRowBack) {
    console.screen.write({25, 1}, "before");
    // Takes the bottom row while the message waits, then lets F2 dismiss it. The local string can
    // be captured by reference because show returns before it goes out of scope.
    const auto row_during = [&](const auto& show) {
        std::string row;
        pc.then([&] { row = pc.row(24); }).keys("F2");
        show();
        return row;
    };
    // The prompt ends at column 80: 24 characters of text, 31 blanks and 25 of prompt. A text of
    // 60 characters gets the shorter prompt, and one of 62 just the dots.
    EXPECT_EQ(row_during([&] { msg_error(console, Message::NoCases); }),
              " NO CASES in this subset" + std::string(31, ' ') + "press any key to continue");
    EXPECT_EQ(pc.tones(), 0);
    EXPECT_TRUE(row_during([&] { msg_box(console, std::string(60, 'x')); }).ends_with("x       press any key"));
    EXPECT_TRUE(row_during([&] { dlg_message_wait(console, std::string(62, 'x')); }).ends_with(" ..."));
    EXPECT_EQ(pc.row(24), "before");
}

// The position in the table is the message's number, starting at 1, so a new message has to be
// entered at its own place or the rows behind it no longer match.
TEST_F(Choosing, EveryStandardMessageHasItsTextAndItsSound) {
    struct Row {
        std::string_view text;
        bool beeps;
    };
    // clang-format off
    constexpr Row rows[] = {
        {" Invalid file name ", true},
        {" File not found on specified disk ", true},
        {" This file is not a standard NUV data file", true},
        {" Empty file ", true},
        {" Internal read error ", true},
        {" Internal write error ", true},
        {" First select a data file  ", false},
        {" Out of DOS work space ", true},
        {" This option not available now ", false},
        {" NOT Executed ", false},
        {" Internal NUV error ", true},
        {" Set printer (or disk file) ", true},
        {" Unable to open work file ", true},
        {" No file to save ", true},
        {" Do not overwrite ", true},
        {" You will see the end of current output, press <ESC> to cont. ", false},
        {" File for print cannot be opened ", true},
        {" File HELP.INF was not found ", false},
        {" Insufficient space for next window ", false},
        {" No program selected ", false},
        {" File operation error", true},
        {" Disk full", true},
        {" Insufficient disk space for next file.  Save current file and try again ", true},
        {" NO CASES in this subset ", false},
        {" Data Point length not common ", true},
        {" Too many user defined graphs ", true},
        {" Too many variables to display custom function ", true},
        {" Redirection impossible ", false},
        {" Too many categories", false},
    };
    // clang-format on
    for (int number = 1; number <= static_cast<int>(std::size(rows)); ++number) {
        const Row& row = rows[number - 1];
        SCOPED_TRACE(number);
        // The machine's count of tones runs on from message to message, so the comparison is with
        // the count just before.
        const int tones = pc.tones();
        std::string shown;
        pc.then([&] { shown = pc.row(24); }).keys("Space");
        msg_error(console, static_cast<Message>(number));
        EXPECT_TRUE(shown.starts_with(str_trim_right(row.text))) << shown;
        EXPECT_EQ(pc.tones() > tones, row.beeps);
    }
}

// The loop ends at Blank, so a question numbered after it would not be tried.
TEST_F(Choosing, EveryStandardQuestionEndsInItsAnswers) {
    EXPECT_EQ(question_text(Question::ExitProgram), " Do you want to exit this program");
    EXPECT_EQ(question_text(Question::Blank), " ");
    for (int number = 1; number <= static_cast<int>(Question::Blank); ++number) {
        const auto question = static_cast<Question>(number);
        SCOPED_TRACE(number);
        std::string shown;
        pc.then([&] { shown = pc.row(24); }).keys("y");
        EXPECT_TRUE(msg_question(console, question));
        EXPECT_EQ(shown, std::string(question_text(question)) + "? (Y/N)");
    }
}

// The whole row is compared, so a shorter hint must also wipe what a longer one before it left
// behind.
TEST_F(Choosing, HintLinesFillTheLastRow) {
    constexpr std::string_view hints[] = {
        " Enter (global) file name (or press <F1> to select file)",
        " Use F10 key to select variable by its name",
        " Use F1 key to review ALL values of that variable",
        " Type global file name and use F1 key to select file",
    };
    for (int number = 1; number <= static_cast<int>(std::size(hints)); ++number) {
        hint_line_show(console.screen, static_cast<Hint>(number));
        EXPECT_EQ(pc.row(24), hints[number - 1]);
    }
}

// The 'y' is already waiting when the question appears and is dropped. Of the other keys x and F1
// are passed over, N answers the first question, and Enter counts as yes to the second.
TEST_F(Choosing, AQuestionIgnoresKeysTypedAheadAndKeysThatAreNoAnswer) {
    pc.burst("y");
    pc.keys("x F1 N Enter");
    EXPECT_FALSE(msg_question(console, Question::ExitProgram));
    EXPECT_TRUE(msg_question(console, Question::ExitProgram));
}

// Esc and Enter come before the check, which finds the box still open; then f ends it.
TEST_F(Choosing, ADiskFaultTakesOnlyRetryOrFail) {
    pc.keys("Esc Enter").then([&] { EXPECT_TRUE(pc.shows("║ Disc C:  I/O error (A) ║")); }).keys("f");
    const machine::CriticalError fault{.code = machine::CriticalError::Code::WriteFault, .drive = 'C', .device = {}};
    EXPECT_EQ(crit_error_handler(console.screen, fault), machine::CriticalAnswer::Fail);
}

TEST_F(Choosing, ADeniedAccessIsOfferedAgain) {
    pc.then([&] { EXPECT_TRUE(pc.shows("║Access denied-try again?║")); }).keys("r");
    // This code gets a question of its own in place of the I/O error text. It is cast from its
    // number.
    const machine::CriticalError fault{.code = static_cast<machine::CriticalError::Code>(0x0C), .drive = 'C'};
    EXPECT_EQ(crit_error_handler(console.screen, fault), machine::CriticalAnswer::Retry);
}

// The check sees the box before Space dismisses it; the exception comes after that.
TEST_F(Choosing, ASystemErrorShowsItsNumberAndEndsTheProgram) {
    pc.then([&] { EXPECT_TRUE(pc.shows(" NUV: system error no    17")); }).keys("Space");
    EXPECT_THROW(shell_fatal_box(console, 17), FatalExit);
}

} // namespace
} // namespace nuv::grafmenu
