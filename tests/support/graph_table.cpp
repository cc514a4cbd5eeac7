#include "tests/support/graph_table.hpp"

#include "package/nuv/supervisor/key_names.hpp"

#include <algorithm>
#include <stdexcept>

namespace nuv::test {
namespace {

using enum GraphNumber;

// clang-format off
constexpr GraphRecipe recipes[] = {
    // basic plots

    {BasicScatterplot,        "iris",     "p 2 Enter x 3 Enter y 4 Enter Enter Enter"},

    // histograms

    // scatterplots
    {Scatterplot,             "iris",     "s 1 Enter x 3 Enter y 1 Enter Enter e e Enter Enter Enter"},
    {MultipleScatterplot,     "iris",     "s 2 Enter x 1 Enter y '2-4' Enter Enter Enter"},
    {DoubleYScatterplot,      "ozone",    "s 3 Enter x 1 Enter l 2 Enter r 3 Enter Enter Enter"},
    {FrequencyScatterplot,    "iris",     "s 4 Enter x 4 Enter y 2 Enter Enter Enter"},
    {LayeredScatterplot,      "ozone",    "s 5 Enter x 1 Enter y 2 Enter Enter Enter"},

    // line plots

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

    // icon plots

    // multiplots

    {CategorizedScatterplot,  "cars",     "m 3 Enter c 7 Enter r 9 Enter x 1 Enter y 2 Enter Enter Enter"},

    // 3D scatterplots

    // 3D graphs

    // 4D graphs

    // sequential

    // other
    {NormalProbability,       "iris",     "o 1 Enter 2 Enter Enter Enter"},
    {HalfNormalProbability,   "ozone",    "o 2 Enter 2 Enter Enter"},

    {Voronoi,                 "cars",     "o 6 Enter x 1 Enter y 5 Enter Enter Enter"},
};
// clang-format on

} // namespace

std::span<const GraphRecipe> graph_table() {
    return recipes;
}

const GraphRecipe& recipe_for(GraphNumber graph) {
    const auto* found = std::ranges::find(recipes, graph, &GraphRecipe::graph);
    if (found == std::end(recipes))
        throw std::invalid_argument("there is no recipe for graph " + std::to_string(static_cast<int>(graph)));
    return *found;
}

std::vector<std::string> script_of_keys(std::string_view keys) {
    std::vector<std::string> lines;
    for (bool typed = false; !keys.empty(); typed = !typed) {
        const std::string_view piece = keys.substr(0, keys.find('\''));
        keys.remove_prefix(std::min(piece.size() + 1, keys.size()));
        if (!package::split_words(piece).empty())
            lines.push_back((typed ? "type " : "key ") + std::string(piece));
    }
    return lines;
}

std::vector<std::string> script_of(const GraphRecipe& recipe) {
    return script_of_keys("F1 Ctrl+Backspace '" + std::string(recipe.sample) + "' Enter " + std::string(recipe.keys));
}

void draw(Nuv& nuv, const GraphRecipe& recipe) {
    for (const std::string& line : script_of(recipe))
        nuv.command(line);
}

} // namespace nuv::test
