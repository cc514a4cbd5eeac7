/*
 * Plays scripts through the nuv command and checks its status and output, the files in the working
 * folder, and the log that the probe keeps of its starts and inputs. Most tests install the probe
 * under the names of the nine programs, so a word in the log proves that an input travelled from
 * the script through nuv to a program. The tour and the monochrome test run the built nuv with its
 * own programs instead. Every test makes its own folders, so none depends on another.
 */
#include "tests/package/nuv/probe_system.hpp"
#include "tests/support/nuv.hpp"

#include <gmock/gmock.h>

#include <map>

namespace nuv::test {
namespace {

using testing::HasSubstr;

// Each round types a code and F1, which makes the probe exit with that number, and nuv must then
// start the program named beside the code. For 202 the answers are "ended grafmenu 202" and "ok
// scale2d text".
TEST(Script, EachExitCodeStartsItsProgramAndOnlyTheFirstStartIsFresh) {
    const ProbeSystem system;
    std::string script;
    std::string expected = "ok grafmenu text\n";
    std::string program = "grafmenu";
    for (const auto& [code, next] : std::vector<std::pair<std::string, std::string>>{{"202", "scale2d"},
                                                                                     {"203", "surfcalc"},
                                                                                     {"204", "mvdefs"},
                                                                                     {"205", "grafwin"},
                                                                                     {"206", "spec2d"},
                                                                                     {"207", "spec3d"},
                                                                                     {"208", "specmv"},
                                                                                     {"209", "errbox"},
                                                                                     {"213", "grafmenu"},
                                                                                     {"211", "none"}}) {
        script += "# a comment\n\ntype " + code + "\nkey F1\n";
        expected += "ok " + program + " text\nended " + program + ' ' + code + "\nok " + next;
        expected += next == "none" ? "\n" : " text\n";
        program = next;
    }
    const CommandResult result = system.play(script);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, expected);
    // rfind gives the last place of the word, so 0 means that it opens the log and never comes
    // again.
    EXPECT_EQ(system.log().rfind("CAAA:fresh"), 0U);
    EXPECT_EQ(system.folder.read("cgi.cfg"), "default\r\n");
}

TEST(Script, KeysAndMouseArriveWithTheirCodes) {
    const ProbeSystem system;
    EXPECT_EQ(system
                  .play("key Backspace Ctrl+Backspace Enter Ctrl+Enter Ctrl+M Tab Shift+Tab Ctrl+I\n"
                        "key Keypad- Keypad* Ctrl+PrtSc\n"
                        "burst Keypad+ + Alt+F3 Alt+x Ctrl+C Ctrl+Break Alt+Keypad130\n"
                        "type A é\nmouse -3 40\nclick right double\n")
                  .status,
              0);
    // The high byte is the scan code and the low byte the character: Enter and Ctrl+M share 0D but
    // differ in 1C and 32. Alt+Keypad130 and é both give 0082, as 130 is hexadecimal 82. No F1 was
    // sent, so the last word shows that the end of the script lets the program run its
    // destructors.
    EXPECT_EQ(system.log(),
              "CAAA:fresh 0E08 0E7F 1C0D 1C0A 320D 0F09 0F00 1709 4A2D 372A 7200 4E2B 0D2B 6A00 2D00 2E03 "
              "0000 0082 1E41 3920 0082 moved:-3,40 buttons:2 buttons:0 buttons:2 buttons:0 unwound ");
}

TEST(Script, WritesScreenPictureAndBlock) {
    const ProbeSystem system;
    ASSERT_EQ(system.play("expect CAAA:fresh\nscreen s.txt\npicture p.png\nblock b.bin\n").status, 0);
    // A row is 80 characters and a line end: 10 for the word and 70 blanks.
    EXPECT_EQ(system.folder.read("s.txt").substr(0, 81), "CAAA:fresh" + std::string(70, ' ') + '\n');
    const Picture picture = read_png(system.folder.path("p.png"));
    EXPECT_EQ(picture.width, 80 * 16);
    EXPECT_EQ(picture.height, 25 * 32);
    EXPECT_GT(picture.ink(), 500);
    // Two bytes and 65534 zeros make 65536, a whole 64 KB segment.
    EXPECT_EQ(system.folder.read("b.bin"), "\1\5" + std::string(65534, '\0'));
}

TEST(Script, TheTourGivesTheSameResultEveryTime) {
    const auto play = [] {
        const Folder folder;
        folder.add_samples();
        const CommandResult run = run_shell("cd " + folder.path() + " && env -u NUV_PRINT " + program_path("nuv") +
                                            " --script " NUV_SAMPLES "/tour.txt");
        EXPECT_EQ(run.status, 0) << run.output;
        std::map<std::string, std::string> result{{"output", run.output}};
        // The empty name stands for the folder itself. Its entry "spool" is a folder and is
        // skipped there, as the second round reads the files in it.
        for (const std::string subfolder : {"", "spool"})
            for (const std::string& name : folder.list(subfolder))
                if (!name.ends_with(".nuv") && name != "1-menu.png" && name != "spool") // the menu shows the time
                    result[subfolder + '/' + name] = folder.read(subfolder.empty() ? name : subfolder + '/' + name);
        return result;
    };
    const auto first = play();
    // Without a lower bound, two runs that wrote next to nothing would compare equal and pass.
    EXPECT_GE(first.size(), 12u);
    EXPECT_TRUE(play() == first);
}

TEST(Script, AFailureNamesTheLineAndShowsTheScreen) {
    for (const auto& [script, reason] :
         std::vector<std::pair<std::string, std::string>>{{"expect absent", "does not show"},
                                                          {"dance now", "no command dance"},
                                                          {"key Hyper", "no key Hyper"},
                                                          {"mouse 1 x", "not a whole number"},
                                                          {"click middle", "click needs"},
                                                          {"screen /no/such/folder", "cannot write"},
                                                          {"key F1 a", "the last program has ended"},
                                                          {"key F2", "grafmenu died of signal 9"}}) {
        const CommandResult result = ProbeSystem().play("# first\n" + script + "\n");
        EXPECT_EQ(result.status, 1) << script;
        EXPECT_THAT(result.output,
                    testing::AllOf(HasSubstr(reason), HasSubstr("line 2: " + script), HasSubstr("CAAA")));
    }
}

TEST(CommandLine, MonochromeShowsShadesOnly) {
    const Folder folder;
    folder.write("script", "picture p.png\n");
    ASSERT_EQ(run_shell("cd " + folder.path() + " && " + program_path("nuv") + " --monochrome --script script").status,
              0);
    const auto rgb = read_png(folder.path("p.png")).rgb;
    // Three bytes make a pixel, and equal red, green and blue make a grey.
    for (std::size_t i = 0; i < rgb.size(); i += 3)
        ASSERT_TRUE(rgb[i] == rgb[i + 1] && rgb[i] == rgb[i + 2]) << i;
}

TEST(CommandLine, ClosedStandardDescriptorsDoNoHarm) {
    const ProbeSystem system;
    system.folder.write("script", "key a\n");
    // With descriptors 0 and 1 closed, the next files opened get those numbers and could be taken
    // for the standard streams. The log tells the result, as standard output is gone.
    run_shell("cd " + system.folder.path() + " && (" + system.nuv() + " --script script <&- >&-)");
    EXPECT_EQ(system.log(), "CAAA:fresh 1E61 unwound ");
}

TEST(CommandLine, SaysInOneLineWhatIsMissing) {
    const ProbeSystem system;
    const auto expect_refusal = [&](const std::string& arguments, const std::string& reason) {
        const CommandResult result = run_shell("env -u DISPLAY -u WAYLAND_DISPLAY " + system.nuv() + ' ' + arguments);
        EXPECT_EQ(result.status, 1);
        // The pattern must match the whole output, so a second line fails the test.
        EXPECT_THAT(result.output, testing::MatchesRegex("nuv: [^\n]*" + reason + "[^\n]*\n"));
    };
    expect_refusal(system.folder.path(), "no display");
    // The refusal has to come before the settings file is copied into the folder.
    EXPECT_FALSE(system.folder.has("cgi.cfg"));
    expect_refusal("/no/such/folder", "no folder");
    system.installation.remove("bin/grafmenu");
    expect_refusal("--script /dev/null " + system.folder.path(), "cannot run the program");
    EXPECT_THAT(run_shell(system.nuv() + " --help").output, HasSubstr("usage: nuv"));
}

} // namespace
} // namespace nuv::test
