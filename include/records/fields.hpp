#pragma once

#include "records/far_ptr.hpp"
#include "records/little_endian.hpp"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// What stored records are made of. Every type has alignment 1 and tolerates any bytes, because records come from
// files; a coded byte may therefore hold a value that its enum does not name.
namespace nuv {

using u8 = std::uint8_t;

/// Bytes that no program gives a meaning. They are carried along unchanged.
template <std::size_t Size>
using Reserved = std::array<u8, Size>;

/// A switch of one byte: anything but 0 is on.
struct Flag {
    u8 byte;

    Flag() = default;
    constexpr Flag(bool on) : byte(on) {}
    constexpr operator bool() const { return byte != 0; }
};

/// A text of at most Size - 1 characters, ended by NUL.
template <std::size_t Size>
struct FixedText {
    static constexpr std::size_t capacity = Size - 1;
    std::array<char, Size> chars;

    FixedText() = default;
    constexpr FixedText(const char* text) : FixedText(std::string_view(text)) {}
    FixedText(const std::string& text) : FixedText(std::string_view(text)) {}

    /// Cuts a text that is too long.
    constexpr FixedText(std::string_view text) : chars{} {
        for (std::size_t i = 0; i < text.size() && i < capacity && text[i] != '\0'; ++i)
            chars[i] = text[i];
    }

    /// The text; safe also when the NUL is lacking.
    constexpr std::string_view view() const {
        const std::string_view whole(chars.data(), capacity);
        return whole.substr(0, whole.find('\0'));
    }
    std::string str() const { return std::string(view()); }
    constexpr bool empty() const { return chars[0] == '\0'; }
};

/// A text of Size characters, filled up with blanks and without an end mark.
template <std::size_t Size>
struct PaddedText {
    static constexpr std::size_t capacity = Size;
    std::array<char, Size> chars;

    PaddedText() = default;
    constexpr PaddedText(const char* text) : PaddedText(std::string_view(text)) {}
    PaddedText(const std::string& text) : PaddedText(std::string_view(text)) {}

    /// Cuts a text that is too long.
    constexpr PaddedText(std::string_view text) : chars{} {
        for (std::size_t i = 0; i < Size; ++i)
            chars[i] = i < text.size() ? text[i] : ' ';
    }

    /// The text without its trailing blanks.
    constexpr std::string_view view() const {
        std::string_view text(chars.data(), Size);
        text = text.substr(0, text.find('\0'));
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    std::string str() const { return std::string(view()); }
    constexpr bool empty() const { return view().empty(); }
};

/// An array with one element for each enumerator of Index.
template <class Index, class T, std::size_t Size>
struct EnumArray {
    std::array<T, Size> items;

    constexpr T& operator[](Index index) { return items[static_cast<std::size_t>(index)]; }
    constexpr const T& operator[](Index index) const { return items[static_cast<std::size_t>(index)]; }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }
};

/// The missing mark: the float of a value that is absent or unset. All its bits are set, so it is a NaN.
inline constexpr float missing_value = std::bit_cast<float>(0xFFFFFFFFu);

/// Whether a float is the missing mark, or another NaN or an infinity, which no graph can show either.
constexpr bool is_missing_value(float value) {
    constexpr std::uint32_t exponent_bits = 0x7F800000;
    return (std::bit_cast<std::uint32_t>(value) & exponent_bits) == exponent_bits;
}

/// A type whose bytes in memory are its bytes in a file.
template <class T>
concept Stored = std::is_trivially_copyable_v<T> && alignof(T) == 1;

/// The bytes of a record or field, writable unless it is const.
template <class T>
requires Stored<std::remove_const_t<T>>
auto stored_bytes(T& record) {
    using Byte = std::conditional_t<std::is_const_v<T>, const u8, u8>;
    return std::span<Byte>(reinterpret_cast<Byte*>(&record), sizeof(T));
}

/// The bytes of a run of fields of one record, from `first` to `last` inclusive.
template <class First, class Last>
auto bytes_from_to(First& first, Last& last) {
    return std::span(stored_bytes(first).data(), stored_bytes(last).data() + sizeof(Last));
}

/// A one-byte enum or `Flag` as a plain number, for a form field to edit.
template <Stored T>
requires(sizeof(T) == 1) u8& byte_of(T& field) {
    return stored_bytes(field).front();
}

} // namespace nuv
