/*
 * Hands out memory from both ends of one region by moving two marks towards each other.
 */
#include "common/graph/arena.hpp"

namespace nuv {

std::int32_t Arena::free_bytes() const {
    // Marks that have met or are out of order count as no room, so requests then give null.
    const bool sound = state_.top >= 0 && state_.top < state_.bot && state_.bot <= state_.len;
    return sound ? state_.bot - state_.top : 0;
}

FarPtr<u8> Arena::take_low(std::size_t bytes) {
    if (!fits(bytes))
        return {};
    const FarPtr<u8> place = state_.buf + state_.top;
    state_.top += static_cast<std::int32_t>(bytes);
    return place;
}

FarPtr<u8> Arena::take_high(std::size_t bytes) {
    if (!fits(bytes))
        return {};
    state_.bot -= static_cast<std::int32_t>(bytes);
    return state_.buf + state_.bot;
}

} // namespace nuv
