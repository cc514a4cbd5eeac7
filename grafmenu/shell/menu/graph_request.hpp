#pragma once

#include "grafmenu/shell/menu/catalogue.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace nuv::grafmenu {

/// What a variable, or a list of them, is to a graph. A range chart takes X, Y and Z as its minimum, maximum and
/// value, and a mixed chart XList and YList as its areas and lines.
enum class Role { FirstCategory, SecondCategory, X, Y, Z, XList, YList, LeftList, RightList, ZList, Batch };

/// The variable numbers, from 1, that each role holds: none while it is unassigned, one for a single variable.
class RoleAssignment {
public:
    std::vector<int>& operator[](Role role) { return variables_.at(static_cast<std::size_t>(role)); }
    const std::vector<int>& operator[](Role role) const { return variables_.at(static_cast<std::size_t>(role)); }

    int count(Role role) const { return static_cast<int>((*this)[role].size()); }

private:
    std::array<std::vector<int>, static_cast<std::size_t>(Role::Batch) + 1> variables_;
};

/// A request for one preparation: everything that the user chose for the graph.
struct GraphRequest {
    /// The graph, with its number, type and subtype.
    const GraphEntry& entry;
    /// The user's own values: what a preparation changes here shows on the next OPTIONS screen.
    OptionValues& options;
    OptionMask offered_options{};

    /// Only the roles of this graph hold variables.
    RoleAssignment roles{};
    /// The variable number of each slot: the variables of all roles in role order, so category variables come first.
    std::vector<int> variables{};
    /// How many of `variables` are category variables, 0 to 2; slot i is categorised by `category_option(i)`.
    int group_count = 0;

    /// The cases to read, counted from 1.
    std::int32_t first_case = 1;
    std::int32_t last_case = 0;
    /// The case selection is that of "Select points": it marks the cases it selects, and skips none.
    bool mark_selected_cases = false;

    int font_number = 0;
    /// The two header texts, each while its switch is on.
    std::optional<std::string> job_header{};
    std::optional<std::string> graph_header{};

    GraphNumber graph() const { return entry.graph; }
    GraphType type() const { return entry.type; }
    int subtype() const { return entry.subtype; }
    bool offered(Option option) const { return offered_options.has(option); }

    /// The categories of category slot 0 or 1.
    CategoryOption& category_option(int slot) const {
        return slot == 0 ? options.first_categories : options.second_categories;
    }

    /// The variables that are plotted rather than grouped by.
    int plain_count() const { return static_cast<int>(variables.size()) - group_count; }
};

} // namespace nuv::grafmenu
