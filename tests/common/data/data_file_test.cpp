/*
 * Reads data files from bytes and checks their variables, labels, cases and missing values, and
 * the reasons for which damaged ones are refused. Some bytes are put together by hand, apart from
 * the writer, so that reader and writer cannot merely agree with each other; the rest come from
 * datafile_front, followed by one datafile_append_case for each case. The fixture puts the bytes
 * on the simulated drive and opens them as a DataFile, and a CaseReader then fetches cases by
 * number, counted from 1.
 */
#include "common/data/case_reader.hpp"
#include "common/data/data_writer.hpp"
#include "tests/support/test_machine.hpp"

#include <gmock/gmock.h>

#include <bit>
#include <filesystem>

namespace nuv {
namespace {

using Reason = DataFileError::Reason;

// Low byte first, and negative values in two's complement: -2 becomes FE FF.
std::string word(int value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

std::string dword(int value) {
    return word(value) + word(value >> 16);
}

// The bits of 1 and 2 in single precision, so that values can be written with dword like the
// counts.
constexpr int float_1 = 0x3F800000, float_2 = 0x40000000;

/// Three variables and two named cases, put together by hand, with all three label areas.
std::string hand_made(const std::string& label_counts = word(0) + word(2) + word(-2)) {
    std::string bytes = "NUV " + dword(-9876) + dword(2) + dword(3) + dword(4) + dword(8);
    // The lengths of the sections that follow have to match the bytes appended: 20 for the next
    // line of counts, 80 for the title, 24 for three names of 8, 12 for three missing codes of 4
    // and 6 for the label counts.
    for (const int length : {20, 80, 24, 6, 12, 6, 12, 16})
        bytes += word(length);
    // The label areas take 15 bytes (2 + 6 and 2 + 5) and 28 bytes (twice 4 + 8 + 2). The 4 is the
    // width of a case name.
    bytes += dword(15) + dword(28) + dword(450) + dword(4) + word(0) + word(0);
    bytes += str_pad_blank("A survey", 80) + "AGE     SEX     PARTNER " + std::string(6, '\0');
    // The first variable has the missing code 2, which is the value it has in Bert's case.
    bytes += dword(float_2) + dword(0) + dword(0);
    // By default variable 1 has no value labels, variable 2 has two, and -2 sends variable 3 to
    // those of variable 2.
    bytes += label_counts + std::string(12 + 16, '\0');
    bytes += word(1) + "\5Years" + word(3) + "\4Mate";
    bytes += dword(float_1) + "MALE    " + word(-1) + dword(float_2) + "FEMALE  " + word(0);
    // The cases start at byte 1024, each with 4 bytes of name and three values of 4. The -16 in
    // the first case is a missing mark and not a number.
    bytes.resize(1024, '\0');
    return bytes + "Ann " + dword(float_1) + dword(float_2) + dword(-16) + "Bert" + dword(float_2) + dword(float_1) +
           dword(float_2);
}

class DataFiles : public testing::Test {
protected:
    DataFile open(const std::string& bytes) {
        // Written in small letters and opened in capitals: the name has to be found in either
        // case.
        machine_.drive_c().write("test.nuv", bytes);
        return DataFile("TEST.NUV");
    }

    std::optional<Reason> refusal(const std::string& bytes) {
        try {
            open(bytes);
            // An opened file gives no reason, so a damage that goes unnoticed fails the comparison
            // too.
            return std::nullopt;
        } catch (const DataFileError& error) {
            return error.reason;
        }
    }

    test::TestMachine machine_;
};

TEST_F(DataFiles, GiveTheirVariablesAndLabels) {
    const DataFile file = open(hand_made());
    EXPECT_EQ(file.header(), "A survey");
    EXPECT_THAT(file.variable_names(), testing::ElementsAre("AGE", "SEX", "PARTNER"));
    EXPECT_EQ(file.read_var_label(2), "");
    EXPECT_EQ(file.read_var_label(3), "Mate");
    EXPECT_TRUE(file.read_value_labels(1).empty());
    EXPECT_EQ(file.value_label_lookup(2, "MALE"), 1);
    EXPECT_EQ(file.value_label_lookup(3, "FEMALE"), 2) << "shared with variable 2";
}

TEST_F(DataFiles, GiveTheirCasesWithNamesAndMissingValues) {
    const DataFile file = open(hand_made());
    CaseReader reader(file);
    EXPECT_EQ(reader.read(1)->name(), "Ann");
    EXPECT_FALSE(reader.read(1)->is_missing(1));
    EXPECT_TRUE(reader.read(1)->is_missing(3)) << "a missing mark";
    EXPECT_TRUE(reader.read(2)->is_missing(1)) << "the variable's code";
    EXPECT_EQ(reader.read(2)->value(3), 2);
    EXPECT_EQ(reader.read(0), nullptr);
    EXPECT_EQ(reader.read(3), nullptr);
}

TEST_F(DataFiles, TellTheirMissingCodesByEveryBit) {
    const DataFileDescription description{
        .variables = {{.name = "X", .missing_code = 0.1}}, .case_count = 2, .value_bytes = 8};
    std::string bytes = datafile_front(description);
    datafile_append_case(bytes, description, "", std::array{0.1});
    datafile_append_case(bytes, description, "", std::array{double{0.1f}});
    const DataFile file = open(bytes);
    CaseReader reader(file);
    EXPECT_TRUE(reader.read(1)->is_missing(1));
    EXPECT_FALSE(reader.read(2)->is_missing(1)) << "the code's value in single precision, but not the code";
}

TEST_F(DataFiles, KeepAMissingMarkAndItsCodeInEitherPrecision) {
    // Compared as bits, because the marks are NaNs and unequal even to themselves. The high half
    // holds the negated code, from -1 to -16, and the low half is all ones.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(missing_mark_double(1)), 0xFFFFFFFF'FFFFFFFFu);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(missing_mark_double(16)), 0xFFFFFFF0'FFFFFFFFu);
    EXPECT_EQ(double_mark_code(missing_mark_double(16)), 16);
    EXPECT_EQ(double_mark_code(std::bit_cast<double>(0xFFFFFFEF'FFFFFFFFu)), 0) << "code 17";
    EXPECT_EQ(double_mark_code(std::bit_cast<double>(0xFFFFFFFE'FFFFFFFEu)), 0) << "low half not all ones";

    for (const int value_bytes : {4, 8}) {
        const DataFileDescription description{
            .variables = {{.name = "X"}}, .case_count = 1, .value_bytes = value_bytes};
        std::string bytes = datafile_front(description);
        datafile_append_case(bytes, description, "", std::array{missing_mark_double(3)});
        // Four bytes keep only the half with the code; eight bytes hold the half of ones first.
        const std::string stored = value_bytes == 4 ? dword(-3) : dword(-1) + dword(-3);
        EXPECT_EQ(bytes.substr(bytes.size() - value_bytes), stored) << value_bytes;
        const DataFile file = open(bytes);
        EXPECT_TRUE(CaseReader(file).read(1)->is_missing(1));
    }
}

TEST_F(DataFiles, HaveNoLabelsWhereTheReferencesLeadNowhere) {
    // The first counts send the variables round in a circle, 1 to 2 to 3 to 1. Then -99 names a
    // variable that does not exist, and 900 labels of 14 bytes cannot fit into an area of 28.
    for (const std::string& counts :
         {word(-2) + word(-3) + word(-1), word(-99) + word(0) + word(0), word(900) + dword(0)})
        EXPECT_TRUE(open(hand_made(counts)).read_value_labels(1).empty());
}

TEST_F(DataFiles, AreRefusedWhenTheirCountsDoNotFit) {
    struct Damage {
        const char* what;
        std::size_t offset;
        std::string bytes;
        Reason reason;
    };
    // Each entry breaks one rule. Four variables, for example, are refused because the 24 bytes of
    // names hold only three.
    const Damage damages[] = {
        {"magic", 0, "XYZ ", Reason::NotStandard},
        {"kind", 4, dword(-9874), Reason::OtherKind},
        {"no cases", 8, dword(0), Reason::Empty},
        {"no variables", 12, dword(0), Reason::Empty},
        {"301 variables", 12, dword(301), Reason::TooManyVariables},
        {"more variables than names", 12, dword(4), Reason::NotStandard},
        {"value size", 16, dword(6), Reason::NotStandard},
        {"section count", 20, dword(30000), Reason::NotStandard},
        {"negative section count", 20, dword(-1), Reason::NotStandard},
        {"section length", 26, word(200), Reason::NotStandard},
        {"value-label area", 44, dword(0x7FFFFFFF), Reason::NotStandard},
    };
    for (const Damage& damage : damages)
        EXPECT_EQ(refusal(hand_made().replace(damage.offset, damage.bytes.size(), damage.bytes)), damage.reason)
            << damage.what;
    // The cuts fall in different parts: 30 among the section lengths, 100 in the title and 230 one
    // byte before the end of the variable labels.
    for (const std::size_t length : {0, 10, 30, 100, 230})
        EXPECT_EQ(refusal(hand_made().substr(0, length)), Reason::NotStandard) << length;
}

TEST_F(DataFiles, AreOpenedWhenTheyCannotBeWritten) {
    machine_.drive_c().write("test.nuv", hand_made());
    // Opening must ask for no more than the right to read.
    std::filesystem::permissions(machine_.drive_c().path("test.nuv"), std::filesystem::perms::owner_read);
    EXPECT_EQ(DataFile("TEST.NUV").shape().case_count, 2);
}

TEST_F(DataFiles, AreReadAcrossBlocksUpToWhereTheyAreCutShort) {
    constexpr int count = 50000;
    const DataFileDescription description{
        .variables = {{.name = "N"}, {.name = "TENTH"}}, .case_count = count, .value_bytes = 8, .case_name_bytes = 5};
    std::string bytes = datafile_front(description);
    for (int number = 1; number <= count; ++number)
        datafile_append_case(bytes, description, std::to_string(number), std::array{1.0 * number, number / 10.0});
    // The last case loses one byte while the header still counts it: the file opens, but that case
    // reads as null.
    bytes.pop_back();

    const DataFile file = open(bytes);
    CaseReader reader(file);
    for (int number = 1; number < count; ++number) {
        const Case* current = reader.read(number);
        ASSERT_TRUE(current && current->value(2) == number / 10.0 && current->name() == std::to_string(number));
    }
    EXPECT_EQ(reader.read(count), nullptr);
    // Going back from the end to an early case has to work as well.
    EXPECT_EQ(reader.read(7)->value(1), 7);
}

} // namespace
} // namespace nuv
