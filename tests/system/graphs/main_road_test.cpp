#include "common/graph/arena.hpp"
#include "records/shared_block.hpp"
#include "tests/support/graph_table.hpp"
#include "tests/support/test_machine.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace nuv::test {
namespace {

using testing::ElementsAre;

/// The top titles of the graph in the shared block, a line each.
std::string top_titles(Nuv& nuv) {
    const TestMachine pc;
    load_block(nuv.block());
    const auto record = areas_of({.offset = std::uint16_t{0}, .segment = machine::shared_block_segment}).arena;
    std::string titles;
    for (const auto item : std::span(deref(record.as<SharedRecord>()).title_items).first(title::top_count))
        if (!deref(item).text.empty())
            titles += deref(item).text.str() + '\n';
    return titles;
}

struct MainRoad : testing::Test {
    MainRoad() { folder.add_samples(); }
    Folder folder;
};

TEST_F(MainRoad, LeadsFromADataFileToAFittedScatterplotAndBack) {
    Nuv nuv(folder);
    draw(nuv, recipe_for(GraphNumber::LinearFit));
    EXPECT_EQ(nuv.state(), "grafwin graphics");
    nuv.keys("Esc Esc").expect("basic Plots");
    EXPECT_THAT(nuv.ended(), ElementsAre("grafmenu 202", "scale2d 205", "grafwin 213"));

    draw(nuv, recipe_for(GraphNumber::LinearFit));
    EXPECT_EQ(top_titles(nuv), "y = 3.000+0.500x+\xEE\n");
    nuv.keys("Esc Esc");
    draw(nuv, {.sample = "cars", .keys = "f 1 Enter x 1 Enter y 2 Enter Enter Enter"});
    EXPECT_EQ(top_titles(nuv), "y = 37.285-5.344x+\xEE\n");
}

/// A line of slope 2 in noise of mean 127.5, X running through 0..996 again and again. It is written as it is made,
/// so that this process stays small: the memory that `nuv` reports cannot be less than this process's own.
void add_noisy_line(const Folder& folder, int cases) {
    const Folder scratch;
    std::ofstream csv(scratch.path("line.csv"));
    csv << "X,Y\n";
    std::uint32_t noise = 1;
    for (int i = 0; i < cases; ++i) {
        noise = noise * 1664525 + 1013904223;
        csv << i % 997 << ',' << 2 * (i % 997) + (noise >> 24) << '\n';
    }
    csv.close();
    folder.add_data_file("line.nuv", scratch.path("line.csv"));
}

TEST_F(MainRoad, AMillionCasesAreCondensedAndKeepTheirSlopeInFlatMemory) {
    const auto fit_of = [&](int cases) {
        add_noisy_line(folder, cases);
        Nuv nuv(folder);
        draw(nuv, {.sample = "line", .keys = "f 1 Enter x 1 Enter y 2 Enter Enter Enter"});
        const std::string titles = top_titles(nuv);
        nuv.keys("Esc Esc");
        return std::pair(titles, nuv.finish());
    };
    const long few_kilobytes = fit_of(20'000).second;
    const auto [titles, kilobytes] = fit_of(1'000'000);

    EXPECT_THAT(titles, testing::Not(testing::HasSubstr("Condensed Data Plot")));
    const std::string formula = titles.substr(titles.find("y = ") + 4);
    EXPECT_NEAR(std::stod(formula), 127.5, 10);
    EXPECT_NEAR(std::stod(formula.substr(formula.find('+'))), 2, 0.02);
    // Holding the million cases would take 8 MB.
    EXPECT_LT(kilobytes - few_kilobytes, 2048) << few_kilobytes << " KB for 20,000 cases";
}

TEST_F(MainRoad, CtrlCDuringAFitBringsTheBarUp) {
    Nuv nuv(folder);
    draw(nuv, {.sample = "cars", .keys = "f 9 Enter f 'y=x' Enter"});
    nuv.command("burst Enter Ctrl+C");
    EXPECT_EQ(top_titles(nuv), "@df\n");
    // With the bar up, one Esc leaves; otherwise it would only wake the bar.
    nuv.keys("Esc").expect("basic Plots");
}

/// Keys typed ahead of a fit of data meet the pass that reads its cases before the fit, and that pass asks.
TEST_F(MainRoad, CtrlCTypedAheadOfARegressionFitIsAskedAboutWhileTheCasesAreRead) {
    for (const auto& [answer, state] : {std::pair("n", "grafwin graphics"), std::pair("y", "grafmenu text")}) {
        Nuv nuv(folder);
        draw(nuv, {.sample = "cars", .keys = "f 1 Enter x 1 Enter y 2 Enter Enter"});
        nuv.command("burst Enter Ctrl+C");
        nuv.expect("Break current action?").keys(answer);
        ASSERT_EQ(nuv.state(), state);
        if (state == std::string_view("grafwin graphics")) {
            EXPECT_EQ(top_titles(nuv), "y = 37.285-5.344x+\xEE\n");
        }
    }
}

TEST_F(MainRoad, AFitThatFailsLeadsThroughErrboxToTheDataScreen) {
    folder.add_data("few.nuv", "X,Y\n1,2\n2,3\n3,5\n");
    Nuv nuv(folder);
    draw(nuv, {.sample = "few", .keys = "f 5 Enter x 1 Enter y 2 Enter Enter Enter"});
    nuv.expect("Error No  234.").expect("Too few points or range too small for fitting.");
    EXPECT_THAT(nuv.ended(), ElementsAre("grafmenu 202", "scale2d 205", "grafwin 209"));
}

} // namespace
} // namespace nuv::test
