#pragma once

#include "records/far_ptr.hpp"

#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

/// The 1 MB address space of far pointers. It holds the shared block and the program's private regions.
namespace nuv::machine {

constexpr std::size_t shared_block_size = 0x10000;
constexpr std::uint16_t shared_block_segment = 0x2000;

/// The largest free block of memory. Graph results depend on it, so it is the same everywhere.
constexpr std::int32_t largest_free_block = 400 * 1024;

/// Thrown when a far pointer is null, or what it points to does not lie within one region.
struct BadFarPointer : std::out_of_range {
    using std::out_of_range::out_of_range;
};

/// The bytes at a linear address, or null when they do not lie within one region.
std::byte* find_bytes(std::uint32_t linear, std::size_t size);
/// The same, but throws `BadFarPointer`.
std::byte* resolve(std::uint32_t linear, std::size_t size);

/// Zeroed memory that far pointers can reach for as long as this object lives, in this program only.
class PrivateRegion {
public:
    /// Throws `std::bad_alloc` when the address space is full.
    explicit PrivateRegion(std::size_t size);
    ~PrivateRegion();
    PrivateRegion(const PrivateRegion&) = delete;
    PrivateRegion& operator=(const PrivateRegion&) = delete;

    FarPtr<std::byte> start() const { return FarPtr<std::byte>::at(linear_); }
    std::size_t size() const { return bytes_.size(); }

private:
    std::vector<std::byte> bytes_;
    std::uint32_t linear_;
};

} // namespace nuv::machine

namespace nuv {

/// The record that a far pointer points to.
template <class T>
T& deref(FarPtr<T> pointer) {
    static_assert(alignof(T) == 1, "stored records are made of bytes and le:: numbers");
    return *reinterpret_cast<T*>(machine::resolve(pointer.linear(), sizeof(T)));
}

/// The array that a far pointer points to. It is empty, whatever the pointer, when `count` is not positive.
template <class T>
std::span<T> deref(FarPtr<T> pointer, std::ptrdiff_t count) {
    static_assert(alignof(T) == 1, "stored records are made of bytes and le:: numbers");
    if (count <= 0)
        return {};
    const auto length = static_cast<std::size_t>(count);
    return {reinterpret_cast<T*>(machine::resolve(pointer.linear(), length * sizeof(T))), length};
}

/// The record that a far pointer points to, or null where `deref` would throw.
template <class T>
T* try_deref(FarPtr<T> pointer) {
    static_assert(alignof(T) == 1, "stored records are made of bytes and le:: numbers");
    return reinterpret_cast<T*>(machine::find_bytes(pointer.linear(), sizeof(T)));
}

} // namespace nuv
