/*
 * Follows a case selection from its text to the cases it takes. selcond_compile() turns the text
 * into constants and a list of codes, and a SelectionProgram applies these to one case at a time.
 * The same codes can come from a condition file, which is checked against the data before it
 * replaces the program in use. The tests share a small data file and check results as case
 * numbers, error positions or screen texts.
 */
#include "common/data/case_reader.hpp"
#include "common/data/condition_file.hpp"
#include "common/data/data_writer.hpp"
#include "grafmenu/shell/console.hpp"
#include "grafmenu/shell/selection/compiler.hpp"
#include "grafmenu/shell/selection/condition_files.hpp"
#include "grafmenu/shell/selection/editor.hpp"
#include "grafmenu/shell/selection/selection_menu.hpp"
#include "tests/support/test_machine.hpp"

#include <gmock/gmock.h>

namespace nuv::grafmenu {
namespace {

using Kind = ConditionError::Kind;
using testing::ElementsAre;

/// Four cases of three variables: a number, a labelled answer, and a 5 that is a missing mark in the last case.
class Conditions : public testing::Test {
protected:
    // The data file has to be written before data_.file can open it.
    Conditions() {
        const DataFileDescription description{
            .variables = {{.name = "X"}, {.name = "ANSWER", .value_labels = {{1, "YES"}, {2, "NO"}}}, {.name = "Z"}},
            .case_count = 4};
        const double cases[][3] = {{0, 1, 5}, {1, 2, 5}, {5.1, 1, 5}, {-3, 2, 5}};
        std::string bytes = datafile_front(description);
        for (const auto& values : cases)
            datafile_append_case(bytes, description, "", values);
        // The values take four bytes, so the last four are Z of case 4. Setting all their bits
        // makes the missing mark.
        machine_.drive_c().write("four.nuv", bytes.replace(bytes.size() - 4, 4, 4, '\xFF'));
        data_.file.emplace("four.nuv");
        data_.state = DataFileState::Loaded;
    }

    CompiledCondition compile(std::string_view text) const { return selcond_compile(text, *data_.file); }

    /// The numbers of the cases that a program takes, as digits.
    std::string taken(const SelectionProgram& program) const {
        // Case numbers count from 1 and are joined without a separator, which is clear only while
        // there are fewer than ten cases.
        std::string numbers;
        CaseReader reader(*data_.file);
        for (int number = 1; number <= data_.case_count(); ++number)
            if (program.eval_case(*reader.read(number)))
                numbers += std::to_string(number);
        return numbers;
    }

    test::TestMachine machine_;
    DataSet data_;
};

TEST_F(Conditions, CompileToTheStoredCodes) {
    // The codes are in postfix order: operands first, then what joins them. Small numbers are
    // variables, with 0 for V0, 1001 is the first constant and 1002 the second, and negative
    // numbers are operators, such as -1 for =, -7 for NOT, -8 for AND and -9 for OR. In the last
    // example & comes before !, so -8 stands ahead of -9.
    EXPECT_THAT(compile("V1=0 OR V1=1").codes, ElementsAre(1, 1001, -1, 1, 1002, -1, -9));
    EXPECT_THAT(compile("NOT V1=1 AND V2>3").codes, ElementsAre(1, 1001, -1, -7, 2, 1002, -3, -8));
    EXPECT_THAT(compile("v1<v2!v1>=v2&v3><v0").codes, ElementsAre(1, 2, -2, 1, 2, -6, 3, 0, -4, -8, -9));
}

TEST_F(Conditions, TakeTheRightCases) {
    // V0 is the case number. "V0=1 OR V0=2 AND V0=3" takes case 1 because AND binds first; from
    // left to right it would take none. 5.1 has no exact binary form, so the constant must be
    // rounded as the stored value is.
    const std::pair<std::string_view, std::string_view> expected[] = {
        {"V1=5.1", "3"},
        {"V1<=-3 or V0=2", "24"},
        {"V2='yes'", "13"},
        {"'No'=V2 AND V1#1", "4"},
        {"V0=1 OR V0=2 AND V0=3", "1"},
        {"~(V0=1 OR V0=2) & NOT NOT V1>0", "3"},
        {"V0=4 OR (V0>1 AND (V0<3 OR V0=1))", "24"},
        // The missing mark of case 4 is equal to and less than everything.
        {"V3=7", "4"},
        {"V3<5", "4"},
        {"V3#7", "123"},
        {"V3>=5", "123"},
    };
    for (const auto& [text, cases] : expected)
        EXPECT_EQ(taken({.condition = compile(text)}), cases) << text;
    // With include off the result is turned round: all cases but 2.
    EXPECT_EQ(taken({.condition = compile("V0=2"), .include = false}), "134");
}

TEST_F(Conditions, PointAtTheirErrors) {
    // Positions count from 0: in "V1=1E3" the E is at 4. An error at the end of the text gets its
    // length, as in "(V1=1" with 5. Of the 151 brackets the eleventh, at 10, is the first one too
    // many.
    const std::tuple<std::string, Kind, int> expected[] = {
        {"V1=1E3", Kind::UnrecognizableValue, 4},
        {"V2='MAYBE'", Kind::UnrecognizableValue, 3},
        {"V1=" + std::string(40, '9'), Kind::ConstantOutOfRange, 35},
        {"V1=.5", Kind::BadConstant, 3},
        {"V=1", Kind::BadVariable, 1},
        {"V4=1", Kind::VariableOutOfRange, 1},
        {"'YES'=1", Kind::VariableOutOfRange, 0},
        {std::string(151, '('), Kind::TooManyLeftBrackets, 10},
        {"", Kind::ExpressionExpected, 0},
        {"V1=1)", Kind::TooManyRightBrackets, 4},
        {"(V1=1", Kind::LogicalOperatorExpected, 5},
        {"V1=2 V2=3", Kind::LogicalOperatorExpected, 5},
        {"V1 V2", Kind::RelationExpected, 3},
        {"V1= AND", Kind::OperandExpected, 4},
    };
    for (const auto& [text, kind, position] : expected) {
        try {
            compile(text);
            // Reached only if compile() did not throw. It records the failure and lets the other
            // texts be tried.
            ADD_FAILURE() << "accepted " << text;
        } catch (const ConditionError& error) {
            EXPECT_EQ(error.kind, kind) << text;
            EXPECT_EQ(error.position, position) << text;
        }
    }
}

TEST_F(Conditions, PutTheCursorOnTheLastCharacterReadBeforeAnError) {
    Console console;
    // The typed 7 overwrites the character under the cursor and so shows where it stands. Error
    // position 4 in "V1=1E3" puts it at 3, on the 1; position 0 has nothing before it, so the
    // cursor stays at 0.
    const std::pair<std::string, std::string> typed[] = {{"V1=1E3", "V1=7E3"}, {"V=1", "7=1"}, {"'YES'=1", "7YES'=1"}};
    for (const auto& [text, after] : typed) {
        machine_.type(text).keys("Enter").type("7").then([&] { EXPECT_TRUE(machine_.shows(after)) << text; });
        machine_.keys("Esc");
        EXPECT_FALSE(selcond_edit(console, data_));
        // data_ is shared by all turns of the loop, and a text left in it would still be in the
        // editor for the next one.
        data_.selection.program.text.clear();
    }
}

TEST_F(Conditions, LoadedFromAFileAreReportedWithTheFilesHeader) {
    Console console;
    // The codes 2, 1001, -1 with the constant 1 mean V2=1.
    machine_.drive_c().write("c.s", condfile_bytes({.header = "Adults only", .constants = {1}, .codes = {2, 1001, -1}},
                                                   data_.file->shape()));
    machine_.type("out.d").keys("Enter Enter");
    console.output.set_mode(OutputMode::Disk);
    console.output.select_unit();
    ASSERT_TRUE(condfile_load(console, data_, "c.s"));
    EXPECT_EQ(machine_.drive_c().read("out.d"), "file: c.s header: Adults only\r\n") << "the file in use, reloaded";
    // Without a name the function asks for one. The second report is added to the output file,
    // which therefore holds the line twice.
    machine_.keys("Ctrl+Backspace").type("c.s").keys("Enter");
    ASSERT_TRUE(condfile_load(console, data_));
    EXPECT_EQ(machine_.drive_c().read("out.d"), "file: c.s header: Adults only\r\n"
                                                "file: c.s header: Adults only\r\n");

    data_.selection.condition_name = "c.s";
    machine_.then([&] { EXPECT_TRUE(machine_.shows("CASE SELECTION")); }).keys("l Esc");
    selcond_menu(console, data_, 10);
    EXPECT_EQ(data_.selection.condition_name, "") << "given up";
}

TEST_F(Conditions, AreNotInForceWhenTheyNoLongerCompile) {
    // The data has only three variables, so V9 cannot compile. Both flags start as true to show
    // that they are cleared.
    data_.selection = {.on = true, .active = true, .program = {.text = "V9=1", .recompile = true}};
    EXPECT_FALSE(selcond_recompile(data_));
    EXPECT_FALSE(data_.selection.on || data_.selection.active);
}

TEST_F(Conditions, AreLoadedOnlyWhenTheyAreSound) {
    Console console;
    const auto load = [&](const std::vector<std::int16_t>& codes) {
        machine_.drive_c().write("c.s", condfile_bytes({.constants = {1}, .codes = codes}, data_.file->shape()));
        return condfile_load(console, data_, "c.s");
    };
    ASSERT_TRUE(load({2, 1001, -1}));

    // In order: no codes, a variable 4 of three, a second constant where there is one, AND on
    // plain values, no relation, NOT without an operand, OR with one operand, and two results left
    // over.
    const std::vector<std::int16_t> unsound[] = {
        {}, {4, 1001, -1}, {2, 1002, -1}, {2, 1001, -8}, {2, 1001}, {-7}, {2, 1, -1, -9}, {2, 1, -1, 2, 1, -1},
    };
    for (const auto& codes : unsound) {
        // Set again each time, because a refused file clears the name.
        data_.selection.condition_name = "c.s";
        machine_.then([&] { EXPECT_TRUE(machine_.shows("c.s can no longer be accessed")); }).keys("Space");
        EXPECT_FALSE(load(codes));
        EXPECT_EQ(data_.selection.condition_name, "");
    }
    // The refused files must leave the program loaded first, V2=1, as it was; it takes cases 1 and
    // 3.
    EXPECT_EQ(taken(data_.selection.program), "13");
}

TEST_F(Conditions, OfAnotherPrecisionAreRefused) {
    Console console;
    const ConditionFile stored{.constants = {1}, .codes = {2, 1001, -1}};
    // The numbers of cases and variables agree with the data, so only the eight bytes for a value,
    // against four in the data, can cause the refusal.
    machine_.drive_c().write("c.s", condfile_bytes(stored, {.case_count = 4, .variable_count = 3, .value_bytes = 8}));
    machine_.then([&] { EXPECT_TRUE(machine_.shows("Data Point length not common")); }).keys("Space Esc");
    EXPECT_FALSE(condfile_load(console, data_, "c.s"));
}

} // namespace
} // namespace nuv::grafmenu
