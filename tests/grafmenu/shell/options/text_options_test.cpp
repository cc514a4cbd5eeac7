/*
 * Runs the prompts for categories and formulas on a test machine and checks the mode, count and
 * text they leave behind. The keys are lined up before the edit call, because the prompt uses them
 * while that call runs. A category option moves from mode to mode as it is edited, so the outcome
 * depends on the mode it starts in.
 */
#include "grafmenu/shell/options/text_options.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

namespace nuv::grafmenu {
namespace {

TEST(CategoryOptions, StepThroughTheirModesAndEscGoesOn) {
    test::TestMachine pc;
    Console console;
    const DataSet no_data;
    using M = TextMode;
    // One edit: the mode before, the keys pressed and the mode after. Esc does not bring back the
    // old mode but moves on, from Integer to Text and from EqualSteps to Integer.
    struct Step {
        M from;
        const char* keys;
        M to;
    };
    // clang-format off
    const Step steps[] = {
        {M::Integer,    "5 Enter",       M::EqualSteps},
        {M::Integer,    "Esc",           M::Text},
        {M::EqualSteps, "1 Space 2 Space 4 Enter", M::Text},
        {M::EqualSteps, "Esc",           M::Integer},
        {M::Text,       "",              M::Integer},
        {M::NoRule,     "",              M::Off},
    };
    // clang-format on
    for (const auto& [from, keys, to] : steps) {
        CategoryOption categories(from, 16);
        // Leaving Text or NoRule asks nothing, so no keys are lined up that could be left over for
        // the next step.
        if (*keys != '\0')
            pc.keys(keys);
        edit_categories(console, no_data, categories, {.most_categories = 50});
        EXPECT_EQ(categories.mode, to) << keys;
    }
}

TEST(CategoryOptions, KeepTheCountOrTheBoundariesAsked) {
    test::TestMachine pc;
    Console console;
    const DataSet no_data;
    CategoryOption categories(TextMode::Integer, 16);
    // Ctrl+Backspace empties the field, so that 7 does not join the text already there.
    pc.keys("Ctrl+Backspace 7 Enter");
    edit_categories(console, no_data, categories, {.most_categories = 50});
    EXPECT_EQ(categories.count, 7);

    // The first edit left the option in EqualSteps, the mode whose prompt takes boundaries. Five
    // boundaries enclose four categories.
    pc.keys("Ctrl+Backspace").type(".5 1.5 3.5 4.5 10.5").keys("Enter");
    edit_categories(console, no_data, categories, {.most_categories = 50});
    EXPECT_EQ(categories.count, 4) << "four categories";
    EXPECT_EQ(categories.text(), ".5 1.5 3.5 4.5 10.5");
}

TEST(FormulaOptions, TakeYOnlyInTheGraphsThatGiveOne) {
    for (int number = 2; number <= 84; ++number) {
        const bool two = number == 54 || number == 55 || number == 59 || number == 63 || number == 68 || number == 69 ||
                         number == 38; // the function plot of 3D fitting, z over x and y
        EXPECT_EQ(formula_variables(static_cast<GraphNumber>(number)),
                  two ? FormulaVariables::XAndY : FormulaVariables::X)
            << number;
    }

    test::TestMachine pc;
    Console console;
    TextOption formula;
    pc.type("x+y").keys("Enter");
    // A function plot knows only x, so y is refused. This looks at the screen while the prompt is
    // still open, and the keys after it correct the formula within the same call.
    pc.then([&] { EXPECT_TRUE(pc.shows("Unknown identifier.")) << pc.screen(); })
        .keys("Ctrl+Backspace")
        .type("2*x")
        .keys("Enter");
    edit_formula(console, formula, GraphNumber::FunctionPlot);
    EXPECT_EQ(formula.mode, TextMode::Text);
    EXPECT_EQ(formula.text(), "2*x");

    // The same text is accepted at once here, since a surface is a function of x and y.
    TextOption surface;
    pc.type("x+y").keys("Enter");
    edit_formula(console, surface, GraphNumber::SurfaceFunctionPlot);
    EXPECT_EQ(surface.text(), "x+y");
}

} // namespace
} // namespace nuv::grafmenu
