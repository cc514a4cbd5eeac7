#include "common/data/case_reader.hpp"
#include "tests/support/test_machine.hpp"

#include <gmock/gmock.h>

#include <bit>

namespace nuv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class NuvData : public testing::Test {
protected:
    DataFile convert(std::string_view csv, std::string_view options = "") {
        const test::CommandResult result = run(csv, std::string(options) + " in.csv out.nuv");
        EXPECT_EQ(result.status, 0) << result.output;
        return DataFile("out.nuv");
    }

    test::CommandResult run(std::string_view csv, const std::string& arguments) {
        folder_.write("in.csv", csv);
        return test::run_shell("cd " + folder_.path() + " && " + test::program_path("nuvdata") + ' ' + arguments);
    }

    test::TestMachine machine_;
    const test::Folder& folder_ = machine_.drive_c();
};

/// A missing value is an empty optional.
std::vector<std::optional<double>> column(const DataFile& file, int variable) {
    std::vector<std::optional<double>> values;
    CaseReader reader(file);
    while (const Case* current = reader.read(static_cast<int>(values.size()) + 1))
        values.push_back(current->is_missing(variable) ? std::nullopt : std::optional(current->value(variable)));
    return values;
}

TEST_F(NuvData, ReadsQuotesLineEndsAndUtf8) {
    const DataFile file = convert("\xEF\xBB\xBFWHO,\"Größe\"\r\n\"Doe, \"\"J\"\"\",\"1.5\"\r\n\r\n\"Zoë\r\nB\", +2e1",
                                  "--case-names WHO");
    EXPECT_THAT(file.variable_names(), ElementsAre("Gr\x94\xE1"
                                                   "e"));
    EXPECT_THAT(column(file, 1), ElementsAre(1.5, 20));
    CaseReader reader(file);
    EXPECT_EQ(reader.read(1)->name(), "Doe, \"J\"");
    EXPECT_EQ(reader.read(2)->name(), "Zo\x89 B");
}

TEST_F(NuvData, CutsNamesAndKeepsThemApart) {
    const DataFile file = convert("pressure_in,pressure_out,pressure,\n1,2,3,4\n");
    EXPECT_THAT(file.variable_names(), ElementsAre("pressur2", "pressur3", "pressure", "VAR4"));
    EXPECT_EQ(file.read_var_label(2), "pressure_out");
    EXPECT_EQ(file.read_var_label(3), "");
}

TEST_F(NuvData, CodesWordsAlsoWhenNumbersCameFirst) {
    const DataFile file = convert("A\n7\ntreatment a\nNA\ntreatment b\n7\n");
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
    };
    folder_.write("out.nuv", "old");
    for (const Refusal& refusal : refusals) {
        const test::CommandResult result = run(refusal.csv, refusal.arguments);
        EXPECT_EQ(result.status, 1) << refusal.message;
        EXPECT_THAT(result.output, HasSubstr(refusal.message));
    }
    {
        const test::DiskLimit full(100);
        EXPECT_EQ(run("A\n1\n", "in.csv out.nuv").status, 1);
    }
    EXPECT_EQ(folder_.read("out.nuv"), "old");
    EXPECT_THAT(folder_.list(), ElementsAre("in.csv", "out.nuv"));
}

} // namespace
} // namespace nuv
