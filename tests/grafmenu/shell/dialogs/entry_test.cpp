/*
 * Tests the fields in which the user types text, numbers, number lists, category boundaries and
 * file names. Most tests queue keys and screen checks for one or more entry calls, and a refused
 * input shows its message and keeps the call waiting, so a single call can run through several
 * wrong answers before a good one. A fixture with a small data file adds fields that belong to a
 * variable and can take its values from a list or by label. The reading of boundaries and the
 * completion of file names are also called directly, without keys.
 */
#include "grafmenu/shell/data/data_set.hpp"
#include "grafmenu/shell/dialogs/file_dialogs.hpp"
#include "grafmenu/shell/dialogs/list_entry.hpp"
#include "grafmenu/shell/dialogs/number_entry.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

namespace nuv::grafmenu {
namespace {

struct Entry : testing::Test {
    test::TestMachine pc;
    Console console;
    // The field is on row 5 and its messages on row 6, both from column 10. Read back from the
    // machine, these are rows 4 and 5.
    const NumberField number{.at = {5, 10}, .width = 7, .decimals = 2, .message_at = {6, 10}};

    // Queues the check for the moment when the keys before it are used up, and prints the whole
    // screen if it fails.
    test::TestMachine& sees(const std::string& text) {
        return pc.then([this, text] { EXPECT_TRUE(pc.shows(text)) << text << '\n' << pc.screen(); });
    }
};

// The first letter typed replaces the selected text, but Right drops the selection and x then
// overwrites the b. With Ins, x y z go in after the a and push the c out of the five places,
// giving "axyzb". Typing at the end of a full field is ignored, and Esc brings back the old text.
TEST_F(Entry, EditingKeys) {
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {"x Enter",                          "x"},
        {"Right x Enter",                    "axc"},
        {"Right Ins x y z Ins Enter",        "axyzb"},
        {"End d e f g Down",                 "abcde"},
        {"End Backspace Home Del Left Up",   "b"},
        {"End Ctrl+Backspace Backspace F5",  ""},
        {"x y Esc",                          "abc"},
    };
    // clang-format on
    for (const auto& [keys, text] : cases) {
        TextField field{.capacity = 5, .text = "abc", .selected = true};
        pc.keys(keys);
        text_edit(console, field);
        EXPECT_EQ(field.text, text) << keys;
    }
}

TEST_F(Entry, AFileFieldBrowsesOnF1AndOnAPattern) {
    std::vector<std::string> patterns;
    console.settings.data_directory = "DATA\\";
    // The first call returns nothing, as if the user had left the browser, and the field must go
    // on. The second picks a file.
    console.hooks.file_browser = [&](const std::string& pattern) {
        patterns.push_back(pattern);
        return patterns.size() == 1 ? std::nullopt : std::optional<std::string>("IRIS.NUV");
    };
    // F1 browses the data directory for *.nuv. The typed text holds a wildcard, so Enter browses
    // with it as it stands and does not take it for a name.
    pc.keys("F1 Ctrl+Backspace").type("i?is").keys("Enter");
    EXPECT_EQ(field_text_input(console, {.capacity = 40, .kind = FieldKind::FileName}), "IRIS.NUV");
    EXPECT_EQ(patterns, (std::vector<std::string>{"DATA\\*.nuv", "i?is"}));
}

// The limits are 1 to 300: 40000 and 0 fall outside, and 2.5 is not whole. Down accepts the 7 just
// as Enter would and stays readable as the current key, so that a caller can tell which way to
// move on.
TEST_F(Entry, AWholeNumberIsAskedForUntilItIsSound) {
    pc.type("40000").keys("Enter");
    sees(" TOO  LARGE ").type("0").keys("Enter");
    sees(" TOO  SMALL ").type("2.5").keys("Enter");
    sees(" Correct it ").keys("Ctrl+Backspace 7 Down");
    EXPECT_EQ(int_entry(console, number, 3, {1, 300}), 7);
    EXPECT_EQ(console.keys.current(), key::down);
    EXPECT_EQ(pc.row(4), "         7");
    EXPECT_EQ(pc.row(5), "");
}

// The field shows two decimals, yet Enter on an untouched 0.12345 returns it unrounded. A typed
// .999 must become the same float as the limit 0.999f, since both limits leave no room for a
// difference. Esc gives no value.
TEST_F(Entry, RealNumbersKeepTheirDigitsAndReachTheirLimits) {
    pc.keys("Enter").type(".999").keys("Enter Esc");
    EXPECT_EQ(real_entry(console, number, 0.12345f, {0, 1}), 0.12345f);
    EXPECT_EQ(real_entry(console, number, 0.5f, {0.999f, 0.999f}), 0.999f);
    EXPECT_EQ(real_entry(console, number, 0.5f, {0, 1}), std::nullopt);
}

TEST_F(Entry, F10PicksAVariableNumberByName) {
    console.hooks.variable_names = [] { return std::vector<std::string>{"A", "B", "C"}; };
    // Enter in the picker also finishes the field, so no second Enter follows.
    pc.keys("F10 Right Enter");
    EXPECT_EQ(int_entry(console, {.width = 4, .kind = FieldKind::VariableNumber}, 1, {1, 3}), 2);
}

/// A data file of colours, whose words nuvdata codes 1, 2, 3 in the order they come, with upper-case labels.
struct ValueEntry : Entry {
    ValueEntry() {
        pc.drive_c().add_data("colours.nuv", "COLOUR,SIZE\nred,5\ngreen,7\nblue,5\ngreen,9\n");
        data.file.emplace("colours.nuv");
        data.state = DataFileState::Loaded;
    }

    // The wider field has room for quoted labels, the longest here being 11 characters. The cast
    // is allowed because the fixture's data set is not itself constant.
    NumberField owned_by(int variable) const {
        NumberField field = number;
        field.width = 14;
        field.owner = ValueOwner{const_cast<DataSet&>(data), variable};
        return field;
    }

    DataSet data;
};

// SIZE holds 5, 7 and 9, so one step down picks 7. While the field is open F9 is off and the last
// row shows the hint; both must be put back when it closes.
TEST_F(ValueEntry, F1ReviewsTheVariablesValuesAndEnterTakesOne) {
    pc.then([this] {
          EXPECT_EQ(pc.row(console.screen.rows() - 1), " Use F1 key to review ALL values of that variable");
          EXPECT_FALSE(console.keys.hot_keys.has(HotKey::OptionsWindow)) << "F9 is off";
      }).keys("F1");
    sees("V2: SIZE values").keys("Down Enter");
    EXPECT_EQ(real_entry(console, owned_by(2), 0.0f, {0, 100}), 7);
    EXPECT_TRUE(console.keys.hot_keys.has(HotKey::OptionsWindow));
    EXPECT_EQ(pc.row(console.screen.rows() - 1), "");

    // Blue is coded 3 and the limit is 2, so the pick is refused like a typed number and the field
    // stays open.
    pc.keys("F1");
    sees("BLUE").keys("End Enter");
    sees(" too large ").keys("Esc");
    EXPECT_EQ(real_entry(console, owned_by(1), 0.0f, {0, 2}), std::nullopt) << "a picked value keeps the limits";
}

// Case, leading blanks and a missing closing quote do not matter. An unknown label is refused and
// can be corrected.
TEST_F(ValueEntry, AQuoteNamesAValueByItsLabel) {
    // clang-format off
    const std::pair<const char*, float> cases[] = {
        {"'green'",        2},
        {"  'Blue",        3},
        {"'red     x'",    1}, // a label has 8 characters, so the ninth goes
    };
    // clang-format on
    for (const auto& [text, value] : cases) {
        pc.type(text).keys("Enter");
        EXPECT_EQ(real_entry(console, owned_by(1), 0.0f, {0, 100}), value) << text;
    }
    pc.type("'grey'").keys("Enter");
    sees(" Correct it ").keys("Ctrl+Backspace").type("'red'").keys("Enter");
    EXPECT_EQ(real_entry(console, owned_by(1), 0.0f, {0, 100}), 1);
}

TEST_F(ValueEntry, AFieldOfNoVariableKnowsNoLabelsAndNoReview) {
    pc.then([this] { EXPECT_TRUE(console.keys.hot_keys.has(HotKey::OptionsWindow)) << "F9 stays on"; })
        .keys("F1")
        .type("'red'")
        .keys("Enter");
    sees(" Correct it ").keys("Esc");
    EXPECT_EQ(real_entry(console, number, 0.0f, {0, 100}), std::nullopt);
    // Here the field does belong to a variable, but whole-number entry makes no use of that.
    pc.keys("F1").type("'red'").keys("Enter");
    sees(" Correct it ").keys("Esc");
    EXPECT_EQ(int_entry(console, owned_by(1), 0, {0, 100}), std::nullopt) << "whole numbers are no values";
}

// Ranges are spelled out in the order typed, an open range such as "2-" gives just its start, and
// a star gives every number up to 12.
TEST_F(Entry, NumberLists) {
    const auto enter = [&](const std::string& text) {
        TextField field{.capacity = 70, .text = text};
        return numlist_entry(console, field, {.max_count = 12, .max_value = 12}, 3);
    };
    pc.keys("Enter Enter Enter");
    EXPECT_EQ(enter("9 1-3 12").numbers, (std::vector{9, 1, 2, 3, 12}));
    EXPECT_EQ(enter("2-").numbers, std::vector{2});
    EXPECT_EQ(enter("*").numbers.size(), 12u);

    // clang-format off
    const std::pair<const char*, const char*> faults[] = {
        {"3-1",         "b≤a IN: a-b"},
        {"1-2-3",       "UNEXP. \"-\""},
        {"-3",          "UNEXP. \"-\""},
        {"1,2",         "CHARACTER"},
        {"99999999999", "TOO LARGE"},
        {"0",           "TOO SMALL"},
        {"1-12 1",      "TOO MANY"},
    };
    // clang-format on
    for (const auto& [text, message] : faults) {
        pc.keys("Enter");
        sees(message).keys("Esc");
        EXPECT_EQ(enter(text).key, key::esc) << text;
    }
}

// Two boundaries enclose one category, so at least three are needed, and six exceed the limit of
// five. One call passes through all the refusals.
TEST_F(Entry, BoundariesMustAscendAndMakeTwoCategories) {
    const auto retype = [&](const char* text) { pc.keys("Ctrl+Backspace").type(text).keys("Enter"); };
    retype("1 3 2");
    sees(" a > b");
    retype("1 2");
    sees("Define at least 2 categories");
    retype("1 2 x");
    sees("Unexpected character");
    retype("1 2 3 4 5 6");
    sees("too many");
    retype("-.5 1.5 3.5 4.5 10.5");
    EXPECT_EQ(cut_points_entry(console, {.max_count = 5}).value().values, (std::vector{-.5f, 1.5f, 3.5f, 4.5f, 10.5f}));
}

// The values run from 1 to 10. The first list ends at 0.5, below them all, and the second begins
// at 10, the largest itself; both are refused.
TEST_F(Entry, BoundariesMustLeaveACategoryForTheVariablesValues) {
    const auto retype = [&](const char* text) { pc.keys("Ctrl+Backspace").type(text).keys("Enter"); };
    retype("-3 -2 0.5");
    sees(" too small ");
    retype("10 11 12");
    sees(" too large ");
    retype("0 1 9.5");
    const CutPointsField field{.max_count = 5, .values = ValueSpan{1, 10}};
    EXPECT_EQ(cut_points_entry(console, field).value().values, (std::vector{0.f, 1.f, 9.5f}))
        << "the case at 1 falls in the second category, and the one at 10 in none";
}

TEST(Boundaries, AreReadFromTheFirst151CharactersUnlessTheyReachTheirEnd) {
    // 76 numbers fill 151 characters; the last one reaches the end and does not count.
    std::string ones = "1";
    for (int i = 1; i < 76; ++i)
        ones += " 1";
    ASSERT_EQ(ones.size(), 151u);
    EXPECT_EQ(read_boundaries(ones).values.size(), 75u);
    EXPECT_EQ(read_boundaries(ones.substr(0, 149)).values.size(), 75u) << "the 75th ends the text before the 151st";

    // 140 blanks and 9 characters make 149, so two more fill the 151 exactly and the number they
    // belong to reaches the end.
    const std::string padded = std::string(140, ' ') + "1 2 3 456";
    EXPECT_EQ(read_boundaries(padded).values, (std::vector{1.f, 2.f, 3.f, 456.f}));
    EXPECT_EQ(read_boundaries(padded + "78").values, (std::vector{1.f, 2.f, 3.f})) << "45678 goes on beyond 151";
    EXPECT_EQ(read_boundaries(padded + " 9").values, (std::vector{1.f, 2.f, 3.f, 456.f})) << "9 is not read";
}

// A missing extension becomes .NUV and a longer one is cut to three letters. A dot counts as an
// extension only in the last part of the path, so those in "..\data" and "v1.0\data.s" do not.
TEST(FileNames, AreCompletedOrRefused) {
    EXPECT_EQ(file_name_normalise(" c:data  "), "c:data.NUV");
    EXPECT_EQ(file_name_normalise("data.text"), "data.tex");
    EXPECT_EQ(file_name_normalise("..\\data"), "..\\data.NUV");
    EXPECT_EQ(file_name_normalise("v1.0\\data.s"), "v1.0\\data.s");
    for (const char* name : {"", "a b", "~x", "12", "ab:c"})
        EXPECT_EQ(file_name_normalise(name), std::nullopt) << name;
}

// The name proposed is the data file's with the new extension, survey.s, which already exists.
// After the n another name can be typed, and the job header is kept.
TEST_F(Entry, SavingOverAFileNeedsAYes) {
    pc.drive_c().write("survey.s", "");
    console.hooks.data_file_name = [] { return "survey.nuv"; };
    console.settings.job_header = "my job";
    pc.keys("Enter Enter");
    sees("OVERWRITE?").keys("n").type("other.s").keys("Enter Enter");
    const SaveAs target = save_file_dialog(console, " Save ", 's').value();
    EXPECT_EQ(target.name, "other.s");
    EXPECT_EQ(target.header, "my job");
}

} // namespace
} // namespace nuv::grafmenu
