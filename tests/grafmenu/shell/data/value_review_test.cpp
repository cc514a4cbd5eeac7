/*
 * Tests the list of a variable's distinct values, from which the user picks one. A test puts a
 * data file on a simulated drive and marks it loaded, queues keys and screen checks, and then
 * calls the review, which works through that queue while it runs. The queue has to be filled first
 * because the review waits for input before it returns. The fixture keeps the review state between
 * calls, so a later call can show the earlier list again.
 */
#include "grafmenu/shell/console.hpp"
#include "grafmenu/shell/data/value_review.hpp"
#include "grafmenu/shell/selection/selection_menu.hpp"
#include "tests/support/test_machine.hpp"

#include <gmock/gmock.h>

#include <bit>

namespace nuv::grafmenu {
namespace {

// Low byte first. The braces build a string of two characters, where parentheses would mean a
// count and a fill character. A value of -1 gives two 0xFF bytes.
std::string word(int value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

std::string dword(std::uint32_t value) {
    return word(static_cast<int>(value)) + word(static_cast<int>(value >> 16));
}

std::string single(float value) {
    return dword(std::bit_cast<std::uint32_t>(value));
}

// As floats both patterns are NaNs, and a NaN is unequal even to itself, so the tests compare the
// bits and not the values.
constexpr std::uint32_t missing_mark_1 = 0xFFFFFFFF, missing_mark_2 = 0xFFFFFFFE;

/// GROUP has the value labels MALE for 1, with a long label, and FEMALE for 2; SCORE has two missing marks.
std::string labelled_file(int male_long_label_offset = 0, std::uint32_t second_mark = missing_mark_2) {
    // The 5 and the 2 have to match the cases and variables appended below.
    std::string bytes = "NUV " + dword(-9876) + dword(5) + dword(2) + dword(4) + dword(8);
    for (const int length : {20, 80, 16, 4, 8, 4, 8, 12})
        bytes += word(length);
    // 28 is the size of the two value label entries below, 4 + 8 + 2 bytes apiece, and 90 that of
    // the two 45-byte slots for long labels. Both must change with those tables.
    bytes += dword(0) + dword(28) + dword(90) + dword(0) + word(0) + word(0);
    bytes += std::string(80, ' ') + "GROUP   SCORE   " + std::string(4, '\0') + single(-9999) + single(-9999);
    bytes += word(2) + word(0) + dword(0) + dword(0);
    bytes += dword(45) + dword(0) + dword(0);
    // FEMALE has -1 where MALE has its offset, and so has no long label.
    bytes += single(1) + "MALE    " + word(male_long_label_offset) + single(2) + "FEMALE  " + word(-1);
    std::string long_label = "Men of all ages";
    long_label.resize(45, '\0');
    bytes += std::string(45, '\0') + long_label;
    // The cases start at byte 512. The tables before them must stay shorter than that, or this
    // resize would cut them off.
    bytes.resize(512, '\0');
    for (const auto& [group, score] : {std::pair{single(1), single(10)},
                                       {single(2), single(20)},
                                       {single(3), single(30)},
                                       {single(2), dword(second_mark)},
                                       {single(1), dword(missing_mark_1)}})
        bytes += group + score;
    return bytes;
}

class ValueReview : public testing::Test {
protected:
    // The state is set by hand instead of by a real opening, so callers put the file on the drive
    // first.
    void open(const std::string& name) {
        data_.file.emplace(name);
        data_.state = DataFileState::Loaded;
    }

    /// Ten thousand cases: three words in turn, and a count down.
    void open_many() {
        const std::string words[] = {"red", "green", "blue"};
        std::string csv = "COLOUR,DOWN\n";
        for (int i = 0; i < 10000; ++i)
            csv += words[i % 3] + ',' + std::to_string(10000 - i) + '\n';
        machine_.drive_c().add_data("many.nuv", csv);
        open("many.nuv");
    }

    void open_labelled(int male_long_label_offset = 0, std::uint32_t second_mark = missing_mark_2) {
        machine_.drive_c().write("labels.nuv", labelled_file(male_long_label_offset, second_mark));
        open("labels.nuv");
    }

    // The small default workspace brings the limit within reach: 1000 bytes hold 250 values of 4
    // bytes. Options passed by a caller replace this default as a whole, the workspace size
    // included.
    ReviewResult review(int variable, ValueReviewOptions options = {.workspace_bytes = 1000}) {
        return categ_review_values(console_, data_, variable, state_, options);
    }

    std::optional<float> value(int variable) {
        const ReviewResult result = review(variable);
        return result.value ? std::optional(result.value->value) : std::nullopt;
    }

    // The check is only queued here and runs later, during the review, so the text is captured by
    // value.
    test::TestMachine& expect(const std::string& text) {
        return machine_.then([this, text] { EXPECT_THAT(machine_.screen(), testing::HasSubstr(text)); });
    }

    // Replaces the condition set before. A failed assertion leaves this helper but not the test
    // that called it.
    void select(std::string condition) {
        data_.selection.program.text = std::move(condition);
        ASSERT_TRUE(selcond_recompile(data_));
    }

    test::TestMachine machine_;
    Console console_;
    DataSet data_;
    ValueReviewState state_;
};

// The many cases hold just three codes, so the workspace suffices. End goes to the last code, 3
// for blue.
TEST_F(ValueReview, ListsFewValuesOfManyCasesInLittleRoom) {
    open_many();
    expect("GREEN").keys("End Enter");
    EXPECT_EQ(value(1), 3);
}

// The first 250 cases hold 10000 down to 9751. Space dismisses the warning, and Enter takes the
// top of the ascending list, which is 9751.
TEST_F(ValueReview, WarnsAndListsWhatFitted) {
    open_many();
    expect("ALL values of variable DOWN").keys("Space Enter");
    EXPECT_EQ(value(2), 10000 - 249) << "250 values fit";
}

TEST_F(ValueReview, SeesOnlyTheSelectedCases) {
    open_many();
    select("V2<10 AND V1='GREEN'");
    machine_.keys("Down Enter");
    EXPECT_EQ(value(2), 6) << "of 3, 6 and 9";

    select("V2<0");
    expect("NO CASES").keys("Space");
    EXPECT_EQ(review(2).code, ReviewResult::not_read);
}

// The codes add up: 1 for a picked value, 2 for its label and 4 for its long label. MALE gives 1 +
// 2 + 4 = 7, FEMALE 3, and the unlabelled value 3 gives 1.
TEST_F(ValueReview, TellsWhetherThePickedValueHasALabelAndALongLabel) {
    open_labelled();
    struct Pick {
        const char* keys;
        int code;
        float value;
        const char* label;
        const char* long_label;
    };
    for (const auto& [keys, code, value, label, long_label] :
         {Pick{"Enter", 7, 1, "MALE", "Men of all ages"}, Pick{"Down Enter", 3, 2, "FEMALE", ""},
          Pick{"Down Down Enter", 1, 3, "", ""}}) {
        expect("FEMALE").keys(keys);
        const ReviewResult result = review(1);
        EXPECT_EQ(result.code, code) << keys;
        ASSERT_TRUE(result.value) << keys;
        EXPECT_EQ(result.value->value, value);
        EXPECT_EQ(result.value->label, label);
        EXPECT_EQ(result.value->long_label, long_label);
    }
    machine_.keys("Esc");
    const ReviewResult left = review(1);
    EXPECT_EQ(left.code, ReviewResult::left);
    EXPECT_FALSE(left.value);
}

TEST_F(ValueReview, ALongLabelBeyondTheFileIsAFailedPick) {
    // With 50 in place of 0, MALE's long label cannot be read, and Enter then reports the same
    // code as leaving with Esc.
    open_labelled(50);
    machine_.keys("Enter");
    EXPECT_EQ(review(1).code, ReviewResult::left);
    machine_.keys("Down Enter");
    EXPECT_EQ(review(1).code, 3) << "a value without a long label is still picked";
}

TEST_F(ValueReview, ShowsTheLastListAgainWhereTheUserLeftIt) {
    open_labelled();
    machine_.keys("Down Down Esc");
    EXPECT_EQ(review(1).code, ReviewResult::left);

    machine_.keys("Enter");
    // These options carry no workspace size, so the structure's own default applies here and not
    // the 1000 bytes of the helper.
    EXPECT_EQ(review(1, {.reuse = true}).value->value, 3) << "the cursor stays";
    machine_.keys("Enter");
    EXPECT_EQ(review(1).value->value, 1) << "read afresh, the list starts at the top";

    data_.selection.active = true; // a reused list is not read again, so the selection cannot change it
    machine_.keys("End Enter");
    EXPECT_EQ(review(1, {.reuse = true}).value->value, 3);
}

// The list runs 10, 20, 30, mark 1, mark 2, although mark 2 comes first in the file. Three steps
// down therefore reach mark 1, and End reaches mark 2.
TEST_F(ValueReview, ListsEachMissingMarkOnceAfterTheNumbers) {
    open_labelled();
    machine_.keys("Down Down Down Enter");
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*value(2)), missing_mark_1);
    machine_.keys("End Enter");
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*value(2)), missing_mark_2) << "five entries in all";
    machine_.keys("Down Down Enter");
    EXPECT_EQ(value(2), 30);
}

TEST_F(ValueReview, MarksAValueMissingWithCode4ByThePrintersHorizontalLine) {
    constexpr std::uint32_t missing_mark_4 = 0xFFFFFFFC;
    open_labelled(0, missing_mark_4);
    const std::pair<PrinterKind, std::string> marks[] = {
        {PrinterKind::CodePage437, "\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"},
        {PrinterKind::Ascii, "------------"},
    };
    for (const auto& [printer, mark] : marks) {
        console_.settings.paging.printer_kind = printer;
        // The printer kind is set before the review draws its list. End lands on the mark under
        // test because it sorts behind the other one.
        machine_.then([&] { EXPECT_TRUE(machine_.shows(mark)) << machine_.screen(); }).keys("End Enter");
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*value(2)), missing_mark_4);
    }
}

} // namespace
} // namespace nuv::grafmenu
