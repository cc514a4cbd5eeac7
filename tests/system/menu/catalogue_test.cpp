#include "tests/support/nuv.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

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

std::vector<std::string> words_of(const std::string& text) {
    static const std::regex word("[A-Za-z]+\\.?");
    return {std::sregex_token_iterator(text.begin(), text.end(), word), std::sregex_token_iterator()};
}

std::string lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// Whether a word of the help stands in the option, as it is or shortened with a ".".
bool names_word(const std::string& help_word, const std::vector<std::string>& option_words) {
    const bool shortened = help_word.ends_with('.');
    const std::string stem = help_word.substr(0, help_word.size() - (shortened ? 1 : 0));
    return std::ranges::any_of(
        option_words, [&](const std::string& word) { return shortened ? word.starts_with(stem) : word == stem; });
}

/// Side-help entries ("sTiffness: ...") whose capitals are not where the OPTIONS window puts them. An entry for an
/// option that these variables do not offer is passed over.
std::vector<std::string> misspelt_entries(const std::string& screen) {
    static const std::regex option_line("║ [a-z0-9] - ([^:]+):");
    static const std::regex entry_line("^│([A-Za-z][^:│]*):");
    std::vector<std::vector<std::string>> options;
    std::vector<std::string> entries, misspelt;
    std::istringstream rows(screen);
    int row = 0;
    for (std::string line; std::getline(rows, line) && row <= 22; ++row) {
        std::smatch match;
        if (row > 2 && std::regex_search(line, match, entry_line))
            entries.push_back(match[1]);
        for (std::sregex_iterator it(line.begin(), line.end(), option_line), end; it != end; ++it)
            options.push_back(words_of((*it)[1]));
    }
    for (const std::string& entry : entries) {
        const std::vector<std::string> words = words_of(entry);
        bool offered = false, spelt = false;
        for (const std::vector<std::string>& option : options) {
            std::vector<std::string> lowered;
            std::ranges::transform(option, std::back_inserter(lowered), lower);
            if (!std::ranges::all_of(words, [&](const std::string& word) { return names_word(lower(word), lowered); }))
                continue;
            offered = true;
            spelt = spelt || std::ranges::all_of(words, [&](const std::string& word) {
                        return lower(word) == word || names_word(word, option);
                    });
        }
        if (offered && !spelt)
            misspelt.push_back(entry);
    }
    return misspelt;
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
            const std::string screen = nuv.screen();
            title = help_title(screen);
            EXPECT_THAT(misspelt_entries(screen), testing::IsEmpty()) << title;
            titles.insert(title);
            nuv.keys("Esc Left");
        }
        EXPECT_EQ(title, category.last_help_title);
    }
    EXPECT_EQ(titles.size(), 83u);
}

} // namespace
} // namespace nuv::test
