#pragma once

#include "grafwin/render/canvas.hpp"
#include "grafwin/render/multivariate/coded_variable.hpp"

/// What the cells of a matrix graph show.
namespace nuv::grafwin {

/// One cell. The device is clipped to it, and the text style is that of the variables' names.
struct MatrixCell {
    Canvas& canvas;
    const SharedRecord& record;
    Rect box;

    /// The place of a code across the cell: 0 is the left edge, and `MvVariable::max_code` the right one.
    int code_to_x(double code) const { return box.x1 + float_to_offset(code * width_of(box) / MvVariable::max_code); }
    /// Likewise up the cell, from the lower edge.
    int code_to_y(double code) const { return box.y1 + float_to_offset(code * height_of(box) / MvVariable::max_code); }
    Point to_device(RealPoint codes) const { return {code_to_x(codes.x), code_to_y(codes.y)}; }
};

/// The codes that a case has of a cell's two variables.
struct CodePair : RealPoint {
    int index; ///< Of the case.
};

/// The pairs of the cases that have both values.
std::vector<CodePair> code_pairs(const CodedVariable& x, const CodedVariable& y);

/// The pairs as markers, as a line or as columns.
void gmv_matrix_pair_cell(const MatrixCell& cell, std::span<const CodePair> pairs);

/// The graph's fitted function, if it has one. The error tells why a polynomial or a smoothing fit shows no curve.
ErrorNumber gmv_cell_fit(const MatrixCell& cell, std::span<const CodePair> pairs);

/// A variable's name, and its histogram if the graph has those.
void gmv_matrix_variable_cell(const MatrixCell& cell, const CodedVariable& variable);

/// A text in the middle of a cell, in the text style in force.
void gmv_matrix_centred_text(const MatrixCell& cell, const std::string& words);

} // namespace nuv::grafwin
