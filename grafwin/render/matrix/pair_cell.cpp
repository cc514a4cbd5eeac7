/*
 * Collects the cases that have codes for both variables of a cell, and draws them as markers, a
 * line or columns as the matrix type asks. Square and rectangular variants share one drawing
 * function. Each pair keeps its case index, by which markers and columns find out whether the case
 * is marked.
 */
#include "common/graph/cases.hpp"
#include "grafwin/render/matrix/cells.hpp"

namespace nuv::grafwin {
namespace {

/// The marked cases come last, so that nothing hides them.
void gmv_scatter_pairs(const MatrixCell& cell, std::span<const CodePair> pairs) {
    const GraphMv& graph = cell.record.gmv;
    std::vector<Point> plain;
    std::vector<Point> marked;
    for (const CodePair& pair : pairs)
        (case_marked(graph.marked_cases, pair.index) ? marked : plain).push_back(cell.to_device(pair));
    cell.canvas.markers.draw(graph.styles.scatter.style, plain);
    if (!marked.empty())
        cell.canvas.markers.draw(graph.styles.marked_scatter.style, marked);
}

// The points are joined in case order, not sorted by X, so the line can run backwards; a case
// without both values is bridged.
void draw_line(const MatrixCell& cell, std::span<const CodePair> pairs) {
    std::vector<Point> line;
    for (const CodePair& pair : pairs)
        line.push_back(cell.to_device(pair));
    cell.canvas.device.set_line_style(cell.record.gmv.styles.line.style);
    cell.canvas.device.polyline(line);
}

void draw_columns(const MatrixCell& cell, std::span<const CodePair> pairs) {
    const GraphMv& graph = cell.record.gmv;
    const FillStyle marked_fill{graph.styles.area.style.pattern, graph.styles.marked_scatter.style.colour};
    // In a cell 1000 wide a column reaches 25 to either side of its place.
    const int half_width = width_of(cell.box) / 40;
    for (const CodePair& pair : pairs) {
        const Point top = cell.to_device(pair);
        cell.canvas.device.set_fill(case_marked(graph.marked_cases, pair.index) ? marked_fill
                                                                                : graph.styles.column.style);
        // Columns stand on the cell's lower edge, the place of code 0.
        cell.canvas.device.box({top.x - half_width, cell.box.y1, top.x + half_width, top.y});
    }
}

} // namespace

std::vector<CodePair> code_pairs(const CodedVariable& x, const CodedVariable& y) {
    std::vector<CodePair> pairs;
    // The count comes from x alone, so y must have at least as many codes.
    for (int index = 0; index < std::ssize(x.codes); ++index)
        if (x.has_value(index) && y.has_value(index))
            pairs.push_back({{static_cast<double>(x.codes[index]), static_cast<double>(y.codes[index])}, index});
    return pairs;
}

void gmv_matrix_pair_cell(const MatrixCell& cell, std::span<const CodePair> pairs) {
    switch (cell.record.gmv.matrix_type) {
    case MatrixType::SquareScatter:
    case MatrixType::RectangularScatter: return gmv_scatter_pairs(cell, pairs);
    case MatrixType::SquareLine:
    case MatrixType::RectangularLine: return draw_line(cell, pairs);
    case MatrixType::SquareColumn:
    case MatrixType::RectangularColumn: return draw_columns(cell, pairs);
    }
}

} // namespace nuv::grafwin
