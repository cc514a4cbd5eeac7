#include "grafwin/render/icons/icon_graph.hpp"

#include "common/graph/cases.hpp"
#include "common/math/grid_size.hpp"
#include "grafwin/render/icons/face.hpp"
#include "grafwin/render/icons/icon.hpp"
#include "grafwin/render/icons/icon_legend.hpp"
#include "grafwin/render/multivariate/captions.hpp"

#include <cmath>

namespace nuv::grafwin {
namespace {

std::vector<u8> valid_codes(const CodedVariable& variable) {
    std::vector<u8> codes(variable.codes.begin(), variable.codes.end());
    std::erase(codes, MvVariable::missing_code);
    return codes;
}

/// From the smallest code to the largest.
void gmv_code_range(std::span<const u8> codes, MvVariable& variable) {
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
    const double spread = 2 * std::sqrt(count * squares - sum * sum);
    variable.scale_low = static_cast<float>((sum - spread) / count);
    variable.scale_high = static_cast<float>((sum + spread) / count);
}

IconValue value_of(const CodedVariable& variable, int index) {
    const int code = variable.codes[index];
    const double low = variable.record.scale_low;
    const double high = variable.record.scale_high;
    return {.code = code, .share = high > low ? std::clamp((code - low) / (high - low), 0.0, 1.0) : 0.5};
}

void gmv_icon_grid(GraphMv& graph) {
    if (graph.rows != 0 && graph.columns != 0)
        return;
    const GridSize grid = near_square_grid(graph.case_count);
    graph.rows = static_cast<u8>(std::min(grid.rows, UINT8_MAX));
    graph.columns = static_cast<u8>(std::min(grid.columns, UINT8_MAX));
}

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

class IconGraph {
public:
    explicit IconGraph(const GraphContext& graph)
        : canvas_(graph.canvas), graph_(graph.record.gmv), variables_(coded_variables(graph_)),
          faces_(graph_.icon_type == IconType::ChernoffFaces) {
        for (const CodedVariable& variable : variables_) {
            if (const std::vector<u8> codes = valid_codes(variable); !codes.empty())
                (graph_.icon_type == IconType::SunRays ? gmv_code_spread : gmv_code_range)(codes, variable.record);
            if (variable.shown())
                shown_.push_back(&variable);
        }
        std::ranges::stable_sort(shown_, {}, [](const CodedVariable* variable) { return variable->record.position; });
        gmv_icon_grid(graph_);
    }

    void draw(Rect area) const {
        if (graph_.legend_on)
            area = draw_icon_legend(canvas_.text, legend(), graph_.legend_style, area);
        const Size cell{width_of(area) / graph_.columns, height_of(area) / graph_.rows};
        const std::vector<std::string> captions = fitted_captions(cell);
        for (int index = 0; index < std::ssize(captions); ++index) {
            const int left = area.x1 + index % graph_.columns * cell.width;
            const int top = area.y2 - index / graph_.columns * cell.height;
            draw_cell(index, captions[index], {left, top - cell.height, left + cell.width, top});
            canvas_.check_user_break();
        }
    }

private:
    IconLegend legend() const {
        return faces_ ? face_legend(deref(graph_.features), variables_) : position_legend(graph_.icon_type, shown_);
    }

    /// The caption of each case that has a cell, and their text style. Tight cells make do with bare case numbers.
    std::vector<std::string> fitted_captions(Size cell) const {
        std::vector<std::string> captions;
        for (int index = 0; index < std::min<int>(graph_.case_count, graph_.rows * graph_.columns); ++index) {
            const std::string label = case_label_text(graph_, index);
            captions.push_back(label.empty() ? numbered_case_caption(index + 1) : label);
        }
        const Size room{cell.width * 19 / 20, cell.height / 3};
        if (!set_style_to_fit(canvas_.text, graph_.name_style, captions, room))
            for (std::string& caption : captions)
                caption = cut_to_width(canvas_.text, without_case_prefix(caption), room.width);
        canvas_.text.set_alignment(HAlign::Centre, VAlign::Bottom);
        return captions;
    }

    static std::string without_case_prefix(const std::string& caption) {
        return caption.starts_with(case_caption_prefix) ? caption.substr(case_caption_prefix.size()) : caption;
    }

    void draw_cell(int index, std::string_view caption, Rect cell) const {
        const Size margin{width_of(cell) / 20, height_of(cell) / 20};
        if (index < max_case_labels && graph_.framed_icons[index]) {
            canvas_.device.set_line_style(thin_line(1));
            canvas_.device.rect_outline(inset(cell, Size{margin.width / 2, margin.height / 2}));
        }
        Rect box = inset(cell, margin);
        if (canvas_.text.height() < height_of(box) / 2) {
            canvas_.text.draw({centre_of(box).x, box.y1}, caption);
            box.y1 += canvas_.text.height() + margin.height;
        }
        if (std::ranges::all_of(shown_, [&](const CodedVariable* variable) { return variable->has_value(index); }))
            draw_icon(index, box);
    }

    void draw_icon(int index, Rect box) const {
        if (faces_) {
            gmv_icon_face(canvas_.device, graph_.styles, box,
                          face_feature_values(deref(graph_.features), variables_, index));
            return;
        }
        std::vector<IconValue> values;
        for (const CodedVariable* variable : shown_)
            values.push_back(value_of(*variable, index));
        canvas_.device.set_line_style(graph_.styles.line.style);
        canvas_.device.set_fill(graph_.styles.area.style);
        if (!values.empty())
            gmv_icon_dispatch(graph_.icon_type, {canvas_, graph_.styles, box, values});
    }

    Canvas& canvas_;
    GraphMv& graph_;
    const std::vector<CodedVariable> variables_;
    const bool faces_;
    std::vector<const CodedVariable*> shown_; ///< in the order of their positions
};

} // namespace

void gmv_draw_icons(const GraphContext& graph, Rect area) {
    IconGraph(graph).draw(area);
}

} // namespace nuv::grafwin
