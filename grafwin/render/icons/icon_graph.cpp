/*
 * Lays out a grid of icons, one for each case, with captions, optional frames and a legend.
 * Building an IconGraph does the work that concerns all cases: it scales the variables, sorts them
 * into slots by position and settles the grid, writing scales and grid into the record. Drawing
 * then takes the legend's space off the area and walks through the cells, handing each case either
 * to the face code, with its features, or to one of the slot icons, with its values.
 */
#include "grafwin/render/icons/icon_graph.hpp"

#include "common/graph/cases.hpp"
#include "common/math/grid_size.hpp"
#include "grafwin/render/icons/face.hpp"
#include "grafwin/render/icons/icon.hpp"
#include "grafwin/render/icons/icon_legend.hpp"

#include <cmath>

namespace nuv::grafwin {
namespace {

// Missing codes are taken out first, as they would otherwise count as values and distort the
// scale.
std::vector<u8> valid_codes(const CodedVariable& variable) {
    std::vector<u8> codes(variable.codes.begin(), variable.codes.end());
    std::erase(codes, MvVariable::missing_code);
    return codes;
}

/// From the smallest code to the largest.
void gmv_code_range(std::span<const u8> codes, MvVariable& variable) {
    // The minimum and maximum of an empty range are undefined, so the caller leaves out variables
    // without valid codes.
    variable.scale_low = std::ranges::min(codes);
    variable.scale_high = std::ranges::max(codes);
}

/// Two standard deviations to either side of the mean. The sums are whole numbers, so a constant has no spread at all.
void gmv_code_spread(std::span<const u8> codes, MvVariable& variable) {
    const std::int64_t count = std::ssize(codes);
    std::int64_t sum = 0;
    std::int64_t squares = 0;
    for (const int code : codes) {
        sum += code;
        squares += code * code;
    }
    // The root is the count times the standard deviation, so dividing by the count comes last.
    // Codes 10 and 20 give 2 * 500 - 30 * 30 = 100 and a spread of 20; the scale runs from (30 -
    // 20) / 2 = 5 to (30 + 20) / 2 = 25, which is 15 plus or minus twice 5. Codes can lie outside
    // this scale, and share_of clamps them.
    const double spread = 2 * std::sqrt(count * squares - sum * sum);
    variable.scale_low = static_cast<float>((sum - spread) / count);
    variable.scale_high = static_cast<float>((sum + spread) / count);
}

void gmv_icon_grid(GraphMv& graph) {
    // One zero is enough to make both automatic: a record with 0 rows and 5 columns loses its 5.
    // Once filled in, the numbers stay in the record and are kept the next time.
    if (graph.rows != 0 && graph.columns != 0)
        return;
    const GridSize grid = near_square_grid(graph.case_count);
    // The record holds these in a byte each, so larger numbers are cut to 255 instead of wrapping
    // round.
    graph.rows = static_cast<u8>(std::min(grid.rows, UINT8_MAX));
    graph.columns = static_cast<u8>(std::min(grid.columns, UINT8_MAX));
}

// Faces have nothing to do here, since draw_icon deals with them before it gets this far.
void gmv_icon_dispatch(IconType type, const Icon& icon) {
    switch (type) {
    case IconType::Stars: return gmv_icon_star(icon);
    case IconType::SunRays: return gmv_icon_sun(icon);
    case IconType::Polygons: return gmv_icon_polygon(icon);
    case IconType::Pies: return gmv_icon_pie(icon);
    case IconType::Columns: return gmv_icon_columns(icon);
    case IconType::Lines: return gmv_icon_lines(icon);
    case IconType::Profiles: return gmv_icon_profile(icon);
    case IconType::ChernoffFaces: return;
    }
}

// slots_ points into variables_, so the vector must not change after construction, and a copy of
// the object would still point into the one it was made from.
class IconGraph {
public:
    explicit IconGraph(const GraphContext& graph)
        : canvas_(graph.canvas), graph_(graph.record.gmv), variables_(coded_variables(graph_)),
          faces_(graph_.icon_type == IconType::ChernoffFaces), slots_(variables_.size()) {
        // A variable with no valid code keeps the scale it had. Positions count from 1; one
        // outside the range gets no slot, and of two variables with the same position the later
        // wins. Positions 1, 3 and 3 fill the first and third slots and leave the second empty, so
        // shown_ is 2.
        for (const CodedVariable& variable : variables_) {
            if (const std::vector<u8> codes = valid_codes(variable); !codes.empty())
                (graph_.icon_type == IconType::SunRays ? gmv_code_spread : gmv_code_range)(codes, variable.record);
            if (variable.shown() && variable.record.position >= 1 && variable.record.position <= slots_.size())
                slots_[variable.record.position - 1] = &variable;
        }
        shown_ = static_cast<int>(std::ranges::count_if(slots_, [](const CodedVariable* slot) { return slot; }));
        gmv_icon_grid(graph_);
    }

    void draw(Rect area) const {
        if (graph_.legend_on)
            area = draw_icon_legend(canvas_.text, legend(), graph_.legend_style, area);
        // Set after the legend, which changes the text style and alignment, and before the label's
        // height is measured.
        canvas_.text.set_style(graph_.name_style);
        canvas_.text.set_alignment(HAlign::Centre, VAlign::Bottom);

        const Size cell{width_of(area) / graph_.columns, height_of(area) / graph_.rows};
        const Size margin{cell.width / 20, cell.height / 20};
        const int label_height = canvas_.text.height();
        // The heights add up to the cell. In one of 100 by 200 with a label height of 20, the
        // margin is 10 and the icon is 180 - 10 - 20 = 150 high: from the bottom come margin 10,
        // label 20, gap 10, icon 150 and margin 10.
        const Size icon{float_to_device(0.9 * cell.width),
                        float_to_device(0.9 * cell.height - margin.height - label_height)};
        int index = 0;
        // Either limit ends the walk: cells after the last case stay empty, and cases that the
        // grid has no cell for are not drawn.
        for (int row = 0; row < graph_.rows && index < graph_.case_count; ++row) {
            const int label_y = area.y1 + (graph_.rows - row - 1) * cell.height + margin.height;
            const int top = area.y2 - row * cell.height - margin.height;
            for (int column = 0; column < graph_.columns && index < graph_.case_count; ++column, ++index) {
                const int left = area.x1 + column * cell.width + margin.width;
                // Counted back from the area's right edge, so the last column ends one margin
                // before it whatever the division of the width has lost.
                const int right = area.x2 + (column - graph_.columns + 1) * cell.width - margin.width;
                if (index < max_case_labels && graph_.framed_icons[index]) {
                    canvas_.device.set_line_style(thin_line(1));
                    canvas_.device.rect_outline({left - margin.width / 2, label_y - margin.height / 2,
                                                 right + margin.width / 2, top + margin.height / 2});
                }
                // The caption and the frame come even for a case whose icon is left out, so the
                // cell can still be identified.
                canvas_.text.draw({left + icon.width / 2, label_y}, caption(index));
                // Slot icons divide by shown_, so it must not be 0; faces do without slots.
                if ((shown_ != 0 || faces_) && has_all_values(index))
                    draw_icon(index, {left, label_y + label_height + margin.height}, icon, right);
                canvas_.check_user_break();
            }
        }
    }

private:
    IconLegend legend() const {
        return faces_ ? face_legend(deref(graph_.features), variables_) : position_legend(graph_.icon_type, slots_);
    }

    std::string caption(int index) const {
        const std::string label = case_label_text(graph_, index);
        return label.empty() ? numbered_case_caption(index + 1) : label;
    }

    // One missing value in any shown variable suppresses the icon, even if the variable has no
    // slot or drives no feature. Hidden variables are passed over, so a face whose feature depends
    // on one can still meet a missing value and use the default.
    bool has_all_values(int index) const {
        return std::ranges::all_of(
            variables_, [&](const CodedVariable& variable) { return !variable.shown() || variable.has_value(index); });
    }

    void draw_icon(int index, Point corner, Size size, int right) const {
        canvas_.device.set_line_style(graph_.styles.line.style);
        if (faces_) {
            gmv_icon_face(canvas_.device, graph_.styles,
                          {corner.x, corner.y, corner.x + size.width, corner.y + size.height},
                          face_feature_values(deref(graph_.features), variables_, index));
            return;
        }
        // The icon only views these values, so they have to outlive the call that draws it.
        std::vector<std::optional<IconValue>> values(slots_.size());
        for (std::size_t slot = 0; slot < slots_.size(); ++slot)
            if (const CodedVariable* variable = slots_[slot])
                values[slot] =
                    IconValue{variable->codes[index], variable->record.scale_low, variable->record.scale_high};
        canvas_.device.set_fill(graph_.styles.area.style);
        gmv_icon_dispatch(graph_.icon_type, {canvas_, graph_.styles, corner, size, right, values, shown_});
    }

    Canvas& canvas_;
    GraphMv& graph_;
    const std::vector<CodedVariable> variables_;
    const bool faces_;
    std::vector<const CodedVariable*> slots_; ///< by position; null where no variable has it
    int shown_ = 0;
};

} // namespace

void gmv_draw_icons(const GraphContext& graph, Rect area) {
    IconGraph(graph).draw(area);
}

} // namespace nuv::grafwin
