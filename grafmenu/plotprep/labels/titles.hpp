#pragma once

#include "grafmenu/plotprep/builders/builder.hpp"
#include "grafmenu/plotprep/preparation.hpp"

namespace nuv::grafmenu {

/// The titles that say that a graph does not show every case.
inline constexpr std::string_view condensed_title = "Condensed Data Plot";
inline constexpr std::string_view truncated_title = "Truncated Data Plot";

/// Fills the title lines above a graph of any family, from the top.
class TopTitles {
public:
    TopTitles(const Preparation& prep, Builder& graph);

    /// Adds a line. When none is free, the text joins one that has room for it.
    void add(std::string_view text);

    /// Adds the user's two headers and the case selection, as far as they are in force.
    void add_standard();

    /// Keeps lines, as far as there are any, for the graph window to write the formulas of so many fits into.
    void add_fit_markers(int count);

    /// Adds the name of a fit, if it is not Off.
    void fit_name(FitType type);

    /// How many lines are still empty.
    int free_lines() const { return line_count_ - static_cast<int>(lines_.size()); }

private:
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
