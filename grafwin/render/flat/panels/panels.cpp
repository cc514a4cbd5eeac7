#include "grafwin/render/flat/panels/panels.hpp"

#include "common/graph/fatal_error.hpp"
#include "common/graph/plots.hpp"
#include "common/graph/point_list.hpp"
#include "common/math/grid_size.hpp"
#include "grafwin/render/flat/panels/captions.hpp"
#include "grafwin/render/flat/panels/panel_cases.hpp"
#include "grafwin/render/flat/plots/plots.hpp"

namespace nuv::grafwin {
namespace {

/// One panel: its place, counted from the top left, and what it shows.
struct Cell {
    int row, column;
    PanelCategories categories;
    CaseRun cases;
    GeneralRecord2D general;
    LabelRows lower = LabelRows::One, top = LabelRows::One;
};

GeneralRecord2D without_axes(GeneralRecord2D general) {
    for (AxisStyle& axis : general.axes) {
        axis.line_on = false;
        axis.values_mode = ValuesMode::Off;
        axis.major_kind = axis.minor_kind = TickKind::Off;
    }
    general.grid_mode = GridMode::None;
    return general;
}

GeneralRecord2D without_values(GeneralRecord2D general, AxisId axis) {
    general.axes[axis].values_mode = ValuesMode::Off;
    return general;
}

/// Texts, markers and gaps shrink as the grid grows.
ViewScale panel_scale(GridSize size) {
    const double factor = 1 / (0.1 * std::max(size.rows, size.columns) + 1);
    return {factor, factor};
}

/// The grid of a categorized graph. All its frames have one size, so that they can be compared.
class PanelGrid {
public:
    PanelGrid(const GraphContext& graph, Rect area);

    void draw() const;

private:
    void fill_cells();
    void make_room_for_values();
    Rect cell_rect(const Cell& cell) const;
    int column_gap_for(const GeneralRecord2D& general) const;
    void draw_frame(const Cell& cell, Rect plot) const;
    void draw_captions(const Cell& cell, Rect plot) const;

    /// With common scales the values of an axis stand only at the edge of the grid.
    bool shares_left_values() const { return head_.categ_scale != PanelScales::Independent; }
    bool shares_lower_values() const { return shares_left_values() && by_two_; }
    bool in_last_row(const Cell& cell) const { return cell.row == size_.rows - 1; }

    const GraphContext& graph_;
    const Graph2D& head_;
    const bool by_two_;
    const Captions left_, below_;
    const GridSize size_;
    const ScopedViewScale scale_;
    const Rect area_;
    Rect grid_; ///< The part of the area that the cells divide.
    int column_gap_ = 0;
    Margins margins_; ///< Between a cell and its plot rectangle.
    std::vector<Cell> cells_;
};

PanelGrid::PanelGrid(const GraphContext& graph, Rect area)
    : graph_(graph), head_(graph.record.g2d), by_two_(head_.mode == Graph2DMode::CategorizedByTwo),
      left_(graph, Captions::Side::Left), below_(graph, Captions::Side::Below),
      size_(by_two_ ? GridSize{left_.category_count(), below_.category_count()}
                    : near_square_grid(below_.category_count())),
      scale_(graph.canvas, panel_scale(size_)), area_(area),
      grid_(inset(area, Margins{.left = left_.room(), .bottom = by_two_ ? below_.room() : 0})) {
    fill_cells();
    column_gap_ = column_gap_for(cells_.front().general);
    make_room_for_values();
    if (!by_two_)
        margins_.bottom += below_.room();
}

/// The cases are stored panel by panel: along the rows for one variable, down the columns for two.
void PanelGrid::fill_cells() {
    const GeneralRecord2D& own = deref(head_.general_record);
    const GeneralRecord2D general = is_pie_only(head_) ? without_axes(own) : own;
    const std::vector<PointXY> codes = PointList::codes_of(deref(head_.plot_records[0])).read_all();
    CaseRun cases;
    for (int x = 0; x < below_.category_count(); ++x)
        for (int y = 0; y < left_.category_count(); ++y) {
            cases = categ_next_panel(codes, cases.first + cases.count, {x, by_two_ ? y : PanelCategories::all_rows});
            cells_.push_back({.row = by_two_ ? y : x / size_.columns,
                              .column = by_two_ ? x : x % size_.columns,
                              .categories = {x, y},
                              .cases = cases,
                              .general = general});
            if (head_.categ_scale == PanelScales::Independent)
                scale_to_cases(cells_.back().general, head_, cases);
        }
}

void PanelGrid::make_room_for_values() {
    Canvas& canvas = graph_.canvas;
    const GeneralRecord2D& common = cells_.front().general;
    if (shares_left_values()) {
        const Rect whole = axis_label_extent_y(canvas, common, AxisId::LeftY, grid_, grid_);
        grid_.x1 = whole.x1;
        margins_ = {.bottom = whole.y1 - grid_.y1, .top = grid_.y2 - whole.y2};
    }

    const Rect column{grid_.x1, grid_.y1, cell_rect(cells_.front()).x2, grid_.y2};
    const auto lay_out = [&](const GeneralRecord2D& general) {
        return layout_plot_area(canvas, shares_left_values() ? without_values(general, AxisId::LeftY) : general,
                                column);
    };
    const int lower_strip =
        shares_lower_values() ? lay_out(common).plot.y1 - lay_out(without_values(common, AxisId::LowerX)).plot.y1 : 0;
    for (Cell& cell : cells_) {
        const FrameLayout needed = lay_out(cell.general);
        cell.lower = needed.lower;
        cell.top = needed.top;
        margins_ = {.left = std::max(margins_.left, needed.plot.x1 - column.x1),
                    .bottom = std::max(margins_.bottom, needed.plot.y1 - column.y1 - lower_strip),
                    .right = std::max(margins_.right, column.x2 - needed.plot.x2),
                    .top = std::max(margins_.top, column.y2 - needed.plot.y2)};
    }
    grid_.y1 += lower_strip;
}

Rect PanelGrid::cell_rect(const Cell& cell) const {
    const int gap = graph_.canvas.lengths().gap_m8;
    const int width = (width_of(grid_) + column_gap_) / size_.columns;
    const int height = (height_of(grid_) + gap) / size_.rows;
    const int left = grid_.x1 + cell.column * width;
    const int top = grid_.y2 - cell.row * height;
    return {left, top - height + gap, left + width - column_gap_, top};
}

/// The last value under one panel and the first under the next stand at least as far apart as two under one.
int PanelGrid::column_gap_for(const GeneralRecord2D& general) const {
    Canvas& canvas = graph_.canvas;
    canvas.text.set_style(value_style_of(general));
    return canvas.lengths().gap_m8 + canvas.text.width(" ");
}

void PanelGrid::draw() const {
    for (const Cell& cell : cells_) {
        const Rect plot = inset(cell_rect(cell), margins_);
        if (is_empty(plot))
            fatal_error(ErrorNumber::FrameDraw);
        draw_frame(cell, plot);
        draw_captions(cell, plot);
        graph_.canvas.check_user_break();
    }
}

void PanelGrid::draw_frame(const Cell& cell, Rect plot) const {
    GeneralRecord2D general = cell.general;
    if (shares_left_values() && cell.column > 0)
        general = without_values(general, AxisId::LeftY);
    if (shares_lower_values() && !in_last_row(cell))
        general = without_values(general, AxisId::LowerX);

    const PlotFrame frame(graph_.canvas, general, {.plot = plot, .lower = cell.lower, .top = cell.top});
    if (cell.column == 0)
        graph_.drawn.scaling = frame.scaling();
    frame.draw_plot_frame([&] { g2d_draw_plots({.graph = graph_, .frame = frame, .cases = cell.cases}); });
}

void PanelGrid::draw_captions(const Cell& cell, Rect plot) const {
    const Rect box = cell_rect(cell);
    if (cell.column == 0)
        left_.draw({area_.x1, box.y1, box.x1, box.y2}, centre_of(plot), cell.categories.y);
    if (!by_two_ || in_last_row(cell))
        below_.draw({box.x1, by_two_ ? area_.y1 : box.y1, box.x2, plot.y1}, centre_of(plot), cell.categories.x);
}

} // namespace

void g2d_draw_categorized(const GraphContext& graph, Rect area) {
    PanelGrid(graph, area).draw();
}

} // namespace nuv::grafwin
