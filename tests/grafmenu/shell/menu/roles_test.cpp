/*
 * Checks how variables are shared out to a graph's roles by default, how the filled roles become
 * the variable list of a request, and which way gridlines run. The fixture holds one set of roles
 * for a whole test, and a second request starts from what the first one left there. Some tests
 * rely on that to hand a list on to another graph; others reset the roles first. The list format
 * and the gridlines are tested from tables without the fixture.
 */
#include "grafmenu/shell/menu/gridlines.hpp"
#include "grafmenu/shell/menu/roles.hpp"

#include <gmock/gmock.h>

namespace nuv::grafmenu {
namespace {

using G = GraphNumber;
using testing::ElementsAre;

class Roles : public testing::Test {
protected:
    // Fills `roles` in place before collecting from it, so a later call in the same test sees the
    // roles of an earlier one.
    GraphRequest with_defaults(GraphNumber graph, int variable_count) {
        GraphRequest request{.entry = *find_graph(graph), .options = options};
        assign_default_roles(roles, role_lines(request.entry, false), variable_count, largest_list(request.entry));
        gopt_collect_variables(request, roles);
        return request;
    }

    OptionValues options;
    RoleAssignment roles;
};

TEST_F(Roles, DefaultsFitTheDataFile) {
    // Three roles but only two variables: the last variable is used again.
    EXPECT_THAT(with_defaults(G::Scatterplot3D, 2).variables, ElementsAre(1, 2, 2));

    // Of seven variables, three go to the left axis and the next three to the right; the seventh
    // is in neither list.
    const GraphRequest double_y = with_defaults(G::DoubleYLinePlot, 7);
    EXPECT_THAT(double_y.roles[Role::LeftList], ElementsAre(1, 2, 3));
    EXPECT_THAT(double_y.roles[Role::RightList], ElementsAre(4, 5, 6));

    // The default list stops at 100 variables even though the file has 300.
    EXPECT_EQ(with_defaults(G::SquareMatrix, 300).variables.size(), 100u);
}

TEST_F(Roles, CategoryVariablesComeFirstAndMayBeOff) {
    GraphRequest request = with_defaults(G::CategorizedScatterplot, 5);
    EXPECT_EQ(request.group_count, 2);

    roles[Role::SecondCategory].clear();
    // The request has its own variable list, so a changed role counts only after collecting again.
    // Without variable 2, the second category, the groups drop from two to one.
    gopt_collect_variables(request, roles);
    EXPECT_THAT(request.variables, ElementsAre(1, 3, 4));
    EXPECT_EQ(request.group_count, 1);
}

TEST_F(Roles, AListThatIsTakenOverMustFitTheNewGraph) {
    EXPECT_FALSE(too_many_variables(with_defaults(G::StarIcons, 12)));
    // The roles are not reset here, so the block plot meets the list left by the star icons, and
    // the defaults do not shorten it.
    EXPECT_TRUE(too_many_variables(with_defaults(G::BlockPlot, 12)));

    roles = {};
    EXPECT_FALSE(too_many_variables(with_defaults(G::RectangularMatrix, 300)));
    roles = {};
    EXPECT_FALSE(too_many_variables(with_defaults(G::DoubleYScatterplot, 300)));
    // One variable more than the default left list is enough to pass the limit, and the next call
    // keeps it.
    roles[Role::LeftList].push_back(11);
    EXPECT_TRUE(too_many_variables(with_defaults(G::DoubleYScatterplot, 300)));
}

TEST(VariableList, RunsAreWrittenAsRanges) {
    // 3 4 5 becomes 3-5, and 1 2 before a 5 becomes 1-2, yet the list 7 8 keeps its two numbers
    // apart. Falling numbers are not a run.
    const std::pair<std::vector<int>, std::string> cases[] = {{{3, 4, 5, 8}, "3-5 8"}, {{1, 3}, "1 3"},
                                                              {{1, 2, 5}, "1-2 5"},    {{7, 8}, "7 8"},
                                                              {{3, 2, 1}, "3 2 1"},    {{}, ""}};
    for (const auto& [list, text] : cases)
        EXPECT_EQ(gopt_format_var_list(list), text);
}

TEST(Gridlines, TheyCrossTheValueAxisWhicheverWayTheGraphIsTurned) {
    using enum OrientationChoice;
    // The same word turns the two kinds of graph opposite ways: a vertical histogram and a
    // horizontal line plot both get lines from the left Y axis. A pie has no axis to cross, hence
    // no value.
    const struct {
        GraphNumber graph;
        OrientationChoice orientation;
        std::optional<GridMode> expected;
    } cases[] = {
        {G::Histogram, Vertical, GridMode::LeftY},  {G::Histogram, Horizontal, GridMode::X},
        {G::LinePlot, Horizontal, GridMode::LeftY}, {G::LinePlot, Vertical, GridMode::X},
        {G::AreaChart, Vertical, GridMode::LeftY},  {G::BarChart, Horizontal, GridMode::X},
        {G::Scatterplot, Vertical, GridMode::Both}, {G::PieCount, Vertical, std::nullopt},
    };
    for (const auto& c : cases) {
        OptionValues options;
        options.orientation = c.orientation;
        const GraphEntry& entry = *find_graph(c.graph);
        EXPECT_EQ(default_gridlines({entry, options, entry.options}), c.expected) << entry.name;
    }
}

} // namespace
} // namespace nuv::grafmenu
