/*
 * Keeps the way to each graph as data and turns it into lines for the script interface of Nuv. A
 * recipe is one string in which apostrophes separate key names from typed text. draw() takes a
 * recipe through script_of(), which puts the opening of the sample in front, and script_of_keys(),
 * which cuts the string at the apostrophes; the resulting lines then go to nuv one at a time. The
 * table is constant and lives as long as the program, so the spans and references handed out stay
 * valid.
 */
#include "tests/support/graph_table.hpp"

#include "package/nuv/supervisor/key_names.hpp"

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace nuv::test {
namespace {

using enum GraphNumber;

// clang-format off
constexpr GraphRecipe recipes[] = {
    // basic plots
    {BasicHistogram,          "iris",     "p 1 Enter 1 Enter Enter Enter"},

    {BasicScatterplot,        "iris",     "p 2 Enter x 3 Enter y 4 Enter Enter Enter"},
    {BoxPlot,                 "iris",     "p 3 Enter x 5 Enter y 3 Enter Enter Enter"},
    {BoxWhisker,              "ozone",    "p 4 Enter x 5 Enter y 2 Enter Enter Enter"},
    {LineSequence,            "airline",  "p 5 Enter 1 Enter Enter Enter"},
    {VerticalTime,            "ozone",    "p 6 Enter 1 Enter Enter Enter"},

    // histograms
    {Histogram,               "ozone",    "h 1 Enter 2 Enter Enter x Enter x '0 20 40 60 80 100 120 140 160 180' Enter Enter"},
    {SmoothedHistogram,       "iris",     "h 2 Enter 3 Enter Enter Enter"},
    {CumulativeHistogram,     "ozone",    "h 3 Enter 3 Enter Enter f f Enter"},
    {MultipleHistogram,       "iris",     "h 4 Enter '1-3' Enter Enter Enter"},
    {DoubleYHistogram,        "iris",     "h 5 Enter l 2 Enter r 3 Enter Enter Enter"},
    {HangingBars,             "ozone",    "h 6 Enter 3 Enter Enter Enter"},
    {NormalObservedHistogram, "ozone",    "h 7 Enter 3 Enter Enter Enter"},

    // scatterplots
    {Scatterplot,             "iris",     "s 1 Enter x 3 Enter y 1 Enter Enter e e Enter Enter Enter"},
    {MultipleScatterplot,     "iris",     "s 2 Enter x 1 Enter y '2-4' Enter Enter Enter"},
    {DoubleYScatterplot,      "ozone",    "s 3 Enter x 1 Enter l 2 Enter r 3 Enter Enter Enter"},
    {FrequencyScatterplot,    "iris",     "s 4 Enter x 4 Enter y 2 Enter Enter Enter"},
    {LayeredScatterplot,      "ozone",    "s 5 Enter x 1 Enter y 2 Enter Enter Enter"},

    // line plots
    {LinePlot,                "airline",  "l 1 Enter 1 Enter Enter i i i y Enter"},
    {MultipleLinePlot,        "iris",     "l 2 Enter '1-4' Enter Enter Enter"},
    {DoubleYLinePlot,         "ozone",    "l 3 Enter l 1 Enter r 3 Enter Enter t '61' Enter Enter"},
    {AggregatedLinePlot,      "airline",  "l 4 Enter 1 Enter Enter a '12' Enter Enter"},

    // 2D fitting
    {LinearFit,               "anscombe", "f 1 Enter x 1 Enter y 2 Enter Enter Enter"},
    {LogarithmicFit,          "cars",     "f 2 Enter x 4 Enter y 2 Enter Enter Enter"},
    {ExponentialFit,          "ozone",    "f 3 Enter x 1 Enter y 2 Enter Enter Enter"},
    {SplineFit,               "airline",  "F8 e 'V2=1960' Enter y n f 4 Enter x 3 Enter y 1 Enter Enter Enter"},
    {PolynomialFit,           "cars",     "f 5 Enter x 1 Enter y 2 Enter Enter Enter"},
    {LeastSquaresFit,         "ozone",    "f 6 Enter x 3 Enter y 2 Enter Enter Enter"},
    {NegExpFit,               "ozone",    "f 7 Enter x 1 Enter y 2 Enter Enter Enter"},
    {MultiFunctionFit,        "ozone",    "f 8 Enter x 1 Enter y 2 Enter Enter z q Enter"},
    {FunctionPlot,            "cars",     "f 9 Enter f 'y=50+40*sin(x/5)*exp(-x/50)' Enter Enter"},

    // 3D fitting
    {LinearFit3D,             "cars",     "t 1 Enter Enter Enter"},
    {QuadraticFit3D,          "ozone",    "t 2 Enter x 1 Enter y 3 Enter z 2 Enter Enter Enter"},
    {LeastSquaresFit3D,       "volcano",  "t 3 Enter Enter p t '0.1' Enter Enter"},
    {NegExpFit3D,             "airline",  "t 4 Enter x 3 Enter y 2 Enter z 1 Enter Enter p Enter"},
    {SplineFit3D,             "volcano",  "t 5 Enter Enter p t '0.1' Enter Enter"},
    {FunctionPlot3D,          "cars",     "t 6 Enter f 'z=50+40*sin(x/12)*cos(y/16)' Enter Enter"},

    // icon plots
    {ChernoffFaces,           "cars",     "i 1 Enter '1-9' Enter Enter t '20' Enter e Enter"},
    {StarIcons,               "cars",     "i 2 Enter '1-6' Enter Enter t '20' Enter e Enter"},
    {SunRayIcons,             "cars",     "i 3 Enter '1-6' Enter Enter t '20' Enter e Enter"},
    {PolygonIcons,            "cars",     "i 4 Enter '1-6' Enter Enter t '20' Enter e Enter"},
    {PieIcons,                "cars",     "i 5 Enter '1-6' Enter Enter t '20' Enter e Enter"},
    {ColumnIcons,             "cars",     "i 6 Enter '1-6' Enter Enter t '20' Enter e Enter"},
    {LineIcons,               "cars",     "i 7 Enter '1-6' Enter Enter t '20' Enter e Enter"},
    {ProfileIcons,            "cars",     "i 8 Enter '1-6' Enter Enter t '20' Enter e Enter"},

    // multiplots
    {SquareMatrix,            "iris",     "m 1 Enter '1-4' Enter Enter i Enter"},
    {RectangularMatrix,       "cars",     "m 2 Enter x '1 3 4' Enter y '2 5' Enter Enter f Enter"},

    {CategorizedScatterplot,  "iris",     "m 3 Enter c 5 Enter r Esc x 1 Enter y 2 Enter Enter Enter"},
    {CategorizedHistogram,    "ozone",    "m 4 Enter c 5 Enter r Esc x 3 Enter Enter Enter"},
    {CategorizedLinePlot,     "airline",  "m 5 Enter c 2 Enter r Esc x 1 Enter Enter Enter"},

    {CategorizedBoxPlot,      "cars",     "m 6 Enter c 9 Enter r Esc x 8 Enter y 2 Enter Enter Enter"},
    {CategorizedPie,          "cars",     "m 7 Enter c 9 Enter r 8 Enter x 7 Enter Enter Enter"},

    // 3D scatterplots
    {Scatterplot3D,           "iris",     "c 1 Enter Enter Enter"},
    {MultipleScatterplot3D,   "iris",     "c 2 Enter x 1 Enter y 2 Enter z '3-4' Enter Enter Enter"},
    {SpacePlot,               "ozone",    "c 3 Enter x 1 Enter y 3 Enter z 2 Enter Enter Enter"},
    {MultipleSpacePlot,       "iris",     "c 4 Enter x 1 Enter y 2 Enter z '3-4' Enter Enter Enter"},
    {SpectralPlot,            "ozone",    "c 5 Enter x 1 Enter y 3 Enter z 2 Enter Enter Enter"},
    {SpikesPlot,              "ozone",    "c 6 Enter x 1 Enter y 3 Enter z 2 Enter Enter d '40' Enter Enter"},

    // 3D graphs
    {LineGraph3D,             "iris",     "d 1 Enter '1-4' Enter Enter a '10' Enter Enter"},
    {BlockPlot,               "anscombe", "d 2 Enter '2 4 6' Enter Enter Enter"},
    {SurfaceDataPlot,         "volcano",  "d 3 Enter Enter f t '0.1' Enter Enter"},
    {SurfaceFunctionPlot,     "volcano",  "d 4 Enter Enter f 'z=95+95*exp(-((x-300)^2+(y-300)^2)/80000)' Enter c Enter"},
    {Histogram3D,             "cars",     "d 5 Enter x 7 Enter y 8 Enter Enter Enter"},
    {TracePlot,               "airline",  "d 6 Enter x 3 Enter y 2 Enter z 1 Enter Enter Enter"},
    {MultipleTracePlot,       "anscombe", "d 7 Enter x 1 Enter y 2 Enter z '4 6' Enter Enter Enter"},
    {ContourPlot,             "volcano",  "d 8 Enter Enter p f t '0.1' Enter Enter"},

    // 4D graphs
    {Scatterplot4D,           "cars",     "x 1 Enter c 9 Enter x 1 Enter y 2 Enter z 3 Enter Enter Enter"},
    {SurfacePlot4D,           "ozone",    "x 2 Enter c 5 Enter x 1 Enter y 3 Enter z 2 Enter Enter Enter Enter"},

    // sequential
    {LineChart,               "anscombe", "e 1 Enter '2 4 6' Enter Enter Enter"},
    {AreaChart,               "iris",     "e 2 Enter '1-4' Enter Enter Enter"},
    {MixedLineChart,          "anscombe", "e 3 Enter a '2 4' Enter l 6 Enter Enter Enter"},
    {StepChart,               "airline",  "e 4 Enter 1 Enter Enter t '36' Enter Enter"},
    {StepAreaChart,           "anscombe", "e 5 Enter '2 4 6' Enter Enter Enter"},
    {MixedStepChart,          "anscombe", "e 6 Enter a '2 4' Enter l 6 Enter Enter Enter"},
    {ColumnChart,             "anscombe", "e 7 Enter '2 4 6' Enter Enter Enter"},
    {BarChart,                "cars",     "e 8 Enter 2 Enter Enter Enter"},
    {PieChart,                "cars",     "e 9 Enter 3 Enter Enter f '25' Enter Enter"},

    // other
    {NormalProbability,       "iris",     "o 1 Enter 2 Enter Enter Enter"},
    {HalfNormalProbability,   "ozone",    "o 2 Enter 2 Enter Enter"},
    {PieCount,                "iris",     "o 3 Enter 1 Enter Enter t o 2 Enter Enter"},
    {RangeChart,              "iris",     "o 4 Enter n 4 Enter x 1 Enter v 3 Enter Enter f '36' Enter t '65' Enter Enter"},

    {MultiPatternBar,         "ozone",    "o 5 Enter 3 Enter Enter Enter"},

    {Voronoi,                 "iris",     "o 6 Enter x 1 Enter y 2 Enter Enter Enter"},
};
// clang-format on

} // namespace

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// GraphRecipe; otherwise a failure would show the raw bytes of the struct. The first recipe prints
// as "iris: p 1 Enter 1 Enter Enter Enter".
void PrintTo(const GraphRecipe& recipe, std::ostream* out) {
    *out << recipe.sample << ": " << recipe.keys;
}

// The span looks straight into the table, without a copy, so its order is the order of the rows
// above. Moving a row changes the order for whoever walks through it.
std::span<const GraphRecipe> graph_table() {
    return recipes;
}

// Searches the table from the top and compares the graph member of the rows, so the position of a
// row does not matter here and the number is never used as an index. If a number stood in two
// rows, the upper one would win. The result refers to the table itself and may be kept.
const GraphRecipe& recipe_for(GraphNumber graph) {
    const auto* found = std::ranges::find(recipes, graph, &GraphRecipe::graph);
    // A number without a row is a mistake in the calling test, so it is reported with its numeric
    // value rather than answered with some default recipe.
    if (found == std::end(recipes))
        throw std::invalid_argument("there is no recipe for graph " + std::to_string(static_cast<int>(graph)));
    return *found;
}

// Cuts the text at its apostrophes. The pieces are by turns key names and typed text, beginning
// with key names, so a text that is typed first needs an apostrophe at the very start. For
// example, "x '1 3 4' Enter" gives three lines: "key x ", "type 1 3 4" and "key  Enter". Blanks
// next to an apostrophe stay in the key lines, and blanks inside a typed text are kept as they
// are. An empty string gives no lines.
std::vector<std::string> script_of_keys(std::string_view keys) {
    std::vector<std::string> lines;
    // The flag flips in the loop header, once for each piece, including those that produce no
    // line. Flipping it only when a line is added would lose step with the apostrophes, and key
    // names would then be typed as text.
    for (bool typed = false; !keys.empty(); typed = !typed) {
        // When no apostrophe is left, find() returns npos and substr() takes all the rest, which
        // makes the last piece.
        const std::string_view piece = keys.substr(0, keys.find('\''));
        // One character more than the piece is removed, to drop the apostrophe behind it. The last
        // piece has none: for "Enter" the minimum of 6 and 5 is 5, and removing more than the view
        // holds would be undefined.
        keys.remove_prefix(std::min(piece.size() + 1, keys.size()));
        // Pieces without a word are left out, such as the empty one before a leading apostrophe or
        // the blank between two texts: "'a' 'b'" gives just "type a" and "type b".
        if (!package::split_words(piece).empty())
            lines.push_back((typed ? "type " : "key ") + std::string(piece));
    }
    return lines;
}

// Wraps the sample's name in apostrophes so that it is typed, between the keys that lead to its
// field and the Enter that confirms it. The recipe's keys follow in the same string, so they share
// a line with that Enter up to their first apostrophe. The recipe for LineGraph3D becomes seven
// lines, among them "type iris", "key  Enter d 1 Enter " and "type 1-4".
std::vector<std::string> script_of(const GraphRecipe& recipe) {
    return script_of_keys("F1 Ctrl+Backspace '" + std::string(recipe.sample) + "' Enter " + std::string(recipe.keys));
}

// Nuv::command() returns once nuv has answered, so a line is sent only after the one before it was
// carried out. When a line fails, the exception leaves the loop and the rest of the recipe is not
// sent.
void draw(Nuv& nuv, const GraphRecipe& recipe) {
    for (const std::string& line : script_of(recipe))
        nuv.command(line);
}

} // namespace nuv::test
