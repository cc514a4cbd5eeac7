/*
 * Runs the nuvdata command on small CSV texts and checks the converted file and the report it
 * prints. Each test writes in.csv to drive C of a test machine, runs the command there and, where
 * stored values matter, reads out.nuv back through DataFile and CaseReader. The tests cover how
 * text becomes names, numbers, categories and missing values, when the command warns of a doubtful
 * column, and that a refusal leaves an earlier output as it was.
 */
#include "common/data/case_reader.hpp"
#include "tests/support/test_machine.hpp"

#include <gmock/gmock.h>

#include <bit>
#include <climits>

namespace nuv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class NuvData : public testing::Test {
protected:
    DataFile convert(std::string_view csv, std::string_view options = "") {
        const test::CommandResult result = run(csv, std::string(options) + " in.csv out.nuv");
        // An EXPECT, as the ASSERT macros work only in functions that return void. The output is
        // shown on failure because it holds the command's reason.
        EXPECT_EQ(result.status, 0) << result.output;
        return DataFile("out.nuv");
    }

    test::CommandResult run(std::string_view csv, const std::string& arguments) {
        folder_.write("in.csv", csv);
        return test::run_shell("cd " + folder_.path() + " && " + test::program_path("nuvdata") + ' ' + arguments);
    }

    // Must stay before folder_, which is a reference taken from it.
    test::TestMachine machine_;
    const test::Folder& folder_ = machine_.drive_c();
};

/// A missing value is an empty optional.
std::vector<std::optional<double>> column(const DataFile& file, int variable) {
    std::vector<std::optional<double>> values;
    CaseReader reader(file);
    // Cases are numbered from 1, so the next one is the count of values so far plus one, and a
    // null pointer after the last case ends the loop.
    while (const Case* current = reader.read(static_cast<int>(values.size()) + 1))
        values.push_back(current->is_missing(variable) ? std::nullopt : std::optional(current->value(variable)));
    return values;
}

TEST_F(NuvData, ReadsQuotesLineEndsAndUtf8) {
    // The three bytes at the start mark UTF-8 and must not become part of WHO, or --case-names
    // would not find the column. The empty line is no case, and +2e1 reads as 20.
    const DataFile file = convert("\xEF\xBB\xBFWHO,\"Größe\"\r\n\"Doe, \"\"J\"\"\",\"1.5\"\r\n\r\n\"Zoë\r\nB\", +2e1",
                                  "--case-names WHO");
    // The names come out in code page 437, where ö is 94 and ß is E1. The literal is split because
    // the e would otherwise count as one more digit of the escape.
    EXPECT_THAT(file.variable_names(), ElementsAre("Gr\x94\xE1"
                                                   "e"));
    EXPECT_THAT(column(file, 1), ElementsAre(1.5, 20));
    CaseReader reader(file);
    EXPECT_EQ(reader.read(1)->name(), "Doe, \"J\"");
    // The line end inside the quotes is two characters in the CSV text and one blank in the name.
    EXPECT_EQ(reader.read(2)->name(), "Zo\x89 B");
}

TEST_F(NuvData, CutsNamesAndKeepsThemApart) {
    const DataFile file = convert("pressure_in,pressure_out,pressure,\n1,2,3,4\n");
    // The third column is called pressure in full and keeps that name, so the two that are cut to
    // the same 8 letters give up the last one for a digit, from 2 on. The nameless column is
    // called after its place. The label keeps a name that was cut and is empty for one that was
    // not.
    EXPECT_THAT(file.variable_names(), ElementsAre("pressur2", "pressur3", "pressure", "VAR4"));
    EXPECT_EQ(file.read_var_label(2), "pressure_out");
    EXPECT_EQ(file.read_var_label(3), "");
}

TEST_F(NuvData, CodesWordsAlsoWhenNumbersCameFirst) {
    const DataFile file = convert("A\n7\ntreatment a\nNA\ntreatment b\n7\n");
    // The words make the whole column a category, with codes in order of first appearance: 7 is 1,
    // "treatment a" 2, "treatment b" 3, and the second 7 is 1 again. NA takes no code. Both long
    // labels would be cut to TREATMEN, so the later one ends in a digit.
    EXPECT_THAT(column(file, 1), ElementsAre(1, 2, std::nullopt, 3, 1));
    EXPECT_EQ(file.value_label_lookup(1, "7"), 1);
    EXPECT_EQ(file.value_label_lookup(1, "TREATMEN"), 2);
    EXPECT_EQ(file.value_label_lookup(1, "TREATME2"), 3);
}

TEST_F(NuvData, StoresAnEmptyCellOrNaAsTheMissingMarkOfCode1) {
    // Code 1: a float whose bits read as a signed number are -1; a double whose low and high halves are both -1.
    constexpr auto float_mark = std::uint32_t{0xFFFFFFFF};
    constexpr auto double_mark = std::uint64_t{0xFFFFFFFF'FFFFFFFF};
    for (const std::string_view options : {"", "--double"}) {
        const DataFile file = convert("A,B\n0.1,-9999\n,-99999\nNA,\n", options);
        CaseReader reader(file);
        // Compares bits and not values: with all bits set the mark is a NaN, which is not equal
        // even to itself.
        const auto stored_bits = [&](int number, int variable) {
            const Case& data = *reader.read(number);
            return options.empty() ? std::bit_cast<std::uint32_t>(data.single(variable))
                                   : std::bit_cast<std::uint64_t>(data.value(variable));
        };
        const std::uint64_t mark = options.empty() ? float_mark : double_mark;
        EXPECT_EQ(stored_bits(2, 1), mark) << options;
        EXPECT_EQ(stored_bits(3, 1), mark) << options;
        EXPECT_EQ(stored_bits(3, 2), mark) << options;
        EXPECT_THAT(column(file, 2), ElementsAre(-9999, -99999, std::nullopt)) << "numbers that are codes elsewhere";
    }
}

/// A CSV file of one column named X.
std::string column_of(const std::vector<std::string>& cells) {
    std::string csv = "X\n";
    for (const std::string& cell : cells)
        csv += cell + '\n';
    return csv;
}

/// `count` cells of the numbers 1 to `different` over and over, with `entry` in place of those at the given places
/// from 1.
std::vector<std::string> numbers_but(int count, std::string_view entry, std::initializer_list<int> places,
                                     int different = INT_MAX) {
    std::vector<std::string> cells;
    // With 5 different numbers, place 5 gives 5 and place 6 starts again at 1.
    for (int i = 1; i <= count; ++i)
        cells.push_back(std::ranges::count(places, i) > 0 ? std::string(entry)
                                                          : std::to_string((i - 1) % different + 1));
    return cells;
}

TEST_F(NuvData, SaysWhatItMadeOfEachColumn) {
    const std::string long_title = "a name of forty characters that is kept.";
    const test::CommandResult result = run("WHO,pressure_in,pressure_out,group,A,A,," + long_title + "x\n" +
                                               "The Hon. Member for Ealing,1,,treatment a,1,2,x,5\n" +
                                               "B,2,NA,treatment b,1,2,x,5\n" + "C,3,4,Control,1,2,,5\n",
                                           "--case-names WHO in.csv out.nuv");
    EXPECT_EQ(result.status, 0);
    // No column here is called pressure in full, so the first cut name gets it and only the second
    // needs a digit. WHO is not a variable, which leaves 7 of the 8 columns and makes the nameless
    // one VAR6. pressure_out misses two values, one empty and one NA. Control fits into 8
    // characters and needs no line of its own. The last title has 41 characters, one more than its
    // label keeps.
    EXPECT_EQ(result.output,
              "out.nuv: 3 cases of 7 variables, named by the column \"WHO\" (1 name cut to 20 characters)\n"
              "  pressure  number                0 missing   name cut to 8 characters from \"pressure_in\"\n"
              "  pressur2  number                2 missing   name cut to 8 characters from \"pressure_out\"\n"
              "  group     category, 3 labels    0 missing\n"
              "            label TREATMEN stands for \"treatment a\"\n"
              "            label TREATME2 stands for \"treatment b\"\n"
              "  A         number                0 missing\n"
              "  A2        number                0 missing   name made unique, as another column is also \"A\"\n"
              "  VAR6      category, 1 label     1 missing   the column has no name\n"
              "  a name o  number                0 missing   name cut to 8 characters from \"" +
                  long_title + "x\"; its label keeps the first 40\n");
}

TEST_F(NuvData, WarnsOfAFewEntriesThatTurnNumbersIntoCategories) {
    const std::string csv = column_of(numbers_but(30, "?", {11}));
    const test::CommandResult plain = run(csv, "in.csv out.nuv");
    EXPECT_EQ(plain.status, 0);
    EXPECT_THAT(plain.output, HasSubstr("  X         category, 30 labels   0 missing\n"));
    EXPECT_THAT(plain.output, HasSubstr("nuvdata: warning: column \"X\" holds numbers, but 1 entry is not one, so the "
                                        "column is stored as 30 categories:\n"
                                        "  in.csv:12: \"?\"\n"
                                        "  If it means a missing value, give --missing '?'.\n"));

    // The shell leaves the bare ? as it is, since no file in the folder has a name of one
    // character.
    const test::CommandResult missing = run(csv, "--missing ? --missing n/a in.csv out2.nuv");
    EXPECT_EQ(missing.status, 0);
    EXPECT_EQ(missing.output, "out2.nuv: 30 cases of 1 variable\n"
                              "  X         number                1 missing\n");
    const std::vector<std::optional<double>> values = column(DataFile("out2.nuv"), 1);
    ASSERT_EQ(values.size(), 30);
    EXPECT_EQ(values[9], 10);
    EXPECT_EQ(values[10], std::nullopt);
    EXPECT_EQ(values[11], 12);
}

TEST_F(NuvData, WarnsWhereEntriesMayNotMeanWhatTheyReadAs) {
    struct Case {
        std::vector<std::string> cells;
        std::string warning; ///< Empty for none.
    };
    const auto words = [](int count, int different) {
        std::vector<std::string> cells;
        for (int i = 0; i < count; ++i)
            cells.push_back("id" + std::to_string(i % different));
        return cells;
    };
    const Case cases[] = {
        // Numbers in most of the filled cells.
        {numbers_but(30, "n/a", {2, 5, 9}), "but 3 entries are not, so the column is stored as 28 categories:\n"
                                            "  in.csv:3: \"n/a\"\n  in.csv:6: \"n/a\"\n  in.csv:10: \"n/a\"\n"
                                            "  If they mean a missing value, give --missing n/a.\n"},
        {numbers_but(70, "-", {1, 2, 3, 4, 5, 6, 7}), "  in.csv:6: \"-\"\n  and 2 more\n"},
        {numbers_but(30, "it's", {30}), "give --missing 'it'\\''s'.\n"},
        {numbers_but(10, "x", {1, 2, 3, 4}, 5), "but 4 entries are not, so the column is stored as 6 categories:\n"},
        {numbers_but(10, "?", {3, 7}), "but 2 entries are not, so the column is stored as 9 categories:\n"},
        {numbers_but(10, "x", {1, 2, 3, 4, 5}, 5), ""},
        // Categories that differ on nearly every filled row.
        {words(10, 9),
         "column \"X\" has a different category on nearly every row: 9 categories in 10 cells.\n"
         "  If it names the cases, give --case-names X. A date or a time is better written as numbers.\n"},
        {words(10, 8), ""},
        {words(9, 9), ""},
    };
    for (const Case& test_case : cases) {
        const test::CommandResult result = run(column_of(test_case.cells), "in.csv out.nuv");
        EXPECT_EQ(result.status, 0);
        if (test_case.warning.empty())
            EXPECT_THAT(result.output, Not(HasSubstr("warning"))) << result.output;
        else
            EXPECT_THAT(result.output, HasSubstr(test_case.warning)) << result.output;
        folder_.remove("out.nuv");
    }
}

TEST_F(NuvData, RefusesBadInputAndKeepsTheOldOutput) {
    struct Refusal {
        std::string csv, arguments, message;
    };
    const Refusal refusals[] = {
        {"A,B\n1,2\n3\n", "in.csv out.nuv", "in.csv:3: 1 cells"},
        {std::string(300, ',') + "\n", "in.csv out.nuv", "in.csv:1: 301 columns"},
        {"", "in.csv out.nuv", "in.csv:1: no rows"},
        {"A,B\n", "in.csv out.nuv", "in.csv:1: no rows"},
        {"A\n\"1\n2\n", "in.csv out.nuv", "in.csv:2: a quote"},
        {"A\n1e39\n", "in.csv out.nuv", "in.csv:2: the number 1e39"},
        {"A\n1\n", "--case-names B in.csv out.nuv", "no column is named B"},
        {"A\n1\n", "in.csv much_too_long.nuv", "8.3"},
        {"A\n1\n", "none.csv out.nuv", "none.csv: No such file"},
        {"A\n1\n", "in.csv out.nuv --missing", "usage"},
    };
    folder_.write("out.nuv", "old");
    for (const Refusal& refusal : refusals) {
        const test::CommandResult result = run(refusal.csv, refusal.arguments);
        EXPECT_EQ(result.status, 1) << refusal.message;
        EXPECT_THAT(result.output, HasSubstr(refusal.message));
    }
    {
        // The block ends the life of `full` before the checks below look at the folder.
        const test::DiskLimit full(100);
        EXPECT_EQ(run("A\n1\n", "in.csv out.nuv").status, 1);
    }
    EXPECT_EQ(folder_.read("out.nuv"), "old");
    // The list is exact, so a failed run may not leave a half-written or temporary file behind.
    EXPECT_THAT(folder_.list(), ElementsAre("in.csv", "out.nuv"));
}

} // namespace
} // namespace nuv
