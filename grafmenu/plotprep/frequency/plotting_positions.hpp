#pragma once

#include "grafmenu/plotprep/frequency/frequencies.hpp"
#include "records/points.hpp"

#include <functional>

namespace nuv::grafmenu {

/// The distribution that a probability plot compares with.
enum class Expectation { Normal, HalfNormal };

/// The expected normal values of the ranks in a sample.
class PlottingPositions {
public:
    /// `total` is the sum of the sample's weights.
    PlottingPositions(Expectation expectation, double total) : expectation_(expectation), divisor_(3 * total + 1) {}

    /// Whether the sample is so large that its plot has a few hundred points rather than one for each case.
    bool thinned() const { return divisor_ > 600; }

    /// The share of the distribution that lies below a rank, counted from 1.
    double position(double rank) const;

    /// Each value of the ascending records with its expected normal value, which is missing in the outermost
    /// thousandth at either end. `before_record` runs before each record is taken; it may throw to break off.
    std::vector<PointXY> points(std::span<const Frequency> records, const std::function<void()>& before_record) const;

private:
    PointXY point(float x, double rank) const;
    std::vector<PointXY> point_per_case(std::span<const Frequency> records,
                                        const std::function<void()>& before_record) const;
    std::vector<PointXY> thinned_points(std::span<const Frequency> records,
                                        const std::function<void()>& before_record) const;

    Expectation expectation_;
    double divisor_;
};

} // namespace nuv::grafmenu
