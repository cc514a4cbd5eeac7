/*
 * Tests the helpers for strings, paths and DOS dates. The string and extension functions work on
 * text alone. Making a path absolute and probing a file need the test machine, which supplies the
 * current folder and drive C.
 */
#include "common/text/dates.hpp"
#include "common/text/file_names.hpp"
#include "common/text/paths.hpp"
#include "common/text/strings.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

namespace nuv {
namespace {

TEST(Strings, TrimPadAndCut) {
    EXPECT_EQ(str_trim("  a b  "), "a b");
    EXPECT_EQ(str_trim_right("   "), "");
    // Blanks are added on the left only: (6 - 2) / 2 gives two. A text longer than the width is
    // cut at its end.
    EXPECT_EQ(str_centre("ab", 6), "  ab");
    EXPECT_EQ(str_centre("seventy", 3), "sev");
    EXPECT_EQ(str_right_justify("ab", 4), "  ab");
    EXPECT_EQ(str_pad_blank("abc", 2), "ab");
}

TEST(Strings, TwoDigits) {
    EXPECT_EQ(two_digits(7), "07");
    EXPECT_EQ(two_digits(42), "42");
    EXPECT_EQ(two_digits(0), "00");
}

TEST(Paths, TheExtensionLiesInTheLastComponent) {
    EXPECT_EQ(path_default_ext("report", "g2d"), "report.g2d");
    EXPECT_EQ(path_default_ext("report.old", "g2d"), "report.old");
    EXPECT_EQ(path_default_ext("..\\report", "g2d"), "..\\report.g2d");
    // The dot in v1.0 belongs to a folder, so the name still counts as having no extension.
    EXPECT_EQ(path_default_ext("v1.0/report", "g2d"), "v1.0/report.g2d");
    EXPECT_EQ(path_split("C:a.b").stem, "a");
}

TEST(Paths, BecomeAbsolute) {
    test::TestMachine pc;
    // Slashes become backslashes, ".." removes the b before it, and the result is in capitals.
    EXPECT_EQ(path_make_absolute("a/b\\..\\x", 37), "C:\\A\\X");
    EXPECT_EQ(path_make_absolute(".\\x", 37), "C:\\X");
    EXPECT_EQ(path_make_absolute("a:x", 37), std::nullopt);
    EXPECT_EQ(path_make_absolute("\\x", 37), "C:\\X");
    EXPECT_EQ(path_make_absolute("n:x", 37), "N:\\X");
    // C:\X has four characters and is refused with a limit of 4, so the limit must exceed the
    // length.
    EXPECT_EQ(path_make_absolute("x", 4), std::nullopt);
}

TEST(Paths, AProbeLeavesTheDriveAsItWas) {
    test::TestMachine pc;
    pc.drive_c().write("old.g2d", "kept");
    EXPECT_EQ(file_probe_create("OLD.G2D"), FileProbe::Exists);
    // The last check makes sure that this probe left no file behind.
    EXPECT_EQ(file_probe_create("new.g2d"), FileProbe::CanCreate);
    EXPECT_EQ(file_probe_create("nowhere\\new.g2d"), FileProbe::CannotCreate);
    EXPECT_EQ(pc.drive_c().read("old.g2d"), "kept");
    EXPECT_FALSE(pc.drive_c().has("new.g2d"));
}

TEST(Dates, FollowTheCountry) {
    // A DOS date packs the years since 1980 above bit 9, the month above bit 5 and the day below:
    // 1991 is stored as 11, March as 3.
    const auto march_15 = [](int year) { return static_cast<std::uint16_t>((year - 1980) << 9 | 3 << 5 | 15); };
    EXPECT_EQ(date_format_dos(march_15(1991), {}), "03/15/91");
    EXPECT_EQ(date_format_dos(march_15(2003), {machine::DateOrder::DayMonthYear, '.'}), "15.03.03");
    EXPECT_EQ(date_format_dos(march_15(1991), {machine::DateOrder::YearMonthDay, '-'}), "91-03-15");
    // The hour is padded with a blank, the minute with a zero.
    EXPECT_EQ(time_format_dos(9 << 11 | 5 << 5, {}), " 9:05");
}

} // namespace
} // namespace nuv
