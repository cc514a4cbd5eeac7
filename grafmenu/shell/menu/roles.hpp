#pragma once

#include "grafmenu/shell/menu/graph_request.hpp"

namespace nuv::grafmenu {

/// One line of the variable selection.
struct RoleLine {
    Role role;
    std::string_view text;     ///< Its first character is its hot key.
    std::string_view prompt{}; ///< What the entry of a list asks.
    bool optional = false;     ///< Esc in its entry turns it OFF.

    bool is_list() const { return role >= Role::XList; }
};

/// The lines of a graph, in role order. In a batch the batch list stands for the graph's last variable.
std::vector<RoleLine> role_lines(const GraphEntry& entry, bool batch);

/// The most variables that one list of the graph may hold.
int largest_list(const GraphEntry& entry);

/// Empties the roles that are not on the lines, and gives defaults to those that are and hold nothing.
void assign_default_roles(RoleAssignment& roles, std::span<const RoleLine> lines, int variable_count, int list_limit);

/// Puts the roles, all but the batch list, into the request and lines their variables up.
void gopt_collect_variables(GraphRequest& request, const RoleAssignment& roles);

/// How many plots the collected variables make: the category variables and a shared X, or X and Y, make none.
int plot_count(const GraphRequest& request);

/// Whether the collected variables are more than the graph can draw.
bool too_many_variables(const GraphRequest& request);

/// The role through which a batch passes its variables.
Role batch_target(const GraphEntry& entry);

/// A list in the form in which it is typed: "1-5 7 9-11".
std::string gopt_format_var_list(std::span<const int> variables);

} // namespace nuv::grafmenu
