#pragma once

#include "records/fields.hpp"

#include <cmath>
#include <optional>

namespace nuv::grafmenu {

/// The weighted mean and population variance of the values added so far, by West's update.
class Moments {
public:
    /// Adds a value with a weight above 0.
    void add_weighted(double x, double weight = 1) {
        weight_ += weight;
        const double deviation = x - mean_;
        mean_ += deviation * (weight / weight_);
        squares_ += weight * deviation * (x - mean_);
    }

    /// The sum of the weights.
    double weight() const { return weight_; }
    double mean() const { return mean_; }
    /// The variance with the sum of the weights as divisor; 0 without values.
    double variance() const { return squares_ > 0 ? squares_ / weight_ : 0; }
    double standard_deviation() const { return std::sqrt(variance()); }

private:
    double weight_ = 0;
    double mean_ = 0;
    double squares_ = 0;
};

/// The weighted moments of pairs.
class PairMoments {
public:
    /// Adds a pair with a weight above 0.
    void add_weighted(double x, double y, double weight = 1) {
        const double y_deviation = y - y_.mean();
        x_.add_weighted(x, weight);
        y_.add_weighted(y, weight);
        products_ += weight * (x - x_.mean()) * y_deviation;
    }

    const Moments& x() const { return x_; }
    const Moments& y() const { return y_; }
    /// The sum of the weights.
    double weight() const { return x_.weight(); }
    /// The covariance with the sum of the weights as divisor; 0 without pairs.
    double covariance() const { return weight() > 0 ? products_ / weight() : 0; }

    /// The squared correlation; none when either variable is constant.
    std::optional<double> r_squared() const {
        const double spread = x_.variance() * y_.variance();
        return spread > 0 ? std::optional(covariance() * covariance() / spread) : std::nullopt;
    }

private:
    Moments x_;
    Moments y_;
    double products_ = 0;
};

/// A straight line; missing, and missing at every x, until a fit gives it.
struct RegressionLine {
    double intercept = missing_value;
    double slope = missing_value;

    double at(double x) const { return intercept + slope * x; }
};

/// The least-squares line of y on x. It is level at the mean of y when x is constant, and missing without pairs.
inline RegressionLine regression_from_moments(const PairMoments& moments) {
    if (moments.weight() <= 0)
        return {};
    const double slope = moments.x().variance() > 0 ? moments.covariance() / moments.x().variance() : 0;
    return {.intercept = moments.y().mean() - moments.x().mean() * slope, .slope = slope};
}

} // namespace nuv::grafmenu
