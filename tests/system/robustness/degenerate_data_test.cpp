/*
 * Draws graphs from data files that are well formed but hold awkward values, too few cases or
 * strange weights. Each test stands for one oddity: it writes a file with it as odd.nuv, opens
 * that in place of the graph's own sample, plays the oddity's keys and then those of the graph.
 * The graphs are dealt out by the oddity's place in the list and the trial's seed, so the order of
 * the list matters.
 */
#include "common/data/data_writer.hpp"
#include "tests/system/robustness/trial.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace nuv::test {
namespace {

// Serves both as the code that the file declares for missing values and as a value to put in.
constexpr double missing = -9999;
// The weight follows these as the tenth variable, which is the '10' that the weighted oddities
// type. The two numbers must change together.
constexpr int variable_count = 9;

/// What is wrong with a data file. It takes the place of a graph's sample.
struct Oddity {
    const char* name;
    /// A value, from the one that an ordinary file would have.
    double (*value)(double ordinary, Dice&) = [](double ordinary, Dice&) { return ordinary; };
    int cases = 70;
    // Four bytes hold a float. Values such as 1e300 need eight, or they would not reach the file
    // as they are.
    int value_bytes = 4;
    /// The weights to draw from, for a variable after the others.
    std::vector<double> weights;
    // Played when the data are open and before the graph is asked for.
    const char* keys = "";
};

void PrintTo(const Oddity& oddity, std::ostream* out) {
    *out << oddity.name;
}

// The factors suit ordinary values of 1.0 to 9.9. Huge turns 9.9 into 2.97e38, just below the
// largest float of about 3.4e38. AlmostConstant relies on floats near 1e8 lying 8 apart, so that
// 1e8 + 3 is stored as 1e8 and 1e8 + 9 as 1e8 + 8.
std::vector<Oddity> oddities() {
    constexpr double largest = std::numeric_limits<float>::max();
    constexpr const char* weighted = "F2 '10' Enter";
    // clang-format off
    return {
        {.name = "NoCase", .cases = 0},
        {.name = "OneCase", .cases = 1},
        {.name = "TwoCases", .cases = 2},
        {.name = "NoSelectedCase", .keys = "F8 e 'V0<0' Enter y n"},
        {.name = "OneSelectedCase", .keys = "F8 e 'V0=7' Enter y n"},
        {.name = "Constant", .value = [](double, Dice&) { return 5.0; }},
        {.name = "Zero", .value = [](double, Dice&) { return 0.0; }},
        {.name = "Negative", .value = [](double x, Dice&) { return -x; }},
        {.name = "AllMissing", .value = [](double, Dice&) { return missing; }},
        {.name = "MostlyMissing", .value = [](double x, Dice& dice) { return dice.one_in(5) ? x : missing; }},
        {.name = "Large", .value = [](double x, Dice&) { return x * 1e9; }},
        {.name = "Huge", .value = [](double x, Dice&) { return x * 3e37; }},
        {.name = "WidestRange", .value = [](double x, Dice& dice) { return dice.pick({x, largest, -largest}); }},
        {.name = "Tiny", .value = [](double x, Dice&) { return x * 1e-44; }},
        {.name = "AlmostConstant", .value = [](double x, Dice&) { return 1e8 + x; }},
        {.name = "BeyondFloats", .value = [](double x, Dice& dice) { return x * dice.pick({1.0, 1e300, -1e300, 1e-300}); },
         .value_bytes = 8},
        {.name = "NotNumbers", .value = [](double x, Dice& dice) { return dice.pick({x, x, x, HUGE_VAL, -HUGE_VAL, std::nan("")}); }},
        {.name = "ZeroWeights", .weights = {0}, .keys = weighted},
        {.name = "NegativeWeights", .weights = {-3, -1, 0, missing, 2}, .keys = weighted},
        {.name = "TinyWeights", .weights = {1e-40, 0.001}, .keys = weighted},
        {.name = "HugeWeights", .weights = {1, 3e9, largest}, .keys = weighted},
    };
    // clang-format on
}

/// Variables 5 and above, which the recipes use as categories, have few values.
double ordinary_value(int variable, Dice& dice) {
    // The index counts from 0, so 0 to 3 are VAR1 to VAR4 with 1.0 to 9.9, and from VAR5 on the
    // values are 1, 2 or 3.
    return variable < 4 ? dice.between(10, 99) / 10.0 : dice.between(1, 3);
}

/// Half of the files have the oddity in some of their variables only.
std::string odd_file(const Oddity& oddity, Dice& dice) {
    DataFileDescription description{.case_count = oddity.cases, .value_bytes = oddity.value_bytes};
    std::vector<bool> is_odd;
    const bool everywhere = dice.one_in(2);
    for (int variable = 0; variable < variable_count; ++variable) {
        description.variables.push_back({.name = "VAR" + std::to_string(variable + 1), .missing_code = missing});
        // Outside the files that are odd everywhere, each variable has an even chance of its own,
        // so now and then none is odd.
        is_odd.push_back(everywhere || dice.one_in(2));
    }
    // Every file has this variable. It holds 1 throughout unless the oddity brings weights.
    description.variables.push_back({.name = "WEIGHT", .missing_code = missing});

    // The front is made from the description, so all variables and the number of cases have to be
    // settled by now.
    std::string bytes = datafile_front(description);
    for (int row = 0; row < oddity.cases; ++row) {
        std::vector<double> values;
        for (int variable = 0; variable < variable_count; ++variable) {
            const double ordinary = ordinary_value(variable, dice);
            values.push_back(is_odd[variable] ? oddity.value(ordinary, dice) : ordinary);
        }
        // Comes last, as the values of a case must follow the order of the description.
        values.push_back(oddity.weights.empty() ? 1 : dice.pick(oddity.weights));
        datafile_append_case(bytes, description, "", values);
    }
    return bytes;
}

class DegenerateData : public testing::TestWithParam<Oddity> {};

/// The short round gives each graph one oddity; as many rounds as there are oddities give it all of them.
TEST_P(DegenerateData, GivesAGraphOrAMessage) {
    constexpr int graphs_in_a_round = 4;
    const std::vector<Oddity> all = oddities();
    // The name is compared as text through the string_view, since two equal names need not share
    // one pointer. Names must be unique, or a later row would take the place of an earlier one.
    const auto place = std::ranges::find(all, std::string_view(GetParam().name), &Oddity::name) - all.begin();
    run_trials(graphs_in_a_round, [&](Trial& trial) {
        // With 21 oddities, Constant at place 5 gets the graphs 5, 26 and 47 for the seeds 0, 1
        // and 2, counted round the table. For one seed, neighbouring oddities get neighbouring
        // graphs.
        const GraphRecipe& recipe = graph_table()[(place + trial.seed * all.size()) % graph_table().size()];
        trial.files.write("odd.nuv", odd_file(GetParam(), trial.dice));
        trial.play(open_data("odd")).play(GetParam().keys).play(recipe.keys);
        // Reaching the graph or its message is the main point, so only one graph in four is worked
        // on further.
        if (press_on_to_graph(trial) && trial.dice.one_in(4))
            use_graph(trial);
    });
}

INSTANTIATE_TEST_SUITE_P(, DegenerateData, testing::ValuesIn(oddities()), testing::PrintToStringParamName());

} // namespace
} // namespace nuv::test
