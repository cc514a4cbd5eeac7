#include "grafwin/render/matrix/matrix_graph.hpp"

#include "common/text/strings.hpp"
#include "grafwin/render/device/scoped.hpp"
#include "grafwin/render/matrix/cells.hpp"
#include "grafwin/render/multivariate/captions.hpp"
#include "platform/machine/sound.hpp"

namespace nuv::grafwin {
namespace {

void settle_rows_and_columns(GraphMv& graph) {
    const u8 count = static_cast<u8>(graph.variables().size());
    if (!is_rectangular(graph.matrix_type)) {
        for (u8* side : {&graph.rows, &graph.columns})
            if (*side == 0 || *side > count)
                *side = count;
        return;
    }
    if (graph.rows > count)
        graph.rows = count - 1;
    graph.columns = std::min<u8>(graph.columns, count - graph.rows);
    if (graph.rows == 0 || graph.columns == 0) {
        graph.rows = count / 2;
        graph.columns = count - graph.rows;
    }
}

/// Rows count from the top. A rectangular matrix names its variables in an extra row 0 and column 0.
class MatrixGraph {
public:
    MatrixGraph(const GraphContext& graph, Rect area)
        : context_(graph), device_(graph.canvas.device), graph_(graph.record.gmv), variables_(coded_variables(graph_)),
          rectangular_(is_rectangular(graph_.matrix_type)), half_(graph_.half_matrix && !rectangular_),
          rows_(graph_.rows + (rectangular_ ? 1 : 0)), columns_(graph_.columns + (rectangular_ ? 1 : 0)),
          half_line_(device_.line_width(graph_.frame.width) / 2), frame_(inset(area, half_line_)) {}

    void draw() {
        gmv_matrix_grid();
        set_name_style();
        gmv_matrix_cells();
        if (rectangular_)
            in_cell(0, 0, [&](const MatrixCell& cell) { gmv_matrix_centred_text(cell, case_count_text()); });
        if (fit_failed_)
            machine::beep();
    }

private:
    int edge_x(int column) const { return frame_.x1 + width_of(frame_) * column / columns_; }
    int edge_y(int row) const { return frame_.y2 - height_of(frame_) * row / rows_; }

    Rect cell_box(int row, int column) const {
        return inset({edge_x(column), edge_y(row + 1), edge_x(column + 1), edge_y(row)}, half_line_);
    }

    std::optional<int> row_of(const CodedVariable& variable) const {
        const int position = variable.record.position;
        if (position < 1 || position > graph_.rows)
            return std::nullopt;
        return rectangular_ ? position : position - 1;
    }

    /// The positions of a rectangular matrix's columns go on from those of its rows.
    std::optional<int> column_of(const CodedVariable& variable) const {
        const int position = variable.record.position - (rectangular_ ? graph_.rows : 0);
        if (position < 1 || position > graph_.columns)
            return std::nullopt;
        return rectangular_ ? position : position - 1;
    }

    std::string case_count_text() const { return formatted(" N = %d", graph_.case_count.get()); }

    /// Half a matrix is the staircase of the diagonal and the cells below it.
    void gmv_matrix_grid() const {
        device_.set_line_style(solid_line({graph_.frame.colour, graph_.frame.width}));
        for (int column = 0; column <= columns_; ++column)
            if (const int top_row = half_ ? std::max(column - 1, 0) : 0; top_row < rows_)
                device_.line({edge_x(column), frame_.y1}, {edge_x(column), edge_y(top_row)});
        for (int row = 0; row <= rows_; ++row)
            device_.line({frame_.x1, edge_y(row)},
                         {edge_x(half_ ? std::min(row + 1, columns_) : columns_), edge_y(row)});
    }

    void set_name_style() const {
        std::vector<std::string> names;
        for (const CodedVariable& variable : variables_)
            if (variable.shown())
                names.push_back(variable.name());
        if (rectangular_)
            names.push_back(case_count_text());
        const Rect cell = inset(cell_box(0, 0), device_.pixel());
        set_style_to_fit(context_.canvas.text, graph_.name_style, names,
                         {width_of(cell), height_of(cell) / (graph_.histograms_on ? 3 : 1)});
    }

    void gmv_matrix_cells() {
        for (const CodedVariable& variable : variables_) {
            const auto row = row_of(variable);
            const auto column = column_of(variable);
            if (column)
                draw_column(*column, variable);
            if (rectangular_ ? row || column : row && column)
                in_cell(row.value_or(0), column.value_or(0),
                        [&](const MatrixCell& cell) { gmv_matrix_variable_cell(cell, variable); });
        }
    }

    void draw_column(int column, const CodedVariable& x) {
        for (const CodedVariable& y : variables_) {
            const auto row = row_of(y);
            if (!row || !(rectangular_ || *row > column || (*row < column && !half_)))
                continue;
            in_cell(*row, column, [&](const MatrixCell& cell) {
                const std::vector<CodePair> pairs = code_pairs(x, y);
                gmv_matrix_pair_cell(cell, pairs);
                fit_failed_ |= gmv_cell_fit(cell, pairs) != ErrorNumber::None;
            });
        }
    }

    template <class Draw>
    void in_cell(int row, int column, Draw draw_contents) const {
        const Rect box = cell_box(row, column);
        if (const Rect inside = inset(box, device_.pixel()); !is_empty(inside)) {
            const ScopedClip clip(device_, inside);
            draw_contents(MatrixCell{context_.canvas, context_.record, box});
        }
        context_.canvas.check_user_break();
    }

    const GraphContext& context_;
    Device& device_;
    const GraphMv& graph_;
    const std::vector<CodedVariable> variables_;
    const bool rectangular_, half_;
    const int rows_, columns_;
    const int half_line_;
    const Rect frame_;
    bool fit_failed_ = false;
};

} // namespace

void gmv_draw_matrix(const GraphContext& graph, Rect area) {
    if (graph.record.gmv.variables().empty())
        return;
    settle_rows_and_columns(graph.record.gmv);
    MatrixGraph(graph, area).draw();
}

} // namespace nuv::grafwin
