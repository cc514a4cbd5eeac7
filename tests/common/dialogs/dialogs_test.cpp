/*
 * Runs the popups, the dialog for device faults and Ctrl+Break, and the clocks against a simulated
 * machine. Keys and checks are queued before the call under test, because that call does not
 * return until it has been answered. Clocks move when the keyboard is polled after timer ticks, so
 * a test has to do both.
 */
#include "common/dialogs/clocks.hpp"
#include "common/dialogs/critical_dialog.hpp"
#include "common/dialogs/popups.hpp"
#include "platform/machine/program.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

namespace nuv {
namespace {

using Answer = CritDialog::Answer;

struct Dialogs : testing::Test {
    test::TestMachine pc;
    FormKit kit;

    // Polls after each single tick, so the clocks get a turn at each one instead of catching up
    // later.
    void let_ticks_pass(int count) {
        for (int tick = 0; tick < count; ++tick) {
            pc.tick();
            kit.keys().poll();
        }
    }
};

TEST_F(Dialogs, APageWaitsForAPageKey) {
    pc.keys("Enter").then([&] { EXPECT_TRUE(pc.shows("page one")); }).keys("PgDn");
    EXPECT_EQ(form_popup_page_keys(kit, {"page one"}, {.frame = Frame::Single}), key::page_down);
    EXPECT_FALSE(pc.shows("page one"));
}

TEST_F(Dialogs, AFaultMustBeAnswered) {
    // Esc and Space are no answers, so the dialog is still up when the check runs and "r" ends it.
    // In the second round the right click is ignored, and Right then Enter reaches Abort.
    CritDialog dialog(kit, {.exit_code = 213});
    constexpr auto not_ready = machine::CriticalError::Code::NotReady;
    pc.keys("Esc Space").then([&] { EXPECT_TRUE(pc.shows("Device not ready") && pc.shows("Retry")); }).keys("r");
    EXPECT_EQ(dialog.ask(not_ready), Answer::GoOn);
    pc.click(machine::MouseButtons::Right).keys("Right Enter");
    EXPECT_EQ(dialog.ask(not_ready), Answer::Abort) << "the mouse has no say";
    pc.keys("a");
    try {
        // A plain file named spool blocks the folder that printing needs, which makes the write to
        // PRN fault. Abort leaves by a ProgramExit carrying the exit code given to the dialog.
        pc.drive_c().write("spool", "a file in the way of the printer's folder");
        (void)machine::replace_file("PRN", "job");
        ADD_FAILURE() << "the program went on";
    } catch (const machine::ProgramExit& exit) {
        EXPECT_EQ(exit.code, 213);
    }
}

TEST_F(Dialogs, RetryRepeatsTheFailedOperation) {
    // Nothing calls this object: being alive is enough for it to answer the fault raised inside
    // replace_file.
    const CritDialog dialog(kit, {.exit_code = 213});
    pc.drive_c().write("spool", "a file in the way of the printer's folder");
    // The obstacle goes away while the dialog waits, before "r" is pressed, so the repeated
    // operation succeeds and leaves one spooled job.
    pc.then([&] { pc.drive_c().remove("spool"); }).keys("r");
    EXPECT_FALSE(failed(machine::replace_file("PRN", "job")));
    EXPECT_EQ(pc.drive_c().list("spool").size(), 1U);
}

TEST_F(Dialogs, CtrlBreakDuringWorkContinuesOrAborts) {
    const CritDialog dialog(kit, {.exit_code = 213});
    pc.burst("Ctrl+Break");
    pc.then([&] { EXPECT_TRUE(pc.shows("CtrlBreak pressed") && pc.shows("Continue")); }).keys("Enter");
    // The break is noticed inside poll, which shows the dialog itself. Continuing returns no key;
    // aborting throws from the same call.
    EXPECT_FALSE(kit.keys().poll());

    pc.burst("Ctrl+Break");
    pc.keys("a");
    try {
        kit.keys().poll();
        ADD_FAILURE() << "the program went on";
    } catch (const machine::ProgramExit& exit) {
        EXPECT_EQ(exit.code, 213);
    }
}

TEST_F(Dialogs, ThreeBusyClocksTurnAtTheirOwnPace) {
    Clocks clocks;
    // Four are started but three appear, at columns 0, 10 and 20. Period 0 shows the same hand as
    // period 1, and after three ticks the clock with period 2 has turned once.
    for (const int period : {0, 1, 2, 3})
        clocks.busy_clock_start({.column = 10 * period}, period);
    let_ticks_pass(3);
    EXPECT_EQ(pc.row(1), "│     → │ │     → │ │    ↑  │");
    let_ticks_pass(9);
    EXPECT_EQ(pc.row(1), "│  ↑    │ │  ↑    │ │       │");
}

TEST_F(Dialogs, TheClockCountsMinutesFromTheTimeItStartsWith) {
    // The PC timer ticks about 18.2 times a second, and 18.2 * 60 = 1092.
    constexpr int a_minute = 1092;
    struct Case {
        machine::Time start;
        int ticks;
        std::string shown;
    };
    // The start is rounded to a whole minute, and 30 seconds still round down: 9:05:30 counts as
    // 9:05 and shows 9:07 two minutes later, while 23:59:31 becomes 0:00 at once.
    const Case cases[] = {
        {{10, 59, 0}, a_minute - 1, "10:59"}, {{10, 59, 0}, a_minute, "11:00"},    {{23, 59, 0}, a_minute, " 0:00"},
        {{10, 59, 45}, 0, "11:00"},           {{9, 5, 30}, 2 * a_minute, " 9:07"}, {{23, 59, 31}, 0, " 0:00"},
    };
    for (const Case& c : cases) {
        TimeOfDayClock clock(c.start);
        pc.tick(c.ticks);
        kit.keys().poll();
        clock.show({.shown = true}, {.column = 70, .row = 0});
        EXPECT_EQ(pc.row(0).substr(70), c.shown) << c.start.hours << ':' << c.start.minutes << " + " << c.ticks;
    }
}

TEST_F(Dialogs, AShownClockIsDrawnOnEachTickWithABlinkingColon) {
    TimeOfDayClock clock({8, 30, 0});
    clock.show({.shown = true}, {.column = 3, .row = 2, .attribute = 0x1E});
    // Wipes what show may have drawn, so the text found below must come from the tick.
    machine::clear_screen();
    let_ticks_pass(1);
    EXPECT_EQ(pc.row(2), "    8:30");
    const std::span<const machine::Cell> cells = machine::text_cells().subspan(2 * machine::text_columns + 3, 5);
    // Column 2 of " 8:30" is the colon. Its attribute has the blink bit added: 0x1E + 0x80 = 0x9E.
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(cells[column].attribute, column == 2 ? 0x9E : 0x1E) << column;
}

TEST_F(Dialogs, AHiddenClockKeepsTimeWithoutDrawing) {
    TimeOfDayClock clock({12, 0, 0});
    clock.show({.shown = false}, {.column = 0, .row = 0});
    {
        Clocks clocks;
        clocks.busy_clock_start({.column = 10}, 1);
        let_ticks_pass(1092);
        EXPECT_EQ(pc.row(0), "          ┌───┬───┐");
        EXPECT_EQ(pc.row(1), "          │  ↑    │");
    }
    // The second minute passes after the busy clocks are gone. Their last picture stays on the
    // screen, and the hidden clock has counted both minutes when it is shown.
    let_ticks_pass(1092);
    clock.show({.shown = true}, {.column = 0, .row = 0});
    EXPECT_EQ(pc.row(0), "12:02     ┌───┬───┐");
}

} // namespace
} // namespace nuv
