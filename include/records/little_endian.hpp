#pragma once

#include <array>
#include <bit>
#include <cstdint>

/// Numbers as stored records hold them: little-endian and of alignment 1, so that a struct of them has no padding.
namespace nuv::le {

static_assert(std::endian::native == std::endian::little);

/// Reads and assigns like a T. `get()` is for where no conversion happens, as in `std::max` or a variadic call.
template <class T>
class Value {
public:
    Value() = default;
    constexpr Value(T value) : bytes_(std::bit_cast<Bytes>(value)) {}

    constexpr T get() const { return std::bit_cast<T>(bytes_); }
    constexpr operator T() const { return get(); }

    constexpr Value& operator+=(T amount) { return *this = static_cast<T>(get() + amount); }
    constexpr Value& operator-=(T amount) { return *this = static_cast<T>(get() - amount); }

private:
    using Bytes = std::array<std::uint8_t, sizeof(T)>;
    Bytes bytes_;
};

using i16 = Value<std::int16_t>;
using u16 = Value<std::uint16_t>;
using i32 = Value<std::int32_t>;
using u32 = Value<std::uint32_t>;
using f32 = Value<float>;
using f64 = Value<double>;

} // namespace nuv::le
