/*
 * Draws a matrix graph: gmv_draw_matrix corrects the row and column counts in the record before
 * MatrixGraph divides the area by them, and draw() then does the grid, the cells and, in a
 * rectangular matrix, the case count in the corner cell. A variable's stored position decides its
 * row and column. Cell contents go through in_cell, which clips the device and hands a MatrixCell
 * to the functions for names, pairs and fitted curves.
 */
#include "grafwin/render/matrix/matrix_graph.hpp"

#include "common/text/strings.hpp"
#include "grafwin/render/device/scoped.hpp"
#include "grafwin/render/matrix/cells.hpp"
#include "platform/machine/sound.hpp"

namespace nuv::grafwin {
namespace {

// In a square matrix a count of 0, or one above the number of variables, becomes that number. In a
// rectangular one rows and columns share the variables: of 5 variables, 7 rows become 4 and leave
// at most 1 column, while 5 rows leave none, so the split becomes 2 and 3.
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
          frame_width_(device_.line_width(graph_.frame.width)),
          area_(area), cell_size_{(width_of(area) - frame_width_) / columns_,
                                  (height_of(area) - frame_width_) / rows_} {}

    void draw() {
        gmv_matrix_grid();
        context_.canvas.text.set_style(graph_.name_style);
        gmv_matrix_cells();
        if (rectangular_)
            in_cell(0, 0, [&](const MatrixCell& cell) { gmv_matrix_centred_text(cell, case_count_text()); });
    }

private:
    /// The lines run in the middle of the frame's width, and the cells lie within them.
    Rect frame_rect() const { return inset(area_, frame_width_ / 2); }

    // Left and lower edges are measured from one side of the area, right and upper edges from the
    // other, so the remainder of the cell size division widens the boxes. An area 1003 wide with a
    // frame of 4 and 4 columns has a step of 249 and boxes 248 wide, the last ending 4 short of
    // the right edge.
    Rect cell_box(int row, int column) const {
        return {area_.x1 + frame_width_ + column * cell_size_.width,
                area_.y1 + (rows_ - row - 1) * cell_size_.height + frame_width_,
                area_.x2 + (column - columns_ + 1) * cell_size_.width - frame_width_,
                area_.y2 - row * cell_size_.height - frame_width_};
    }

    std::optional<int> row_of(const CodedVariable& variable) const {
        const int position = variable.record.position;
        // Positions count from 1, so 0 and anything past the last row have no row here.
        if (position < 1 || position > graph_.rows)
            return std::nullopt;
        return rectangular_ ? position : position - 1;
    }

    /// The positions of a rectangular matrix's columns go on from those of its rows.
    std::optional<int> column_of(const CodedVariable& variable) const {
        // With 2 rows, position 3 is column 1, and position 2 has no column.
        const int position = variable.record.position - (rectangular_ ? graph_.rows : 0);
        if (position < 1 || position > graph_.columns)
            return std::nullopt;
        return rectangular_ ? position : position - 1;
    }

    std::string case_count_text() const { return formatted(" N = %d", graph_.case_count.get()); }

    /// Half a matrix is the staircase of the diagonal and the cells below it.
    void gmv_matrix_grid() const {
        const Rect frame = frame_rect();
        const double column_width = static_cast<double>(width_of(frame)) / columns_;
        const double row_height = static_cast<double>(height_of(frame)) / rows_;
        const auto x_at = [&](int column) { return float_to_device(frame.x1 + column * column_width); };
        const auto y_at = [&](int row) { return float_to_device(frame.y2 - row * row_height); };

        device_.set_line_style(solid_line({graph_.frame.colour, graph_.frame.width}));
        for (int column = 0; column <= columns_; ++column)
            if (const int top_row = half_ ? std::max(column - 1, 0) : 0; top_row < rows_)
                device_.line({x_at(column), frame.y1}, {x_at(column), y_at(top_row)});
        for (int row = 0; row <= rows_; ++row) {
            const int right = half_ && row + 1 <= columns_ ? x_at(row + 1) : frame.x2;
            device_.line({frame.x1, y_at(row)}, {right, y_at(row)});
        }
    }

    void gmv_matrix_cells() {
        for (const CodedVariable& variable : variables_) {
            const auto row = row_of(variable);
            const auto column = column_of(variable);
            if (column)
                draw_column(*column, variable);
            // A variable of a rectangular matrix has either a row or a column, and the missing one
            // becomes the 0 of the name cells. In a square matrix both are needed, and the name
            // lands on the diagonal.
            if (rectangular_ ? row || column : row && column)
                in_cell(row.value_or(0), column.value_or(0),
                        [&](const MatrixCell& cell) { gmv_matrix_variable_cell(cell, variable); });
        }
    }

    void draw_column(int column, const CodedVariable& x) {
        for (const CodedVariable& y : variables_) {
            const auto row = row_of(y);
            // A square matrix leaves out the diagonal, and half a matrix also the cells above it;
            // a rectangular one takes every row.
            if (&y == &x || !row || !(rectangular_ || *row > column || (*row < column && !half_)))
                continue;
            in_cell(*row, column, [&](const MatrixCell& cell) {
                const std::vector<CodePair> pairs = code_pairs(x, y);
                gmv_matrix_pair_cell(cell, pairs);
                // A failed fit only sounds a beep; the pairs stay and the drawing goes on.
                if (gmv_cell_fit(cell, pairs) != ErrorNumber::None)
                    machine::beep();
            });
        }
    }

    template <class Draw>
    void in_cell(int row, int column, Draw draw_contents) const {
        const Rect box = cell_box(row, column);
        // The clip is a pixel smaller than the box on each side, but the contents get the whole
        // box, so codes are scaled to its full size.
        if (const Rect inside = inset(box, device_.units_per_pixel()); !is_empty(inside)) {
            const ScopedClip clip(device_, inside);
            draw_contents(MatrixCell{context_.canvas, context_.record, box});
        }
        context_.canvas.check_user_break();
    }

    const GraphContext& context_;
    Device& device_;
    const GraphMv& graph_;
    const std::vector<CodedVariable> variables_;
    // Members are initialised in the order declared here: half_, rows_ and columns_ read
    // rectangular_, and cell_size_ reads the counts and frame_width_.
    const bool rectangular_, half_;
    const int rows_, columns_;
    const int frame_width_;
    const Rect area_;
    const Size cell_size_;
};

} // namespace

void gmv_draw_matrix(const GraphContext& graph, Rect area) {
    // Without variables the counts would settle at 0, and the cell size of a square matrix would
    // divide by them.
    if (graph.record.gmv.variables().empty())
        return;
    settle_rows_and_columns(graph.record.gmv);
    MatrixGraph(graph, area).draw();
}

} // namespace nuv::grafwin
