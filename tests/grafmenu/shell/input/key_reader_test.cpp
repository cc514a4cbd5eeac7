/*
 * Tests the reader through which the shell gets its keys, whether they come from the keyboard, the
 * mouse, a recorded macro or a command file. Input is queued on the simulated machine, and the
 * reader is then drained or called by a dialog, so macro commands, breaks and questions are
 * handled on the way and just the remaining keys come out. Recordings and command runs live in
 * files on the drive, which the tests prepare and examine. Their state can be handed from one
 * console to the next.
 */
#include "grafmenu/shell/dialogs/fatal.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

namespace nuv::grafmenu {
namespace {

using machine::MouseButtons;
using namespace std::string_literals;
using Keys = std::vector<KeyCode>;

struct KeyReading : testing::Test {
    test::TestMachine pc;
    Console console;
    const test::Folder& drive = pc.drive_c();

    /// What the reader delivers until the test has no more input.
    Keys delivered() {
        // The machine throws once its queue is empty, and that ends the endless loop. Checks
        // queued between keys run here too, so some tests call this for that effect and ignore the
        // result.
        Keys keys;
        try {
            for (;;)
                keys.push_back(console.keys.read_code());
        } catch (const test::OutOfInput&) {
            return keys;
        }
    }

    // The flag is set before the reader resumes, because a record at the start of the file is
    // carried out during that call.
    void start_command_run(const std::string& contents) {
        drive.write("job.jxl", contents);
        console.settings.run_flags = FrontState::command_run_active;
        ASSERT_TRUE(console.keys.resume({.file_name = "job.jxl"}));
    }
};

TEST_F(KeyReading, AMacroIsRecordedSavedAndPlayed) {
    // Longer than the new recording, so any of it left over would show up in the saved macro.
    drive.write("nuvterm.mac", "the tail of an older recording");
    pc.keys("Ctrl+Home a F2").then([&] { EXPECT_TRUE(pc.shows("RECORDING MACRO")); });
    pc.keys("Enter Ctrl+Home Alt+F10").then([&] { EXPECT_TRUE(pc.shows(" Macro AltF10 saved ")); });
    pc.keys("Space Alt+F10 z");
    const KeyCode a = key::typed('a');
    EXPECT_EQ(delivered(), (Keys{a, key::f(2), key::enter, a, key::f(2), key::enter, key::typed('z')}));
    // A letter is stored as one byte, and F2 as a zero byte followed by its scan code 0x3C. The s
    // suffix keeps the string from ending at the zero.
    EXPECT_EQ(drive.read("nuvalt10.mac"), "a\0\x3C\r"s);
    EXPECT_FALSE(drive.has("nuvterm.mac"));
}

// Backspace takes the y out of the stored comment, and Enter closes an open comment by storing the
// brace. The two delivered letters come from the recording and from its playback.
TEST_F(KeyReading, CommentsAreStoredButNeverDelivered) {
    pc.keys("Ctrl+Home").type("{xy").keys("Backspace").type("z}a{b").keys("Enter Ctrl+Home Alt+F1 Space Alt+F1");
    EXPECT_EQ(delivered(), (Keys{key::typed('a'), key::typed('a')}));
    EXPECT_EQ(drive.read("nuvalt01.mac"), "{xz}a{b}");
}

// The byte after the zero is the scan code of Alt+4, 0x7B, which is also the character code of an
// opening brace.
TEST_F(KeyReading, AScanCodeThatLooksLikeABraceStartsNoComment) {
    drive.write("nuvalt02.mac", "\0{x"s);
    pc.keys("Alt+F2");
    EXPECT_EQ(delivered(), (Keys{key::alt('4'), key::typed('x')}));
}

TEST_F(KeyReading, AnOldMacroIsReplacedOnlyOnRequestAndKeptAsABackup) {
    drive.write("nuvalt03.mac", "old");
    // After the n the recording is not lost: the request for a key stays on the screen and Alt+F3
    // can be tried again.
    pc.keys("Ctrl+Home x Ctrl+Home Alt+F3 n").then([&] {
        EXPECT_TRUE(pc.shows("to save macro"));
        EXPECT_EQ(drive.read("nuvalt03.mac"), "old");
    });
    pc.keys("Alt+F3 y Space");
    delivered();
    EXPECT_EQ(drive.read("nuvalt03.mac"), "x");
    EXPECT_EQ(drive.read("nuvalt03.~ac"), "old");
}

TEST_F(KeyReading, AFailedSaveLeavesTheOldMacro) {
    drive.write("nuvalt03.mac", "old");
    // The recording waits in nuvterm.mac until it gets its key. Removing it at this point makes
    // the save fail after the user has agreed to it.
    pc.keys("Ctrl+Home x Ctrl+Home").then([&] { drive.remove("nuvterm.mac"); }).keys("Alt+F3 y");
    pc.then([&] { EXPECT_TRUE(pc.shows(" Macro NOT saved ")); });
    delivered();
    EXPECT_EQ(drive.read("nuvalt03.mac"), "old");
}

// The Esc that closes the window is recorded too, and on playback it goes to the window again. The
// F9 itself is not delivered.
TEST_F(KeyReading, AMacroOpensTheOptionsWindowWhereItsRecordingDid) {
    Keys in_window;
    console.hooks.options_window = [&] { in_window.push_back(console.keys.read_code()); };
    pc.keys("Ctrl+Home F9 Esc a Ctrl+Home Alt+F1 Space Alt+F1");
    EXPECT_EQ(delivered(), (Keys{key::typed('a'), key::typed('a')}));
    EXPECT_EQ(in_window, (Keys{key::esc, key::esc}));
}

TEST_F(KeyReading, ARecordingGoesOnInTheNextProgram) {
    pc.keys("Ctrl+Home a");
    delivered();
    // A second console on the same machine stands for the next program. It receives the state of
    // the first and must append to the recording, not start it anew.
    Console next;
    ASSERT_TRUE(next.keys.resume(console.keys.macro_state().value()));
    pc.keys("b");
    next.keys.read_code();
    EXPECT_EQ(drive.read("nuvterm.mac"), "ab");
}

// Without work in progress a break asks whether to leave: n goes on, and y throws. During work,
// reading a key drops the break without a question.
TEST_F(KeyReading, CtrlCAsksWhileIdleAndIsSwallowedWhileWorking) {
    pc.keys("Ctrl+C n a");
    EXPECT_EQ(delivered(), Keys{key::typed('a')});

    console.progress.begin(10);
    pc.keys("Ctrl+Break b");
    EXPECT_EQ(delivered(), Keys{key::typed('b')});
    console.progress.finish();

    pc.keys("Ctrl+C y");
    EXPECT_THROW(console.keys.read_code(), FatalExit);
}

TEST_F(KeyReading, OnlyAConfirmedBreakStopsWork) {
    console.progress.begin(10);
    // Esc is no break, so polling leaves it in the buffer for the next read.
    pc.burst("Esc");
    EXPECT_FALSE(console.keys.poll_stop());
    EXPECT_EQ(console.keys.read_code(), key::esc);

    pc.burst("Ctrl+C");
    pc.keys("n");
    EXPECT_FALSE(console.keys.poll_stop());
    EXPECT_TRUE(console.progress.running());

    pc.burst("Ctrl+Break");
    pc.then([&] { EXPECT_EQ(pc.row(24), " Break current action? (Y/N)"); }).keys("y");
    EXPECT_TRUE(console.keys.poll_stop());
    EXPECT_FALSE(console.progress.running());
}

// Polling looks at the first waiting key and does not remove it, so the a hides the break however
// often it is asked.
TEST_F(KeyReading, ABreakBehindAKeyIsFoundOnceTheKeyIsRead) {
    console.progress.begin(10);
    pc.burst("a Ctrl+C");
    EXPECT_FALSE(console.keys.poll_stop());
    EXPECT_FALSE(console.keys.poll_stop());
    EXPECT_EQ(console.keys.read_keyboard(), key::typed('a'));
    pc.then([&] { EXPECT_EQ(pc.row(24), " Break current action? (Y/N)"); }).keys("y");
    EXPECT_TRUE(console.keys.poll_stop());
}

// The first y of the macro answers the question. The break is answered by the y from the keyboard,
// not by the macro's next n, and the rest of the macro is dropped.
TEST_F(KeyReading, AMacroAnswersQuestionsButNotItsOwnInterruption) {
    drive.write("nuvalt01.mac", "ynnn");
    pc.keys("Alt+F1");
    EXPECT_TRUE(msg_question(console, Question::SaveConditions));
    pc.burst("Ctrl+C");
    pc.keys("y q");
    EXPECT_EQ(delivered(), Keys{key::typed('q')});
}

TEST_F(KeyReading, ACommandRecordSetsStyleAndHeader) {
    // The literal is split because A and B are hexadecimal digits and would otherwise be read as
    // part of the escape. The record takes six bytes, so the position ends at 6, in front of the
    // k.
    start_command_run("\xFF\x04\x02\x02"
                      "ABk");
    EXPECT_EQ(console.settings.report_style, ReportStyle::Short);
    EXPECT_EQ(console.settings.job_header, "AB");
    EXPECT_EQ(console.keys.macro_state()->position, 6);
    EXPECT_EQ(delivered(), Keys{key::typed('k')});
}

TEST_F(KeyReading, ADamagedCommandRecordEndsTheRun) {
    for (const std::string& record : {"\xFF\x7F"s + std::string(200, 'x'), "\xFF\x04\x02\x50xx"s, "\xFF\x09\x02"s}) {
        // The message appears while the run is being started, so its check and key have to be
        // queued before that.
        pc.then([&] { EXPECT_TRUE(pc.shows("JXL: an error has occurred")); }).keys("Space");
        start_command_run(record);
        EXPECT_FALSE(console.keys.macro_state());
        EXPECT_EQ(console.settings.job_header, "");
    }
}

// The command file is overwritten with a result, and the screen is saved as 25 rows of 160 bytes,
// a character and its attribute for each of 80 columns. The offset skips the blank in column 1 of
// the last row, where "Internal read error" stands.
TEST_F(KeyReading, AnErrorEndsACommandRunWithItsScreenOnFile) {
    start_command_run("abc");
    EXPECT_THROW(msg_read_error(console), FatalExit);
    EXPECT_EQ(drive.read("job.jxl"), "4");
    EXPECT_EQ(console.settings.fatal_code, 1);
    const std::string dump = drive.read("~nuv.scr");
    ASSERT_EQ(dump.size(), 25u * 160);
    EXPECT_EQ(dump.substr(24 * 160 + 2, 4), "I\x47n\x47");
}

TEST_F(KeyReading, AnErrorAfterACommandRunSparesTheUsersMacro) {
    start_command_run("a");
    drive.write("nuvalt01.mac", "bc");
    // The first read takes the run's last key, a. The second finds Alt+F1 and delivers the b of
    // the user's macro, whose c must survive the beep.
    pc.keys("Alt+F1");
    console.keys.read_code();
    console.keys.read_code();
    console.beep();
    EXPECT_EQ(delivered(), Keys{key::typed('c')});
    EXPECT_EQ(drive.read("nuvalt01.mac"), "bc");
}

TEST_F(KeyReading, TheMouseTypesKeys) {
    // A motion of -74 types nothing until a further -1 completes 75. When both directions move,
    // (-75, -25) gives up and (150, 50) gives down, but (150, 25) gives right.
    pc.mouse(-74, 0).mouse(-1, 0).mouse(-75, -25).mouse(150, 50).mouse(150, 25);
    EXPECT_EQ(delivered(), (Keys{key::left, key::up, key::down, key::right}));

    pc.click(MouseButtons::Left).click(MouseButtons::Right).click(MouseButtons::Both);
    pc.click(MouseButtons::Left, 2).click(MouseButtons::Right, 2);
    EXPECT_EQ(delivered(), (Keys{key::space, key::enter, key::esc, key::page_down, key::page_up}));
}

} // namespace
} // namespace nuv::grafmenu
