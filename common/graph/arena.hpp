#pragma once

#include "platform/machine/memory.hpp"
#include "records/shared_record.hpp"

#include <algorithm>

namespace nuv {

/// Thrown when an arena has no room for what must go in.
struct ArenaFull {
    std::size_t requested_bytes;
};

/// The two-ended allocator that holds a graph: records from the low end, tables and points from the high end.
/// Nothing is freed piece by piece, and one byte always stays free. A copy of an arena is a mark to go back to.
class Arena {
public:
    /// An empty arena over a region.
    Arena(FarPtr<u8> start, std::int32_t length) { init(start, length); }

    /// Opens an arena again where a program left it.
    explicit Arena(const ArenaState& state) : state_(state) {}

    /// Room for `count` objects with whatever bytes lay there, or null when they do not fit.
    template <Stored T>
    FarPtr<T> alloc_low(std::size_t count = 1) {
        return take_low(count * sizeof(T)).template as<T>();
    }
    template <Stored T>
    FarPtr<T> alloc_high(std::size_t count = 1) {
        return take_high(count * sizeof(T)).template as<T>();
    }

    /// Adds `count` copies of a value. Throws `ArenaFull` when they do not fit.
    template <Stored T>
    FarPtr<T> add_low(const T& value, std::size_t count = 1) {
        return filled(alloc_low<T>(count), value, count);
    }
    template <Stored T>
    FarPtr<T> add_high(const T& value, std::size_t count = 1) {
        return filled(alloc_high<T>(count), value, count);
    }

    /// Lays the arena out afresh over a region, empty.
    void init(FarPtr<u8> start, std::int32_t length) { state_ = {start, length, 0, length}; }

    /// The bytes between the two ends; a request must be smaller.
    std::int32_t free_bytes() const;

    /// What another program needs to open the arena.
    const ArenaState& state() const { return state_; }

    /// Writes how far the two ends have come into a stored state, and keeps its region.
    void store_marks(ArenaState& stored) const {
        stored.top = state_.top;
        stored.bot = state_.bot;
    }

private:
    bool fits(std::size_t bytes) const { return bytes < static_cast<std::size_t>(free_bytes()); }
    FarPtr<u8> take_low(std::size_t bytes);
    FarPtr<u8> take_high(std::size_t bytes);

    template <class T>
    static FarPtr<T> filled(FarPtr<T> place, const T& value, std::size_t count) {
        if (!place)
            throw ArenaFull{count * sizeof(T)};
        const std::span<T> objects = deref(place, static_cast<std::ptrdiff_t>(count));
        std::fill(objects.begin(), objects.end(), value);
        return place;
    }

    ArenaState state_{};
};

} // namespace nuv
