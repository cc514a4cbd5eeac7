#include "grafwin/render/device/progress_box.hpp"
#include "grafwin/render/fit/curve_fit.hpp"
#include "grafwin/render/matrix/cells.hpp"

#include <cmath>

namespace nuv::grafwin {
namespace {

/// The graph's function fitted to a cell's pairs, and sampled across the cell. Everything is in codes. A polynomial
/// goes on for one range of its data; the other curves cross the whole cell. Samples are shares of all cases, not of
/// the pairs that have both values. Only the curves that are sampled show a progress box; a line and a spline come at
/// once.
FittedCurve fitted_cell_curve(const MatrixCell& cell, std::span<const CodePair> pairs) {
    constexpr double side = MvVariable::max_code;
    const FitChoice choice = fit_setup(cell.record.gmv.fit, cell.record);
    ProgressBox box(cell.canvas);
    const bool sampled = choice.type != FitType::Linear && choice.type != FitType::Spline;
    return fit_curve(std::vector<RealPoint>(pairs.begin(), pairs.end()), choice,
                     {.x = {0, side},
                      .spline_units = {side, 8 * side},
                      .polynomial_overhang = 1,
                      .smoothing_overhang = std::numeric_limits<double>::infinity(),
                      .weight_unit = 1,
                      .weight_reach = side,
                      .stored_count = cell.record.gmv.case_count,
                      .progress = sampled ? &box : nullptr});
}

} // namespace

ErrorNumber gmv_cell_fit(const MatrixCell& cell, std::span<const CodePair> pairs) {
    const MatrixFit& fit = cell.record.gmv.fit;
    if (fit.type == FitType::Off)
        return ErrorNumber::None;
    const FittedCurve curve = fitted_cell_curve(cell, pairs);

    std::vector<std::vector<Point>> pieces(1);
    for (const RealPoint point : curve.points) {
        if (std::isfinite(point.y))
            pieces.back().push_back(cell.to_device(point));
        else if (!pieces.back().empty())
            pieces.emplace_back();
    }
    cell.canvas.device.set_line_style(fit.line);
    for (const std::vector<Point>& piece : pieces)
        cell.canvas.device.polyline(piece);
    return curve.error;
}

} // namespace nuv::grafwin
