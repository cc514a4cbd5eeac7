#include "auxiliary/surfcalc/spline_grid.hpp"

#include <algorithm>

namespace nuv::auxiliary {
namespace {

/// The cubic spline through evenly spaced values that has no curvature at its ends.
class NaturalSpline {
public:
    explicit NaturalSpline(std::vector<double> values) : values_(std::move(values)), bends_(values_.size()) {
        // The bends solve a tridiagonal system of rows (1, 4, 1).
        const std::size_t last = values_.size() - 1;
        std::vector<double> factors(values_.size());
        for (std::size_t i = 1; i < last; ++i) {
            factors[i] = 1 / (4 - factors[i - 1]);
            bends_[i] = (values_[i - 1] - 2 * values_[i] + values_[i + 1] - bends_[i - 1]) * factors[i];
        }
        for (std::size_t i = last - 1; i > 0; --i)
            bends_[i] -= factors[i] * bends_[i + 1];
    }

    /// The value at one of `count` evenly spaced nodes from the first knot to the last.
    double at_node(int node, int count) const {
        const int intervals = static_cast<int>(values_.size()) - 1;
        const double place = static_cast<double>(node * intervals) / (count - 1);
        const int knot = std::min(static_cast<int>(place), intervals - 1);
        const auto share = [&](int i, double t) { return t * (values_[i] + (t * t - 1) * bends_[i]); };
        return share(knot, knot + 1 - place) + share(knot + 1, place - knot);
    }

private:
    std::vector<double> values_;
    std::vector<double> bends_; ///< A sixth of the second derivative at each knot.
};

} // namespace

Heights spline_grid(const Heights& coarse, int side, const GridNodes& fine, Progress& progress) {
    std::vector<NaturalSpline> along_x;
    for (int iy = 0; iy < side; ++iy) {
        std::vector<double> row(side);
        for (int ix = 0; ix < side; ++ix)
            row[ix] = coarse[ix * side + iy];
        along_x.emplace_back(std::move(row));
    }

    Heights heights;
    for (int ix = 0; ix < fine.x.count; ++ix) {
        std::vector<double> column(side);
        for (int iy = 0; iy < side; ++iy)
            column[iy] = along_x[iy].at_node(ix, fine.x.count);
        const NaturalSpline along_y(std::move(column));
        for (int iy = 0; iy < fine.y.count; ++iy)
            heights.push_back(along_y.at_node(iy, fine.y.count));
        progress.step(ix + 1);
    }
    return heights;
}

} // namespace nuv::auxiliary
