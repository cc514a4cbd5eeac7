/*
 * Thins a stream of known length to a given number of items, and divides a budget of items among
 * groups. Each sample holds the index of its next pick and works out a new one after each hit.
 */
#include "grafmenu/plotprep/statistics/even_sample.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace nuv::grafmenu {

EvenSample::EvenSample(std::int64_t total, std::int64_t wanted) : total_(total), wanted_(std::min(wanted, total)) {
    choose_next();
}

void EvenSample::choose_next() {
    // Item numbers start at 0, so -1 matches none. This also keeps a sample of nothing from
    // dividing by zero.
    if (stretch_ >= wanted_) {
        next_ = -1;
        return;
    }
    const std::int64_t first = stretch_ * total_ / wanted_;
    const std::int64_t length = (stretch_ + 1) * total_ / wanted_ - first;
    // The multiples of the golden ratio fall evenly over 0..1 and keep step with no period.
    const double place = std::fmod(static_cast<double>(stretch_) * std::numbers::phi, 1.0);
    // For 4 of 10 the stretches start at 0, 2, 5 and 7, and the picks are items 0, 3, 5 and 9.
    next_ = first + static_cast<std::int64_t>(place * static_cast<double>(length));
}

std::vector<std::int64_t> share_budget(std::span<const std::int64_t> sizes, std::int64_t budget) {
    std::vector<std::size_t> by_size(sizes.size());
    std::iota(by_size.begin(), by_size.end(), std::size_t{0});
    std::ranges::stable_sort(by_size, {}, [&](std::size_t group) { return sizes[group]; });

    std::vector<std::int64_t> shares(sizes.size());
    std::int64_t groups_left = std::ssize(sizes);
    for (const std::size_t group : by_size) {
        // Going from small to large passes on what small groups leave: sizes 10, 500 and 1000 with
        // a budget of 900 get 10, 445 and 445.
        shares[group] = std::min(sizes[group], budget / groups_left--);
        budget -= shares[group];
    }
    return shares;
}

std::vector<EvenSample> samples_by_group(std::span<const std::int64_t> sizes, std::int64_t budget) {
    const std::vector<std::int64_t> shares = share_budget(sizes, budget);
    std::vector<EvenSample> samples;
    for (std::size_t group = 0; group < sizes.size(); ++group)
        samples.emplace_back(sizes[group], shares[group]);
    return samples;
}

} // namespace nuv::grafmenu
