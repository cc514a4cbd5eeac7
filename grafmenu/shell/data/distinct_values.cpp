/*
 * Repeats that slip into one stretch of input are weeded out only at its end, when the new values
 * are sorted and merged into the known ones.
 */
#include "grafmenu/shell/data/distinct_values.hpp"

#include <algorithm>

namespace nuv::grafmenu {
namespace {

constexpr std::size_t headroom = 100 / sizeof(float);

} // namespace

DistinctValues::DistinctValues(int workspace_bytes)
    : capacity_(static_cast<std::size_t>(workspace_bytes) / sizeof(float)), stretch_left_(capacity_) {}

void DistinctValues::add(float value) {
    if (full())
        return;
    if (!std::ranges::binary_search(sorted_, value))
        new_.push_back(value);
    if (--stretch_left_ == 0)
        start_stretch();
}

void DistinctValues::start_stretch() {
    merge_new_values();
    const std::size_t room = capacity_ - sorted_.size();
    // A stretch as long as the room cannot overfill it, even if every value is new: with 15000
    // places and 14000 known, the next 1000 values are taken.
    stretch_left_ = room > headroom ? room : 0;
}

void DistinctValues::merge_new_values() {
    std::ranges::sort(new_);
    // A count, since appending may move the vector's storage and spoil an iterator.
    const auto known = std::ssize(sorted_);
    std::ranges::unique_copy(new_, std::back_inserter(sorted_));
    std::ranges::inplace_merge(sorted_, sorted_.begin() + known);
    new_.clear();
}

std::vector<float> DistinctValues::finish() && {
    merge_new_values();
    return std::move(sorted_);
}

} // namespace nuv::grafmenu
