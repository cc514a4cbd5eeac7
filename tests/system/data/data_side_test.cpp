/*
 * Plays the dialogue around data files: choosing, browsing, selecting cases, and getting help.
 * Tests start a Nuv on the fixture's folder, send keys, and look for texts between them, so a text
 * has to appear at that point of the dialogue. What one session leaves in the folder is seen by
 * starting a second Nuv on it.
 */
#include "tests/support/nuv.hpp"

#include <gmock/gmock.h>

namespace nuv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DataSide : public testing::Test {
protected:
    DataSide() { folder_.add_samples(); }

    // Ctrl+Backspace clears what the field already offers; without it the text would be mixed with
    // an earlier name.
    static Nuv& enter(Nuv& nuv, std::string_view text) { return nuv.keys("Ctrl+Backspace").type(text).keys("Enter"); }
    static Nuv& load(Nuv& nuv, std::string_view name) { return enter(nuv.keys("F1"), name); }

    Folder folder_;
};

TEST_F(DataSide, TheFileAndItsWeightComeBackAtTheNextStart) {
    {
        // The block ends this session before the last line of the test starts another, which can
        // know the file and the weight only from the folder.
        Nuv nuv(folder_);
        nuv.keys("F2").expect("First select a data file").keys("Space");
        nuv.keys("F1").type("iris").keys("Enter").expect("150c * 5v");
        // The file has 5 variables, so 6 is the first number past the end.
        nuv.keys("F2").type("6").keys("Enter").expect("TOO  LARGE");
        enter(nuv, "4").expect("weight:  PETALWID").keys("Esc");
        EXPECT_THAT(nuv.ended(), ElementsAre("grafmenu 211"));
    }
    Nuv(folder_).expect("150c * 5v").expect("weight:  PETALWID");
}

TEST_F(DataSide, ABadFileGivesItsMessageAndTheMenuGoesOn) {
    // The first 150 bytes of a genuine data file: the beginning is right and the rest is gone. The
    // letter is plain text throughout.
    folder_.write("cut.nuv", folder_.read("iris.nuv").substr(0, 150));
    folder_.write("letter.nuv", "Dear colleague, this is not a data file.\r\n");
    Nuv nuv(folder_);
    load(nuv, "cut").expect("is not a RAW data file; it is not a standard NUV  file.").keys("Space");
    load(nuv, "letter").expect("it is not a standard NUV").keys("Space");
    load(nuv, "none").expect("was not found on specified disk.").keys("Space").expect("NONAME");
    load(nuv, "cars").expect("32c * 9v");
}

TEST_F(DataSide, AConditionIsTypedSavedLoadedAndApplied) {
    // The screen is copied before the four Esc, which close the list of values again.
    const auto review_species = [](Nuv& nuv) {
        std::string screen = nuv.keys("F9 F10 Enter End Enter").expect("V5: SPECIES values").screen();
        nuv.keys("Esc Esc Esc Esc");
        return screen;
    };
    {
        Nuv nuv(folder_);
        // The closing quote is left out. The refused text stays in the field, so End and one more
        // quote complete it.
        load(nuv, "iris").keys("F8 e").type("V5='setosa").keys("Enter").expect("Unrecognizable value");
        nuv.keys("End").type("'").keys("F8").expect("exclude IF").keys("Enter").expect("OK?").keys("y");
        nuv.expect("save the selection conditions").keys("y Enter");
        enter(nuv, "The two larger species").expect("\"SELECT\" is SAVED as iris.s").keys("Space F8");
        // The condition has been saved but is not in force here, so SETOSA is still listed. It
        // goes once the file is loaded through F8 l.
        EXPECT_THAT(review_species(nuv), HasSubstr("SETOSA"));

        nuv.keys("F8 l Enter").expect("The two larger species");
        EXPECT_THAT(review_species(nuv), AllOf(HasSubstr("VIRGINIC"), Not(HasSubstr("SETOSA"))));
        nuv.keys("Esc n");
        EXPECT_EQ(nuv.state(), "none");
    }
    // The selection outlasts the session: nothing is loaded here, yet SETOSA stays excluded.
    Nuv nuv(folder_);
    EXPECT_THAT(review_species(nuv), AllOf(HasSubstr("VIRGINIC"), Not(HasSubstr("SETOSA"))));
    enter(nuv.keys("F9 F1"), "iris.s").expect("exclude IF:").expect("V5='setosa'").keys("Esc Esc");
    load(nuv, "iris.s").expect("it is a   SELECT cond.");
}

TEST_F(DataSide, AnEmptyCellIsMissingToTheSelectionAndToTheGraphs) {
    folder_.write("gaps.csv", "N,V2\n1,3\n2,\n3,5\n4,7\n");
    const CommandResult converted =
        run_shell("cd " + folder_.path() + " && " + program_path("nuvdata") + " gaps.csv gaps.nuv");
    ASSERT_EQ(converted.status, 0) << converted.output;

    // A missing value is equal to anything, so only the case with the empty cell meets both.
    Nuv nuv(folder_);
    load(nuv, "gaps").expect("4c * 2v");
    // Case 1 with 3 meets neither half, case 3 with 5 just the first, case 4 with 7 just the
    // second.
    nuv.keys("F8 e").type("V2=5 AND V2=7").keys("Enter").expect("OK?").keys("y").expect("save the selection").keys("n");
    const std::string values = nuv.keys("F9 F10 Enter Enter").expect("V1: N values").screen();
    EXPECT_THAT(values,
                AllOf(HasSubstr("│      2. "), Not(HasSubstr("1.")), Not(HasSubstr("3.")), Not(HasSubstr("4."))));
    // The one selected case has no V2, and drawing must still end in the graph window.
    nuv.keys("Esc Esc Esc Esc p 1 Enter 1 Enter Enter Enter");
    EXPECT_EQ(nuv.state(), "grafwin graphics");
}

TEST_F(DataSide, TheBrowserViewsAndPicksFiles) {
    Nuv nuv(folder_);
    nuv.keys("F1 F1").expect("VOLCANO.NUV").keys("Right Right Space").expect("Mazda RX4 Wag");
    nuv.keys("End Right Right Right Right Right").expect("Volvo 142E").expect("9-MANUAL");
    // Esc returns from the view to the same file in the list, so Enter loads the cars just looked
    // at.
    nuv.keys("Esc").expect("VOLCANO.NUV").keys("Enter").expect("32c * 9v");
}

TEST_F(DataSide, TheF9WindowReachesHelpAndCommands) {
    Nuv nuv(folder_);
    const std::string menu = nuv.keys("F9").screen();
    nuv.keys("Space").expect("GRA/HELP").keys("6 PgDn").expect("6: The graph window");
    nuv.keys("Enter F3").expect("F3: Selecting cases").keys("Esc");
    EXPECT_EQ(nuv.screen(), menu);

    nuv.keys("F10").expect("This option not available now").keys("Space");
    nuv.keys("F8").type("ls v*").keys("Enter").expect("volcano.nuv").expect("press any key").keys("Space");
    nuv.keys("F4").expect("DISK").keys("F5").expect("SHORT").keys("Esc").expect("Enter name of output");
}

TEST_F(DataSide, AMissingModuleIsAskedFor) {
    Nuv nuv(folder_);
    nuv.keys("a Enter y").expect("was not found. Do you want to try again?").keys("n").expect("basic Plots");
    EXPECT_EQ(nuv.state(), "grafmenu text");
}

} // namespace
} // namespace nuv::test
