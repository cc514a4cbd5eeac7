#pragma once

#include "codes/graph_number.hpp"
#include "tests/support/nuv.hpp"

#include <span>

namespace nuv::test {

/// How to draw one of the 83 graphs from a sample.
struct GraphRecipe {
    GraphNumber graph;
    std::string_view sample;
    /// From the main menu to the graph, with blanks between: names of keys, and 'texts' that are typed.
    std::string_view keys;
};

/// Names a recipe in the messages of a test.
void PrintTo(const GraphRecipe& recipe, std::ostream* out);

/// A recipe for each graph, in the order of the menu. The tests of the whole system and the gallery follow them.
std::span<const GraphRecipe> graph_table();
const GraphRecipe& recipe_for(GraphNumber graph);

/// The lines of a script that opens the recipe's sample and draws the graph, and those for its keys alone.
std::vector<std::string> script_of(const GraphRecipe& recipe);
std::vector<std::string> script_of_keys(std::string_view keys);

/// Plays a recipe from the main menu. The folder must hold the samples.
void draw(Nuv& nuv, const GraphRecipe& recipe);

} // namespace nuv::test
