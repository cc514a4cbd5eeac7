/*
 * Lets file operations return either a value or a DOS error number, without exceptions for
 * ordinary failures.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace nuv::machine {

/// Why a file operation failed, by the numbers of DOS.
enum class [[nodiscard]] DosError : std::uint16_t{
    None = 0,          FileNotFound = 2, PathNotFound = 3, TooManyOpenFiles = 4, AccessDenied = 5, InvalidHandle = 6,
    InvalidDrive = 15, WriteFault = 29,  ReadFault = 30,   DiskFull = 39,        FileExists = 80,
};

constexpr bool failed(DosError error) {
    return error != DosError::None;
}

/// A value, or the reason why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    // Both constructors are implicit, so a function can return a plain value or a `DosError`
    // directly. A Result made from `None` still holds no value.
    Result(T value) : value_(std::move(value)) {}
    Result(DosError error) : error_(error) {}

    explicit operator bool() const { return value_.has_value(); }
    DosError error() const { return error_; }

    // Access goes through `value()`, so reading a Result without a value throws
    // `std::bad_optional_access` instead of being undefined.
    T& operator*() & { return value_.value(); }
    const T& operator*() const& { return value_.value(); }
    T&& operator*() && { return std::move(value_).value(); }
    T* operator->() { return &value_.value(); }
    const T* operator->() const { return &value_.value(); }
    T value_or(T fallback) const { return value_.value_or(std::move(fallback)); }

private:
    std::optional<T> value_;
    DosError error_ = DosError::None;
};

} // namespace nuv::machine
