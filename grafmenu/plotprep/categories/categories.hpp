#pragma once

#include "grafmenu/plotprep/statistics/value_range.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace nuv::grafmenu {

/// How the values of a variable are divided.
enum class CategoryKind { EqualSteps, Integers, Boundaries };

/// The division of one variable's values into categories, which are numbered from 0.
class CategoryRecord {
public:
    /// A single category of width 1 around 0.
    CategoryRecord() = default;

    /// `count` steps of one width, the first centred on the data's minimum and the last on their maximum.
    /// Constant data get a step of `other_width` / `count`, or of 1 when `other_width` is 0.
    static CategoryRecord equal_steps(ValueRange data, int count, double other_width = 0);

    /// A category for each whole number from the nearest to the data's minimum to the nearest to their maximum.
    static CategoryRecord integers(ValueRange data);

    /// A category from above each of the ascending bounds up to the next. Fewer than two bounds admit no value.
    static CategoryRecord boundaries(std::vector<float> bounds);

    CategoryKind kind() const { return kind_; }
    int count() const { return count_; }
    /// What the categories cover: the widened range of equal steps, the data's range for integers, the outer bounds.
    ValueRange range() const { return range_; }
    /// The width of a category; for boundaries that of the narrowest.
    double step() const { return step_; }
    /// The bounds of `CategoryKind::Boundaries`, one more than there are categories.
    const std::vector<float>& bounds() const { return bounds_; }

    /// The category of a value; none when it is missing or lies outside.
    std::optional<int> index_of_value(float value) const {
        if (kind_ == CategoryKind::Boundaries)
            return index_between_bounds(value);
        // Whole numbers are found in integer arithmetic while they fit; a larger float is a whole number already.
        if (kind_ == CategoryKind::Integers && std::abs(value) < 0x1p31f)
            return index_at(static_cast<long long>(value + std::copysign(0.5, value)) - whole_origin_);
        return index_at(kind_ == CategoryKind::Integers ? value - origin_ : (value - origin_) / step_);
    }

    /// Takes the category of each value into a place in a grid whose next axis these categories divide: the place
    /// becomes place x `count()` + `index_of_value(value)`. It becomes `outside` where it was already negative or where
    /// the value has no category.
    template <std::size_t Size>
    void fold_places(const std::array<float, Size>& values, int outside, std::array<int, Size>& places) const {
        if (kind_ != CategoryKind::EqualSteps) {
            for (std::size_t i = 0; i < Size; ++i) {
                const std::optional<int> index = index_of_value(values[i]);
                places[i] = index && places[i] >= 0 ? places[i] * count_ + *index : outside;
            }
            return;
        }
        // The same arithmetic as `index_of_value`, without branches and over a whole array, so that the compiler can
        // take several values, and their divisions, at once.
        const double origin = origin_, step = step_;
        const int count = count_;
        for (std::size_t i = 0; i < Size; ++i) {
            const double place = (values[i] - origin) / step;
            const bool inside = (place >= 0) & (place < count) & (places[i] >= 0);
            const int index = static_cast<int>(inside ? place : 0);
            places[i] = inside ? places[i] * count + index : outside;
        }
    }

    /// The ends of a category. Both are the whole number itself for integers.
    double lower(int index) const;
    double upper(int index) const;
    /// The value that stands for a category.
    double centre(int index) const { return (lower(index) + upper(index)) / 2; }

private:
    /// The nearest whole number, halves away from 0. Unlike std::round, this needs no library call.
    static double nearest(double value) {
        return std::abs(value) < 0x1p31 ? static_cast<double>(static_cast<long long>(value + std::copysign(0.5, value)))
                                        : value;
    }

    template <class Place>
    std::optional<int> index_at(Place place) const {
        return place >= 0 && place < count_ ? std::optional(static_cast<int>(place)) : std::nullopt;
    }

    std::optional<int> index_between_bounds(float value) const {
        if (!(value > bounds_.front() && value <= bounds_.back()))
            return std::nullopt;
        return static_cast<int>(std::ranges::lower_bound(bounds_, value) - bounds_.begin()) - 1;
    }

    CategoryKind kind_ = CategoryKind::Integers;
    int count_ = 1;
    ValueRange range_{0, 0};
    double origin_ = 0;
    /// The origin of integers, held where no whole number below 2^31 in size can reach a category from it.
    long long whole_origin_ = 0;
    double step_ = 1;
    std::vector<float> bounds_;
};

} // namespace nuv::grafmenu
