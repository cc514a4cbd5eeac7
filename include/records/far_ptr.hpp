#pragma once

#include "records/little_endian.hpp"

#include <cstdint>

namespace nuv {

/// A stored pointer into the machine's 1 MB address space. `deref` of "platform/machine/memory.hpp" follows it.
template <class T>
struct FarPtr {
    le::u16 offset;
    le::u16 segment;

    /// The normalised pointer to a linear address: its offset is below 16.
    static constexpr FarPtr at(std::uint32_t linear) {
        return {static_cast<std::uint16_t>(linear & 0xF), static_cast<std::uint16_t>(linear >> 4)};
    }

    constexpr std::uint32_t linear() const { return (std::uint32_t{segment.get()} << 4) + offset.get(); }
    constexpr explicit operator bool() const { return linear() != 0; }
    constexpr bool operator==(const FarPtr& other) const { return linear() == other.linear(); }

    constexpr FarPtr operator+(int count) const {
        return at(linear() + static_cast<std::uint32_t>(count * static_cast<int>(sizeof(T))));
    }

    /// The same address, taken as the place of a U.
    template <class U>
    constexpr FarPtr<U> as() const {
        return {offset, segment};
    }
};
static_assert(sizeof(FarPtr<char>) == 4 && alignof(FarPtr<char>) == 1);

} // namespace nuv
