#pragma once

#include "common/math/grid_size.hpp"
#include "grafwin/render/flat/plot_view.hpp"

#include <vector>

/// Which cases each panel of a categorized graph shows, and the scales that suit them.
namespace nuv::grafwin {

/// The categories of a panel, counted from 0: `x` of the first category variable, `y` of the second (0 without one).
struct PanelCategories {
    /// As the `y` of a search for cases: the panel takes those of all rows.
    static constexpr int all_rows = 255;

    int x = 0, y = 0;
};

/// How the panels of a grid follow each other. The cases come grouped by the first category variable, and within that
/// by the second.
enum class PanelOrder {
    RowByRow,    ///< one category variable, in a grid near a square
    DownColumns, ///< two, the first one's categories across the columns
    AcrossRows, ///< two, the first one's categories down the rows, as a graph whose category axis runs upwards has them
};

/// A panel: where it stands in the grid, and the categories whose cases it takes.
struct PanelPlace {
    int row = 0, column = 0;
    PanelCategories categories;
};

/// The first `count` panels of a grid, in the order of their cases.
std::vector<PanelPlace> categ_panel_places(GridSize size, int count, PanelOrder order);

/// The cases of the next panel: those from `first` on, up to one whose code names a later panel.
CaseRun categ_next_panel(std::span<const PointXY> codes, int first, PanelCategories panel);

/// Gives each axis the tick step of the points of some cases alone; without any, of the range 0 to 100.
/// Ends the program with `ErrorNumber::LogNotPositive` when a logarithmic axis gets values that are not positive.
void scale_to_cases(GeneralRecord2D& general, const Graph2D& graph, CaseRun cases);

} // namespace nuv::grafwin
