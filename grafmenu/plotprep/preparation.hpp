#pragma once

#include "grafmenu/plotprep/cases/slot.hpp"
#include "grafmenu/plotprep/statistics/sampler.hpp"
#include "grafmenu/shell/console.hpp"
#include "grafmenu/shell/data/data_set.hpp"
#include "grafmenu/shell/menu/graph_request.hpp"

namespace nuv::grafmenu {

/// Thrown to give a graph up: the user broke it off, or has been told what is wrong. The dispatcher catches it.
struct PreparationAbandoned {};

/// What the routines that prepare one graph work from, and what they learn of its variables.
struct Preparation {
    /// The data set must have a file loaded. The category variables get their rules from the request.
    Preparation(Console& console, const DataSet& data, const GraphRequest& request, Sampler& sampler);

    Console& console;
    const DataSet& data;
    const GraphRequest& request;
    Sampler& sampler;

    /// The values of the options that the graph offers. Any other is OFF, not set or at its first choice, except that
    /// the data points are ON.
    const OptionValues options;

    /// The graph's variables: first `group_count` category variables, then those that are plotted.
    std::vector<Slot> slots;
    int group_count;

    const DataFile& file() const { return *data.file; }
    GraphNumber graph() const { return request.graph(); }

    std::span<Slot> groups() { return std::span(slots).first(group_count); }
    std::span<const Slot> groups() const { return std::span(slots).first(group_count); }
    std::span<Slot> plotted() { return std::span(slots).subspan(group_count); }
    std::span<const Slot> plotted() const { return std::span(slots).subspan(group_count); }
};

/// Tells the user that there are no cases, and abandons the graph.
[[noreturn]] void abandon_for_no_cases(const Preparation& prep);

/// Abandons the graph, with a message, unless a pass found cases and enough plotted variables have values.
/// The range of a plotted variable without values becomes 0..0.
void plotvars_check_cases(Preparation& prep, bool found_cases);

/// The ranges on the two sides of a graph. A graph that is not double-Y has only a left side.
struct SideRanges {
    ValueRange left;
    ValueRange right;
};

/// How many of the graph's Y variables, the last ones, are scaled on the right axis.
int right_y_count(const Preparation& prep);

/// Merges the ranges of the graph's Y variables, side by side.
SideRanges gopt_merge_var_ranges(const Preparation& prep, std::span<const Slot> y_slots);

} // namespace nuv::grafmenu
