#include "grafwin/render/flat/panels/panels.hpp"

#include "common/graph/plots.hpp"
#include "common/graph/point_list.hpp"
#include "common/math/grid_size.hpp"
#include "grafwin/render/flat/panels/captions.hpp"
#include "grafwin/render/flat/panels/panel_cases.hpp"
#include "grafwin/render/flat/plots/plots.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::grafwin {
namespace {

GeneralRecord2D without_axes(GeneralRecord2D general) {
    for (AxisStyle& axis : general.axes) {
        axis.line_on = false;
        axis.values_mode = ValuesMode::Off;
        axis.major_kind = axis.minor_kind = TickKind::Off;
    }
    general.grid_mode = GridMode::None;
    return general;
}

bool has_values(const GeneralRecord2D& general, AxisId axis) {
    return general.axes[axis].values_mode != ValuesMode::Off;
}

void values_off(GeneralRecord2D& general, AxisId axis) {
    general.axes[axis].values_mode = ValuesMode::Off;
}

/// Texts, markers and gaps shrink as the grid grows.
ViewScale panel_scale(GridSize size) {
    const double factor = 1 / (0.1 * std::max(size.rows, size.columns) + 1);
    return {factor, factor};
}

/// The room beside and between the panels, in device units.
struct PanelRooms {
    int x_overhang = 0;      ///< for the first and last value under a panel
    int bottom_labels = 0;   ///< under a panel whose own values stand there
    int top_labels = 0;      ///< likewise above it
    int left = 0, right = 0; ///< for the values of the vertical axes
    int half_label = 0;      ///< above a panel, for half the topmost value
    int left_overhang = 0, right_overhang = 0;
    int left_extra = 0, right_extra = 0; ///< for the values under the lowest row, with common scales
};

/// Where the two lines under a column of panels stand: the category, and below it the x variable's title.
struct ColumnCaptions {
    int caption_y = 0, title_y = 0;
};

/// The grid of a categorized graph: a row of panels for each category of the y variable and a column for each one of
/// the x variable, or with one variable a grid near a square, filled row by row.
class PanelGrid {
public:
    PanelGrid(const GraphContext& graph, Rect area);

    void draw();

private:
    const TitleItem* title_item(int place) const { return try_deref(graph_.record.title_items[place]); }
    bool independent() const { return head_.categ_scale == PanelScales::Independent; }
    int category_count(const PieRecord* categories) const {
        return categories != nullptr ? std::max<int>(categories->entry_count, 1) : 1;
    }

    void categ_left_zone();
    void label_rooms();
    int categ_y_label_room(AxisId axis, int& width) const;
    ColumnCaptions categ_bottom_zone(int& y) const;
    void lower_values_strip();
    PanelOrder order() const;
    void draw_panel(int index, PanelPlace place);
    Rect panel_plot_rect(PanelPlace place) const;
    GeneralRecord2D panel_axes_for_layout() const;
    void scale_panel(GeneralRecord2D& general);
    void categ_draw_row_caption(Rect plot, int row) const;
    void categ_draw_column_caption(Rect plot, ColumnCaptions at, int index) const;

    const GraphContext& graph_;
    Canvas& canvas_;
    const Graph2D& head_;
    const bool by_two_;
    const bool pie_only_;
    const GeneralRecord2D own_; ///< The graph's own axes, without those that a graph of pies has not.
    const PieRecord* x_categories_;
    const PieRecord* y_categories_;
    const std::vector<PointXY> codes_;
    Rect area_;
    int row_caption_x_ = 0, title_x_ = 0;
    PanelRooms rooms_;
    GridSize size_{1, 1};
    std::optional<ScopedViewScale> scale_;
    ColumnCaptions bottom_captions_;
    Size cell_{};
    CaseRun cases_{};
    GeneralRecord2D previous_; ///< The scales of the panel before, which an empty panel keeps on its right.
};

PanelGrid::PanelGrid(const GraphContext& graph, Rect area)
    : graph_(graph), canvas_(graph.canvas), head_(graph.record.g2d),
      by_two_(head_.mode == Graph2DMode::CategorizedByTwo), pie_only_(is_pie_only(head_)),
      own_(pie_only_ ? without_axes(deref(head_.general_record)) : deref(head_.general_record)),
      x_categories_(try_deref(deref(head_.plot_records[0]).x_categories)),
      y_categories_(by_two_ ? try_deref(deref(head_.plot_records[0]).y_categories) : nullptr),
      codes_(PointList::open_second(deref(head_.plot_records[0])).read_all()), area_(area), previous_(own_) {
    categ_left_zone();
    if (independent())
        label_rooms();
    size_ = by_two_ ? GridSize{category_count(y_categories_), category_count(x_categories_)}
                    : near_square_grid(category_count(x_categories_));
    scale_.emplace(canvas_, panel_scale(size_));

    rooms_.half_label =
        std::max(categ_y_label_room(AxisId::RightY, rooms_.right), categ_y_label_room(AxisId::LeftY, rooms_.left));
    if (!independent()) {
        // The values of the first column stand in a strip of their own.
        area_.x1 += rooms_.left;
        rooms_.left = rooms_.right = 0;
    } else {
        rooms_.left_overhang = rooms_.left == 0 ? rooms_.x_overhang : 0;
        rooms_.right_overhang = rooms_.right == 0 ? rooms_.x_overhang : 0;
    }
    if (by_two_) {
        bottom_captions_ = categ_bottom_zone(area_.y1);
        if (!independent())
            lower_values_strip();
    }
    const int gap = canvas_.lengths().gap_m8;
    cell_ = {(width_of(area_) - (size_.columns - 1) * gap) / size_.columns,
             (height_of(area_) - (size_.rows - 1) * gap) / size_.rows};
}

/// The row captions and the y variable's title stand at the left, upright, at the graph's own scale.
void PanelGrid::categ_left_zone() {
    row_caption_x_ = title_x_ = area_.x1;
    if (by_two_ && y_categories_ != nullptr) {
        canvas_.text.set_style(y_categories_->caption_style, Heading::Up);
        const int height = canvas_.text.height();
        row_caption_x_ = area_.x1 + height / 2;
        title_x_ = area_.x1 + height + canvas_.lengths().gap_y4;
    }
    const TitleItem* items[] = {title_item(title::y_category)};
    area_.x1 = title_item_stack(canvas_, false, items, {title_x_, 0}, 1, true);
}

/// With scales of their own, panels keep room for the values of their horizontal axes around them.
void PanelGrid::label_rooms() {
    TextLayer& text = canvas_.text;
    text.set_style(value_style_of(own_));
    const int overhang = float_to_device(2.5 * text.width("0") + canvas_.lengths().gap_x4 / 2);
    const int label_room = float_to_device(1.5 * text.height() + canvas_.lengths().gap_y4 / 2);
    if (has_values(own_, AxisId::LowerX)) {
        rooms_.x_overhang = overhang;
        rooms_.bottom_labels = label_room;
    }
    if (has_values(own_, AxisId::TopX)) {
        rooms_.x_overhang = overhang;
        rooms_.top_labels = label_room;
    }
}

/// The width of the values of a vertical axis, at least that of four figures, and half a line for the topmost.
int PanelGrid::categ_y_label_room(AxisId axis, int& width) const {
    if (!has_values(own_, axis))
        return 0;
    TextLayer& text = canvas_.text;
    text.set_style(value_style_of(own_));
    int widest = text.width("0000");
    for (const ValueLabel& label : labels_of(own_, axis))
        widest = std::max(widest, text.width(label.text));
    width = widest + text.width("0") + canvas_.lengths().gap_x4 / 2;
    return text.height() / 2;
}

/// Reserves the two lines under a panel, or under the grid, from `y` upwards, and moves `y` above them.
ColumnCaptions PanelGrid::categ_bottom_zone(int& y) const {
    TextLayer& text = canvas_.text;
    int height = 0;
    if (x_categories_ != nullptr) {
        text.set_style(x_categories_->caption_style);
        height = text.height();
    }
    const ColumnCaptions at{.caption_y = y + height / 2, .title_y = y + height + canvas_.lengths().gap_y4};
    const TitleItem* items[] = {title_item(title::x_category)};
    y = title_item_stack(canvas_, false, items, {0, at.title_y}, 1, false);
    return at;
}

/// With common scales the lowest row's values stand in a strip under the whole grid.
void PanelGrid::lower_values_strip() {
    GeneralRecord2D lower_only = without_axes(own_);
    lower_only.axes[AxisId::LowerX].values_mode = own_.axes[AxisId::LowerX].values_mode;
    const Rect plot = layout_plot_area(canvas_, lower_only, area_).plot;
    rooms_.left_extra = plot.x1 - area_.x1;
    rooms_.right_extra = area_.x2 - plot.x2;
    area_.y1 = plot.y1;
}

/// The grid turns with the graph: where the category axis runs upwards, the first variable's categories run down it.
PanelOrder PanelGrid::order() const {
    if (!by_two_)
        return PanelOrder::RowByRow;
    return graph_.record.horizontal ? PanelOrder::AcrossRows : PanelOrder::DownColumns;
}

void PanelGrid::draw() {
    const int count = by_two_ ? size_.rows * size_.columns : category_count(x_categories_);
    const std::vector<PanelPlace> places = categ_panel_places(size_, count, order());
    for (int index = 0; index < count; ++index) {
        draw_panel(index, places[index]);
        canvas_.check_user_break();
    }
}

/// The plot area of a panel within its cell, inside the rooms for captions and values.
Rect PanelGrid::panel_plot_rect(PanelPlace place) const {
    const int gap = canvas_.lengths().gap_m8;
    const int left = area_.x1 + place.column * (gap + cell_.width);
    const int top = area_.y2 - place.row * (gap + cell_.height);
    return {left + rooms_.left_overhang + rooms_.left_extra + rooms_.left, top - cell_.height + rooms_.bottom_labels,
            left + cell_.width - rooms_.right - rooms_.right_overhang - rooms_.right_extra,
            top - rooms_.half_label - rooms_.top_labels};
}

/// The axes that the layout of a panel reserves room for: the graph's, without the values that the grid writes at its
/// edges or that each panel's own scales would bring.
GeneralRecord2D PanelGrid::panel_axes_for_layout() const {
    GeneralRecord2D general = own_;
    values_off(general, AxisId::LeftY);
    if (by_two_)
        values_off(general, AxisId::LowerX);
    if (independent())
        for (const AxisId axis : all_axes_2d)
            values_off(general, axis);
    return general;
}

/// With independent scales, a panel takes the scales of its own cases.
void PanelGrid::scale_panel(GeneralRecord2D& general) {
    if (!independent())
        return;
    if (cases_.count == 0) {
        // An empty panel shows the graph's own scales, but keeps those of the panel before on its right.
        general.scales = own_.scales;
        general.scales[AxisId::RightY] = previous_.scales[AxisId::RightY];
    } else {
        scale_to_cases(general, head_, cases_);
    }
    previous_ = general;
    if (!pie_only_)
        general.axes = own_.axes;
}

void PanelGrid::draw_panel(int index, PanelPlace place) {
    const auto [row, column, categories] = place;
    const bool last_row = row == size_.rows - 1;
    Rect plot = panel_plot_rect(place);
    ColumnCaptions captions = bottom_captions_;
    if (!by_two_) {
        plot.y1 += last_row ? 0 : canvas_.lengths().gap_m8;
        captions = categ_bottom_zone(plot.y1);
        captions.caption_y -= rooms_.bottom_labels;
        captions.title_y -= rooms_.bottom_labels;
    }

    GeneralRecord2D general = panel_axes_for_layout();
    FrameLayout layout = layout_plot_area(canvas_, general, plot);
    // The first column writes the values of the left axis, and the last row those of the lower one.
    if (column == 0) {
        categ_draw_row_caption(layout.plot, row);
        if (!independent() && !pie_only_)
            general.axes[AxisId::LeftY] = own_.axes[AxisId::LeftY];
    }
    if (by_two_ && !independent() && !pie_only_ && last_row)
        general.axes[AxisId::LowerX] = own_.axes[AxisId::LowerX];

    cases_ = categ_next_panel(codes_, cases_.first + cases_.count, categories);
    scale_panel(general);

    // Values that the layout left out take the rows that their count gives them.
    layout.lower = rows_for(labels_of(general, AxisId::LowerX).size());
    layout.top = rows_for(labels_of(general, AxisId::TopX).size());
    const FrameState2D frame(canvas_, general, layout);
    if (column == 0)
        graph_.drawn.scaling = frame.scaling();
    frame.draw_plot_frame([&] { g2d_draw_plots({.graph = graph_, .frame = frame, .cases = cases_}); });

    if (!by_two_)
        categ_draw_column_caption(layout.plot, captions, index);
    else if (last_row)
        categ_draw_column_caption(layout.plot, captions, column);
}

void PanelGrid::categ_draw_row_caption(Rect plot, int row) const {
    TextLayer& text = canvas_.text;
    const int middle = centre_of(plot).y;
    text.set_alignment(HAlign::Centre, VAlign::Half);
    if (by_two_ && y_categories_ != nullptr) {
        text.set_style(y_categories_->caption_style, Heading::Up);
        text.draw({row_caption_x_, middle}, categ_caption(*y_categories_, head_.categ_form_y, row));
    }
    const TitleItem* items[] = {title_item(title::y_category)};
    title_item_stack(canvas_, true, items, {title_x_, middle}, 1, true);
}

void PanelGrid::categ_draw_column_caption(Rect plot, ColumnCaptions at, int index) const {
    TextLayer& text = canvas_.text;
    const int middle = centre_of(plot).x;
    text.set_alignment(HAlign::Centre, VAlign::Half);
    const TitleItem* items[] = {title_item(title::x_category)};
    title_item_stack(canvas_, true, items, {middle, at.title_y}, 1, false);
    if (x_categories_ != nullptr) {
        text.set_style(x_categories_->caption_style);
        text.draw({middle, at.caption_y}, categ_caption(*x_categories_, head_.categ_form_x, index));
    }
}

} // namespace

void g2d_draw_categorized(const GraphContext& graph, Rect area) {
    PanelGrid(graph, area).draw();
}

} // namespace nuv::grafwin
