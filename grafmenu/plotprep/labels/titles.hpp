#pragma once

#include "grafmenu/plotprep/builders/builder.hpp"
#include "grafmenu/plotprep/preparation.hpp"

namespace nuv::grafmenu {

/// Fills the title lines above a graph of any family, from the top.
class TopTitles {
public:
    TopTitles(const Preparation& prep, Builder& graph);

    /// Adds a line. When none is free, the text joins one that has room for it.
    void add(std::string_view text);

    /// Writes a line into the next free item without taking it, so that the next line added replaces it.
    void add_unclaimed(std::string_view text);

    /// Adds the standard lines of a 2D graph. The function plot reads no cases, so no selection leaves any out.
    void standard_2d() { add_standard(prep_.graph() != GraphNumber::FunctionPlot); }
    /// Adds the standard lines of a 3D graph. The 3D function plot reads no cases.
    void standard_3d() { add_standard(prep_.graph() != GraphNumber::FunctionPlot3D); }
    /// Adds the standard lines of an icon or matrix graph, which always reads cases.
    void standard_mv() { add_standard(true); }

    /// When the formulas are displayed, keeps a line for each of the 2D graph's fits with one; otherwise names `fit`,
    /// the graph's only fit, if it is not Off.
    void fit_marker_2d(int formulas, FitType fit);
    /// When the formulas are displayed, keeps a line for the fit of each of a 3D graph's views, but none of those that
    /// tell the categories of the views apart.
    void fit_marker_3d(int views);

    /// Adds the name of a fit, if it is not Off.
    void fit_name(FitType type);

    /// How many lines are still empty.
    int free_lines() const { return line_count_ - static_cast<int>(lines_.size()); }

private:
    /// Adds the user's two headers and, when the graph reads cases, the case selection, as far as they are in force.
    void add_standard(bool reads_cases);

    /// Keeps lines, as far as there are any, for the graph window to write the formulas of so many fits into.
    void add_fit_markers(int count);

    void set_line(std::size_t line, std::string_view text);
    void share_line(std::string_view text);

    const Preparation& prep_;
    Builder& graph_;
    int line_count_;
    std::vector<std::string> lines_;
};

/// The title items that name the variables along the axes of a 2D graph.
struct AxisTitleItems {
    int x;
    int y;
};

/// Those items for this graph: panels have theirs among the top titles.
AxisTitleItems axis_title_items(const Preparation& prep);

} // namespace nuv::grafmenu
