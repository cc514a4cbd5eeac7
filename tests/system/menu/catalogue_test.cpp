#include "tests/support/nuv.hpp"

#include <gmock/gmock.h>

#include <set>

namespace nuv::test {
namespace {

/// A category of the main menu. Its graphs are given by how their variables are asked for: 's' in a window of several
/// roles, '1' in an entry that opens at once, '-' not at all.
struct Category {
    std::string key;
    std::string graphs;
    std::string last_help_title;
};

// clang-format off
const Category categories[] = {
    {"p", "1sss11",    "VERTICAL/TIME PLOT"},
    {"h", "1111s11",   "NORMAL/OBSERVED HISTOGRAM"},
    {"s", "sssss",     "LAYERED SCATTERPLOT"},
    {"l", "11s1",      "AGGREGATED LINE PLOT"},
    {"f", "ssssssss-", "GENERAL FUNCTION PLOT"},
    {"t", "sssss-",    "GENERAL 3D FUNCTION PLOT"},
    {"i", "11111111",  "PROFILE ICONS"},
    {"m", "1ssssss",   "CATEGORIZED PIE COUNTS"},
    {"c", "ssssss",    "SPIKES (DEVIATION) PLOT"},
    {"d", "11ssssss",  "CONTOUR PLOT"},
    {"x", "ss",        "4D SURFACE PLOT"},
    {"e", "11s11s111", "PIE CHART"},
    {"o", "111s1s",    "VORONOI TESSELLATION"},
};
// clang-format on

/// The first line inside the side help, which is on the third row.
std::string help_title(const std::string& screen) {
    const std::string side = "│";
    const std::size_t start = screen.find(side, screen.find('\n', screen.find('\n') + 1)) + side.size();
    const std::string title = screen.substr(start, screen.find(side, start) - start);
    return title.substr(0, title.find_last_not_of(' ') + 1);
}

TEST(Catalogue, EveryGraphReachesItsVariablesItsOptionsAndItsOwnSideHelp) {
    Folder folder;
    folder.add_samples();
    Nuv nuv(folder);
    nuv.keys("F1").type("iris").keys("Enter");

    std::set<std::string> titles;
    for (const Category& category : categories) {
        std::string title;
        for (std::size_t i = 0; i < category.graphs.size(); ++i) {
            SCOPED_TRACE(category.key + std::to_string(i + 1));
            nuv.keys(category.key).keys(std::to_string(i + 1)).keys("Enter");
            if (category.graphs[i] == '1')
                nuv.keys("Enter");
            if (category.graphs[i] != '-')
                nuv.expect("<esc>  <cr>-OK").keys("Enter");
            nuv.expect("F9/<esc>/<cr>-OK").keys("F9").expect("F9 - more help");
            title = help_title(nuv.screen());
            titles.insert(title);
            nuv.keys("Esc Left");
        }
        EXPECT_EQ(title, category.last_help_title);
    }
    EXPECT_EQ(titles.size(), 83u);
}

} // namespace
} // namespace nuv::test
