// gallery FOLDER [NUMBER...]: draws the graphs of the table, or some of them, into FOLDER/NN.png, and prints the
// gallery page that shows them.

#include "grafmenu/shell/menu/catalogue.hpp"
#include "tests/support/graph_table.hpp"

#include <algorithm>
#include <iostream>

namespace {

using namespace nuv;

// Pads to two digits, 7 to "07.png" and 12 to "12.png". The saved files and the links of the page
// both take their names from here, so they agree.
std::string picture_name(GraphNumber graph) {
    const int number = static_cast<int>(graph);
    return (number < 10 ? "0" : "") + std::to_string(number) + ".png";
}

// Each graph gets its own folder and session. One that fails to appear is reported on the error
// stream, which keeps the page on standard output intact, and its screen is still saved.
void take_picture(const test::GraphRecipe& recipe, const std::string& pictures) {
    const test::Folder folder;
    folder.add_samples();
    test::Nuv nuv(folder);
    test::draw(nuv, recipe);
    if (nuv.state() != "grafwin graphics")
        std::cerr << picture_name(recipe.graph) << " shows no graph, but " << nuv.state() << '\n';
    nuv.command("picture " + pictures + '/' + picture_name(recipe.graph));
}

void print_category(std::string_view menu_line, std::span<const grafmenu::GraphEntry> graphs) {
    std::cout << "\n## " << menu_line << "\n\n| | graph | sample | keys |\n|---|---|---|---|\n";
    for (const grafmenu::GraphEntry& entry : graphs) {
        const test::GraphRecipe& recipe = test::recipe_for(entry.graph);
        // The link always begins with `gallery/`, whatever FOLDER was given, so the page finds its
        // pictures only in a folder of that name beside it.
        std::cout << "| ![](gallery/" << picture_name(entry.graph) << ") | " << entry.name << " | " << recipe.sample
                  << " | `" << recipe.keys << "` |\n";
    }
}

void print_page() {
    std::cout
        << "# Gallery\n\nAll 83 graphs, drawn from the samples. To draw one yourself, open its sample with F1 and "
           "press its keys;\nwhat stands in quotes is typed. `scripts/make-gallery` writes this page.\n";
    // The texts are counted from zero, so type n has its heading at n - 1. The loop needs the
    // types to be consecutive numbers.
    for (int type = static_cast<int>(GraphType::Basic); type <= static_cast<int>(GraphType::Other); ++type)
        print_category(grafmenu::category_texts()[type - 1], grafmenu::graphs_of(static_cast<GraphType>(type)));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: gallery FOLDER [NUMBER...]\n";
        return 1;
    }
    try {
        // Empty when only FOLDER is given, which means all graphs and the page as well. Numbers
        // are compared as text, so "7" selects a graph and "07" selects none.
        const std::vector<std::string> chosen(argv + 2, argv + argc);
        for (const test::GraphRecipe& recipe : test::graph_table())
            if (chosen.empty() || std::ranges::count(chosen, std::to_string(static_cast<int>(recipe.graph))) != 0)
                take_picture(recipe, argv[1]);
        if (chosen.empty())
            print_page();
    } catch (const std::exception& failure) {
        // An exception ends the run at the graph that raised it, leaving the later ones undrawn
        // and the page unprinted.
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
