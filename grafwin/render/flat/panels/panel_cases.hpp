#pragma once

#include "grafwin/render/flat/plot_view.hpp"

/// Which cases each panel of a categorized graph shows, and the scales that suit them.
namespace nuv::grafwin {

/// The categories of a panel, counted from 0. With one category variable `y` is 0.
struct PanelCategories {
    /// As the `y` of a search for cases: the panel takes those of all rows.
    static constexpr int all_rows = 255;

    int x = 0, y = 0;
};

/// The cases of the next panel: those from `first` on, up to one whose code names a later panel.
CaseRun categ_next_panel(std::span<const PointXY> codes, int first, PanelCategories panel);

/// Gives each axis the tick step of the points of some cases alone; without any, of the range 0 to 100.
/// Ends the program with `ErrorNumber::LogNotPositive` when a logarithmic axis gets values that are not positive.
void scale_to_cases(GeneralRecord2D& general, const Graph2D& graph, CaseRun cases);

} // namespace nuv::grafwin
