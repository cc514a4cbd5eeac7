/*
 * The factories turn a data range or a list of bounds into the numbers from which
 * `index_of_value`, `lower` and `upper` work. Equal steps rest on an origin and a step, integers
 * on an origin alone, and boundaries on their list.
 */
#include "grafmenu/plotprep/categories/categories.hpp"

#include <functional>
#include <limits>

namespace nuv::grafmenu {
namespace {

constexpr double most_integer_categories = 32000;

// A step too small to move the value in single precision gives way to one in proportion to it:
// around 1e9 a step of 1 becomes 1e5.
double step_for_constant(float value, int count, double other_width) {
    const double step = other_width > 0 ? other_width / count : 1;
    const bool shows_in_single_precision = to_stored(value - step / 2) != value;
    return shows_in_single_precision ? step : std::max(step, 1e-4 * std::abs(value));
}

} // namespace

// Data from 0 to 10 in 6 steps get a step of 10 / 5 = 2 and a margin of 1, hence a range from -1
// to 11. With a count of 1 the step is 20 and the range runs from -5 to 15.
CategoryRecord CategoryRecord::equal_steps(ValueRange data, int count, double other_width) {
    data = data.or_zero();
    CategoryRecord result;
    result.kind_ = CategoryKind::EqualSteps;
    result.count_ = std::max(count, 1);
    if (data.width() == 0)
        result.step_ = step_for_constant(data.min, result.count_, other_width);
    else if (result.count_ == 1)
        result.step_ = 2 * data.width();
    else
        result.step_ = data.width() / (result.count_ - 1);

    // The step and the first edge are kept as they are stored, so that a value on an edge falls in the category that
    // the stored numbers put it in.
    result.step_ = std::max(to_stored(result.step_), std::numeric_limits<float>::denorm_min());
    const double margin = result.count_ == 1 ? (result.step_ - data.width()) / 2 : result.step_ / 2;
    result.origin_ = to_stored(data.min - margin);
    result.range_ = {to_stored(result.origin_), to_stored(data.max + margin)};
    return result;
}

CategoryRecord CategoryRecord::integers(ValueRange data) {
    CategoryRecord result;
    result.range_ = data.or_zero();
    result.origin_ = nearest(result.range_.min);
    // Converting a double that a `long long` cannot hold is undefined, hence the clamp before the
    // cast.
    result.whole_origin_ = static_cast<long long>(std::clamp(result.origin_, -0x1p40, 0x1p40));
    // Data from 1.4 to 3.6 give the whole numbers 1 to 4, so 4 categories. Values past the cap on
    // the count have no category.
    result.count_ =
        static_cast<int>(std::min(nearest(result.range_.max) - result.origin_ + 1, most_integer_categories));
    return result;
}

CategoryRecord CategoryRecord::boundaries(std::vector<float> bounds) {
    // A bound that does not rise would leave a category without room.
    if (const auto last = std::ranges::adjacent_find(bounds, std::greater_equal{}); last != bounds.end())
        bounds.erase(last + 1, bounds.end());
    CategoryRecord result;
    result.kind_ = CategoryKind::Boundaries;
    if (bounds.size() < 2) {
        // Two equal bounds refuse every value, yet leave `index_between_bounds` a front and a back
        // to read.
        result.bounds_ = {0, 0};
        return result;
    }
    result.count_ = static_cast<int>(bounds.size()) - 1;
    result.range_ = {bounds.front(), bounds.back()};
    result.step_ = result.range_.width();
    for (std::size_t i = 1; i < bounds.size(); ++i)
        result.step_ = std::min(result.step_, double{bounds[i]} - bounds[i - 1]);
    result.bounds_ = std::move(bounds);
    return result;
}

// `upper` passes `count()` here for the last category, which the extra bound at the end of the
// list allows.
double CategoryRecord::lower(int index) const {
    return kind_ == CategoryKind::Boundaries ? bounds_[index] : origin_ + index * step_;
}

double CategoryRecord::upper(int index) const {
    return kind_ == CategoryKind::Integers ? lower(index) : lower(index + 1);
}

} // namespace nuv::grafmenu
