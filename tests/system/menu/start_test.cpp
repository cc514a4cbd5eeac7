/*
 * Covers how the program starts, what it remembers between runs, and how its parts refuse to run
 * alone. The Start tests share a folder with the samples and drive the menu through a Nuv of their
 * own. The Refusal tests instead launch the programs directly from the shell and look at exit
 * status, output and files.
 */
#include "tests/support/nuv.hpp"

#include <gmock/gmock.h>

namespace nuv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Start : public testing::Test {
protected:
    Start() { folder.add_samples(); }

    Folder folder;
};

TEST_F(Start, TheDataFileIsOpenAgainAtTheNextStart) {
    {
        // The inner scope ends this Nuv before another one starts on the same folder, so the open
        // data file can be known to the second only through what was saved.
        Nuv nuv(folder);
        const std::string kit_configuration = folder.read("cgi.cfg");
        nuv.expect("define DATA FILE").keys("F1").type("iris").keys("Enter").expect("150c * 5v").keys("Esc");

        EXPECT_THAT(nuv.ended(), ElementsAre("grafmenu 211"));
        EXPECT_EQ(nuv.state(), "none");
        EXPECT_EQ(folder.read("conf_nuv").size(), 486u);
        EXPECT_EQ(folder.read("cgi.cfg"), kit_configuration);
    }
    Nuv(folder).expect("150c * 5v").expect("<cr> - execute");
}

TEST_F(Start, ADamagedSettingsFileGivesTheDefaultsSilently) {
    // The damaged contents are 5 bytes, shorter than the 486 of a saved file, and twice 600 bytes,
    // longer than it, once with bytes that are no text and once with digits.
    for (const std::string& contents : {std::string("short"), std::string(600, '\xFF'), std::string(600, '9')}) {
        folder.write("conf_nuv", contents);
        Nuv nuv(folder);
        nuv.expect("p - basic Plots").expect("define DATA FILE");
    }
}

TEST_F(Start, WithoutADataFileEnterKeepsTheMenu) {
    Nuv nuv(folder);
    nuv.keys("s 1 Enter").expect("define DATA FILE");
    EXPECT_THAT(nuv.screen(), testing::Not(HasSubstr("var X")));
}

TEST_F(Start, TheMouseChoosesAGraph) {
    Nuv nuv(folder);
    nuv.keys("F1").type("iris").keys("Enter");
    nuv.command("mouse 0 25").expect("regular histograms").command("click right").expect("x - var X:");
}

TEST_F(Start, TheAnalysisDiagramsAreNotInstalled) {
    Nuv nuv(folder);
    nuv.keys("a Enter").expect("NUV_DIA").keys("n").expect("p - basic Plots");
    EXPECT_EQ(nuv.state(), "grafmenu text");
}

TEST_F(Start, PgDnAsksForTheDataFileAsF1Does) {
    Nuv nuv(folder);
    nuv.keys("F1").type("iris").keys("Enter").expect("150c * 5v");
    // The menu shows NONAME while the name is being asked for, although iris was open just before.
    nuv.keys("PgDn").expect("Enter DATA file name").expect("F1 - data file: NONAME");
    nuv.keys("Ctrl+Backspace").type("cars").keys("Enter").expect("32c * 9v");
}

TEST_F(Start, TheRightHandMenuStandsInEveryCategory) {
    Nuv nuv(folder);
    // The category a has to stay last, because the check after the loop presses z from wherever
    // the loop ended.
    for (const std::string_view category : {"p", "o", "u", "a"})
        EXPECT_THAT(nuv.keys(category).screen(), HasSubstr("z - global options")) << category;
    EXPECT_THAT(nuv.keys("z").screen(), testing::Not(HasSubstr("d - loaD graph file"))) << "not active in a";
}

TEST_F(Start, ADamagedUserGraphShowsTheCountOfThoseListedBeforeIt) {
    // The file starts like a user graph but holds none, and the menu must still come up after a
    // key.
    folder.write("u_graph.0", "NUV  not a graph");
    Nuv nuv(folder);
    nuv.expect("e0 ").keys("Space").expect("p - basic Plots");
}

TEST(Refusal, GrafmenuDoesNotRunOutsideNuv) {
    for (const std::string arguments : {"", " CAAA", " ZZZZ", " CAAA CAAA"}) {
        const CommandResult result = run_shell(program_path("grafmenu") + arguments);
        EXPECT_EQ(result.status, 1) << arguments;
        EXPECT_THAT(result.output, HasSubstr("This program must be run from the NUV main menu"));
    }
}

TEST(Refusal, TheOtherProgramsEndAtOnceWithoutABlock) {
    const Folder folder;
    for (const std::string program :
         {"scale2d", "surfcalc", "mvdefs", "grafwin", "spec2d", "spec3d", "specmv", "errbox"})
        for (const std::string arguments : {"", " CA"}) {
            const CommandResult result = run_shell("cd " + folder.path() + " && " + program_path(program) + arguments);
            // A shell sees an exit code of -1 as 255, since just the low 8 bits are passed on.
            EXPECT_EQ(result.status, 255) << program << arguments;
            EXPECT_EQ(result.output, "") << program << arguments;
        }
    EXPECT_THAT(folder.list(), testing::IsEmpty());
}

} // namespace
} // namespace nuv::test
