/*
 * Runs nuv in a real window on a private Xvfb server and checks it from outside: xdotool gives the
 * input, the server's screen file shows what is drawn, and the probe's log tells what a program
 * received. The base fixture starts the server, and the derived one also starts nuv on the probe
 * and gives its window the focus. The effects happen in other processes, so the tests poll for
 * them.
 */
#include "platform/machine/internal/process.hpp"
#include "tests/package/nuv/probe_system.hpp"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace nuv::test {
namespace {

using testing::HasSubstr;

// Asks every 20 ms for about a minute at most. The condition may run many times, which some
// callers use to repeat a click or a key until it takes effect.
template <class Condition>
bool eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

/// The processor time, in clock ticks, that a process and all that it started have taken so far.
long processor_ticks(const std::string& process) {
    // The process name stands in parentheses and may itself hold blanks or brackets, so fields are
    // counted from after the last ')', where number 3 begins.
    std::ifstream stat("/proc/" + process + "/stat");
    std::string fields;
    std::getline(stat, fields);
    std::istringstream after_name(fields.substr(fields.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int number = 3; number <= 15 && after_name >> field; ++number)
        if (number >= 14) // user and system time
            ticks += std::stol(field);
    std::ifstream children("/proc/" + process + "/task/" + process + "/children");
    for (std::string child; children >> child;)
        ticks += processor_ticks(child);
    return ticks;
}

/// An X server of its own, whose screen is a file.
class Desktop : public testing::Test {
protected:
    void SetUp() override {
        const std::string where = server_files_.path();
        // The server writes its display number to descriptor 3, here the file `display`, once it
        // is ready; the line end awaited below shows that the number is complete. -fbdir puts the
        // screen into the file that ink() reads.
        server_.emplace(machine::ProcessOptions{
            .command = {"sh", "-c", "exec Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -fbdir . 3>display 2>log"},
            .directory = where});
        ASSERT_TRUE(
            eventually([&] { return server_files_.has("display") && server_files_.read("display").ends_with('\n'); }));
        display_ = "DISPLAY=:" + std::to_string(std::stoi(server_files_.read("display")));
    }

    /// Starts nuv in a window; the X libraries keep memory to the end, which is not a leak of ours.
    void start(const std::string& nuv, const Folder& folder) {
        nuv_.emplace(
            machine::ProcessOptions{.command = {"env", display_, "ASAN_OPTIONS=detect_leaks=0", nuv, folder.path()}});
    }

    std::string x(const std::string& command) const { return run_shell("export " + display_ + "; " + command).output; }
    std::string title() const { return x("xdotool search --name NUV getwindowname"); }

    /// The bytes of the server's screen that are not black.
    std::ptrdiff_t ink() const {
        const std::string screen = server_files_.read("Xvfb_screen0");
        return std::ssize(screen) - std::ranges::count(screen, '\0');
    }

    Folder server_files_;
    std::string display_;
    // Members are destroyed in reverse order, so nuv_ goes before the server it draws on, and the
    // server before the folder it writes to.
    std::optional<machine::Process> server_, nuv_;
};

TEST_F(Desktop, AnIdleWindowTakesNextToNoProcessor) {
    const Folder folder;
    folder.add_samples();
    start(program_path("nuv"), folder);
    const std::string window = x("xdotool search --sync --onlyvisible --name NUV getwindowpid");
    ASSERT_FALSE(window.empty());
    const std::string process = window.substr(0, window.find('\n'));
    ASSERT_TRUE(eventually([&] { return ink() > 1000000; })); // the grey of the menu
    std::this_thread::sleep_for(std::chrono::seconds(1));

    // At 100 ticks a second, 3 ticks in 3 seconds are a share of 0.01 and pass, while 9 are 0.03
    // and fail.
    const long before = processor_ticks(process);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double share = double(processor_ticks(process) - before) / double(sysconf(_SC_CLK_TCK)) / seconds;
    EXPECT_LT(share, 0.02);
}

/// The real window, with the probe for each program.
class Window : public Desktop {
protected:
    void SetUp() override {
        Desktop::SetUp();
        start(system_.nuv(), system_.folder);
        ASSERT_TRUE(logs("CAAA:fresh "));
        x("xdotool search --sync --onlyvisible --name NUV windowfocus --sync mousemove 500 400");
    }
    // nuv ends first: the probe's installation goes before the members of the base.
    void TearDown() override { nuv_.reset(); }

    // The probe only appends to the log, so a matching ending also shows that no other word has
    // followed yet.
    testing::AssertionResult logs(const std::string& ending) const {
        if (eventually([&] { return system_.log().ends_with(ending); }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << system_.log();
    }

    ProbeSystem system_;
};

TEST_F(Window, RealKeysReachTheProgramAndTheScreenAnswers) {
    const std::ptrdiff_t before = ink();
    x("xdotool key a A Return Up ctrl+c alt+F3 shift+Tab ctrl+BackSpace KP_Add plus Escape");
    EXPECT_TRUE(logs("fresh 1E61 1E41 1C0D 4800 2E03 6A00 0F00 0E7F 4E2B 0D2B 011B "));
    EXPECT_TRUE(eventually([&] { return ink() > before + 5000; }));
}

TEST_F(Window, CharactersFollowTheLayout) {
    // On a German keyboard z sits where a US one has y, yet 2C is the scan code of the US z key,
    // and @ comes with 03, that of the US 2 key. The scan code thus follows the character, not the
    // place of the key.
    x("setxkbmap de; xdotool key z udiaeresis at Escape");
    EXPECT_TRUE(logs("fresh 2C7A 0081 0340 011B "));
}

TEST_F(Window, TheMouseCountsOnlyWhileItIsCaptured) {
    x("xdotool mousemove_relative 30 0 key a");
    // 1E61 must follow the start word directly, so the movement before the capture left no
    // "moved:" in the log.
    EXPECT_TRUE(logs("fresh 1E61 "));
    EXPECT_TRUE(eventually([&] { return x("xdotool click 1"), title().find("Ctrl+F10") != std::string::npos; }));
    x("xdotool click 3");
    EXPECT_TRUE(logs("buttons:2 buttons:0 "));
    x("xdotool key ctrl+F10 b");
    EXPECT_TRUE(logs("3062 "));
    EXPECT_THAT(title(), HasSubstr("click"));
}

TEST_F(Window, AProgramThatDiesLeadsBackToTheFrontEndAndNoneOutlivesNuv) {
    x("xdotool key 2 0 5 F1");
    ASSERT_TRUE(logs("CAAA:again "));
    x("xdotool key F2");
    // Two starts side by side mean that the killed program wrote no "unwound". Spaces are pressed
    // until the restart shows, and some may reach the new program, so the words are sought
    // anywhere and not at the end.
    ASSERT_TRUE(eventually(
        [&] { return x("xdotool key space"), system_.log().find("again CAAA:again") != std::string::npos; }));

    // The blank after the path keeps the pattern off nuv-window, and ^ keeps it off the shell that
    // runs pkill. SIGKILL gives nuv no chance to end its program, yet the probe must still unwind.
    run_shell("pkill -KILL -f '^" + system_.nuv() + " '");
    EXPECT_TRUE(logs("unwound "));
}

} // namespace
} // namespace nuv::test
