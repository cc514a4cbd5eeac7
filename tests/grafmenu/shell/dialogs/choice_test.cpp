#include "grafmenu/shell/dialogs/column_picker.hpp"
#include "grafmenu/shell/dialogs/critical_error.hpp"
#include "grafmenu/shell/dialogs/fatal.hpp"
#include "grafmenu/shell/dialogs/menu.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

namespace nuv::grafmenu {
namespace {

struct Choosing : testing::Test {
    test::TestMachine pc;
    Console console;
    Menu menu{.row = 5, .columns = {{3, {"F1 - one", "f - two"}}, {30, {"", "F10 - ten"}}, {60, {"", "P - capital"}}}};
};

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
    EXPECT_EQ(pc.row(4), "  F1 - one");
}

TEST_F(Choosing, TheMouseStopsAtTheEdgeOfAMenu) {
    pc.mouse(0, -25);
    EXPECT_EQ(menu_select(console, menu, console.keys.read()), MenuStep::Unused);
    EXPECT_EQ(menu.selected, 0);
}

TEST(ListView, PagesGoToTheWindowsEdgeBeforeTheyScroll) {
    ListView view{.rows = {.total = 25, .visible = 10}};
    for (const int position : {9, 18, 24}) {
        EXPECT_TRUE(list_nav_key(view, key::page_down));
        EXPECT_EQ(view.rows.position(), position);
    }
    EXPECT_FALSE(list_nav_key(view, key::down));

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
    pc.keys("End Space Left Enter");
    EXPECT_EQ(pick_variable(console), 19);
    pc.keys("Esc");
    EXPECT_EQ(pick_variable(console), std::nullopt);
}

TEST_F(Choosing, AMessageKeepsItsPromptBesideItAndGivesTheRowBack) {
    console.screen.write({25, 1}, "before");
    const auto row_during = [&](const auto& show) {
        std::string row;
        pc.then([&] { row = pc.row(24); }).keys("F2");
        show();
        return row;
    };
    EXPECT_EQ(row_during([&] { msg_error(console, Message::NoCases); }),
              " NO CASES in this subset" + std::string(31, ' ') + "press any key to continue");
    EXPECT_EQ(pc.tones(), 0);
    EXPECT_TRUE(row_during([&] { msg_box(console, std::string(60, 'x')); }).ends_with("x       press any key"));
    EXPECT_TRUE(row_during([&] { dlg_message_wait(console, std::string(62, 'x')); }).ends_with(" ..."));
    EXPECT_EQ(pc.row(24), "before");
}

TEST_F(Choosing, AQuestionIgnoresKeysTypedAheadAndKeysThatAreNoAnswer) {
    pc.burst("y");
    pc.keys("x F1 N Enter");
    EXPECT_FALSE(msg_question(console, Question::ExitProgram));
    EXPECT_TRUE(msg_question(console, Question::ExitProgram));
}

TEST_F(Choosing, ADiskFaultTakesOnlyRetryOrFail) {
    pc.keys("Esc Enter").then([&] { EXPECT_TRUE(pc.shows("║ Disc C:  I/O error (A) ║")); }).keys("f");
    const machine::CriticalError fault{.code = machine::CriticalError::Code::WriteFault, .drive = 'C', .device = {}};
    EXPECT_EQ(crit_error_handler(console.screen, fault), machine::CriticalAnswer::Fail);
}

TEST_F(Choosing, ASystemErrorShowsItsNumberAndEndsTheProgram) {
    pc.then([&] { EXPECT_TRUE(pc.shows(" NUV: system error no    17")); }).keys("Space");
    EXPECT_THROW(shell_fatal_box(console, 17), FatalExit);
}

} // namespace
} // namespace nuv::grafmenu
