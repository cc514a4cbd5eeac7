/*
 * Checks the help tutorial at two levels. read_help_section cuts a numbered page out of the help
 * text and markup_parse turns it into rows of cells, while help_tutorial runs whole against the
 * simulated machine. Since help_tutorial returns only when the tutorial is over, keys and the
 * checks tied to them are queued before the call and beeps are counted after it.
 */
#include "grafwin/window/help/tutorial.hpp"

#include "platform/machine/files.hpp"
#include "tests/grafwin/test_graph.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace nuv::grafwin {
namespace {

class TutorialTest : public testing::Test, public test::TestGraph {
protected:
    GraphWindowState window{session, {}};
};

TEST_F(TutorialTest, AllNinePagesFitTheirWindow) {
    const std::string contents = *machine::read_file("N:\\KBR_GRHE.HLP");
    for (int page = 1; page <= 9; ++page) {
        const FormText text = markup_parse(read_help_section(contents, page), {});
        // The lower bound matters as well: a page that was not found would have few rows or none
        // and would pass both upper limits.
        EXPECT_GT(text.rows.size(), 10u) << page;
        EXPECT_LE(text.rows.size(), page == 1 ? 23u : 21u) << page;
        EXPECT_LE(text.width, page == 1 ? 78 : 76) << page;
    }
}

TEST_F(TutorialTest, APageShowsTheCodesOfFieldsAsText) {
    // The ^c codes leave no text, ^^ gives one caret, and ^a[65] gives the character with code 65,
    // an A. The ^f, ^p and ^w codes are shown as written and create no field.
    const std::string line = "^c[k]F9^c[t] ^^f[a] ^f[_] ^p[x] ^w[3] ^a[65]";
    const FormText text = markup_parse(read_help_section(".help_1\r\n" + line + "\r\n.end", 1), {});
    ASSERT_EQ(text.rows.size(), 1u);
    std::string shown;
    for (const auto& cell : text.rows[0])
        shown += cell.character;
    EXPECT_EQ(shown, "F9 ^f[a] ^f[_] ^p[x] ^w[3] A");
    EXPECT_TRUE(text.fields.empty());
}

TEST_F(TutorialTest, OnlyAnEmptyLineBecomesABlankAndTheOthersStayAsRead) {
    const FormMarkup lines = read_help_section(".help_1\r\n  two  \r\n\r\n\tx\r\n.end", 1);
    EXPECT_EQ(lines, (FormMarkup{"  two  ", " ", "\tx"}));
}

TEST_F(TutorialTest, LeafingPastEitherEndBeepsAndStays) {
    // Section 12 stands first so that a search for page 1 must not stop at a longer number. Page 1
    // is indented, and page 2 ends with the file instead of an .end line.
    machine.drive_c().write("kbr_grhe.hlp", ".help_12\r\ntwelve\r\n.end\r\n .help_1\r\none\r\n.end\r\n.help_2\ntwo");
    machine.keys("PgDn").then([&] { EXPECT_TRUE(machine.shows("two")); });
    machine.keys("PgUp PgUp").then([&] { EXPECT_TRUE(machine.shows("one")); });
    machine.keys("Esc");
    help_tutorial(window, 2);
    EXPECT_EQ(machine.tones(), 2);
}

TEST_F(TutorialTest, EndsWhenEvenTheFirstPageIsMissing) {
    // Page 1 exists but has no lines, which counts as missing. No key is queued, so the tutorial
    // has to end by itself.
    machine.drive_c().write("kbr_grhe.hlp", ".help_1\r\n.end\r\n");
    help_tutorial(window, 2);
    EXPECT_EQ(machine.tones(), 2);
}

TEST_F(TutorialTest, AFileThatCannotBeReadEndsItSilently) {
    machine.drive_c().write("kbr_grhe.hlp", "");
    // The file must exist before resize_file can stretch it, here to 65 MiB, which is more than
    // the reader accepts.
    std::filesystem::resize_file(machine.drive_c().path("kbr_grhe.hlp"), std::uintmax_t{65} << 20);
    help_tutorial(window, 3);
    EXPECT_EQ(machine.tones(), 0);
}

} // namespace
} // namespace nuv::grafwin
