/*
 * Pairs each value with the normal quantile expected at its rank, where ranks come from summing
 * the weights of records in ascending order. Small sets get a point for each case; when thinned()
 * holds, points are spaced out by rank instead.
 */
#include "grafmenu/plotprep/frequency/plotting_positions.hpp"

#include "grafmenu/plotprep/statistics/student_t.hpp"

namespace nuv::grafmenu {

double PlottingPositions::position(double rank) const {
    // With a divisor of 31, ranks 1 and 10 give 32/61 and 59/61 here, all above one half, but 2/31
    // and 29/31 in the normal case, equally far from both ends.
    if (expectation_ == Expectation::HalfNormal)
        return (3 * rank + divisor_ - 2) / (2 * divisor_ - 1);
    return (3 * rank - 1) / divisor_;
}

std::vector<PointXY> PlottingPositions::points(std::span<const Frequency> records,
                                               const std::function<void()>& before_record) const {
    return thinned() ? thinned_points(records, before_record) : point_per_case(records, before_record);
}

PointXY PlottingPositions::point(float x, double rank) const {
    const double p = position(rank);
    // In the outermost tails the point is kept with a missing y, so the number of points does not
    // change.
    if (p < 0.001 || p > 0.999)
        return {x, missing_value};
    return {x, to_stored(prob_t_quantile(p, normal_degrees_of_freedom))};
}

std::vector<PointXY> PlottingPositions::point_per_case(std::span<const Frequency> records,
                                                       const std::function<void()>& before_record) const {
    std::vector<PointXY> points;
    double cumulative = 0;
    int rank = 1;
    for (const Frequency& record : records) {
        before_record();
        // Fractional weights are rounded on the running sum: two records of 1.4 reach 1.4 and 2.8,
        // so the first gets rank 1 and the second ranks 2 and 3.
        for (cumulative += record.weight; rank <= std::round(cumulative); ++rank)
            points.push_back(point(record.x, rank));
    }
    return points;
}

std::vector<PointXY> PlottingPositions::thinned_points(std::span<const Frequency> records,
                                                       const std::function<void()>& before_record) const {
    // A bin is a thousandth of the divisor wide: 30 ranks for a divisor of 30000.
    const auto bin_of = [&](double rank) { return std::trunc(rank / (divisor_ / 1000)); };

    // The very first case has a point of its own, so that the curve starts at the bottom.
    const double first_rank = std::min(1.0, records.front().weight);
    // There must be at least one record.
    std::vector<PointXY> points{point(records.front().x, first_rank)};
    double threshold = std::max(1.0, bin_of(first_rank));

    double cumulative = 0;
    for (const Frequency& record : records) {
        before_record();
        cumulative += record.weight;
        // The first test keeps a first record of weight 1 or less from being plotted twice. The
        // last record gets its point whatever its bin, which closes the curve.
        if (cumulative > first_rank && (bin_of(cumulative) >= threshold || &record == &records.back())) {
            points.push_back(point(record.x, cumulative));
            // A heavy record can leap over several bins, and the threshold then catches up with
            // it.
            threshold = std::max(threshold + 1, bin_of(cumulative));
        }
    }
    return points;
}

} // namespace nuv::grafmenu
