#pragma once

#include "common/text/strings.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace nuv {

/// A stored text field up to its first NUL, without trailing blanks.
inline std::string_view unpadded(std::string_view field) {
    return str_trim_right(str_in(field));
}

/// Missing marks carry a code of 1..16. In single precision a mark's bits, read as a signed number, are -code.
inline constexpr int highest_missing_code = 16;

/// The missing mark of `code` in double precision: its low 32 bits all ones, its high 32 bits -code. The mark of code
/// 1 has all its bits set, as the single-precision one has.
constexpr double missing_mark_double(int code) {
    return std::bit_cast<double>(std::uint64_t{static_cast<std::uint32_t>(-code)} << 32 | 0xFFFFFFFFu);
}

/// The code of a double-precision missing mark; 0 for any other value.
constexpr int double_mark_code(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto high = static_cast<std::int32_t>(bits >> 32);
    return static_cast<std::uint32_t>(bits) == 0xFFFFFFFFu && high < 0 && high >= -highest_missing_code ? -high : 0;
}

/// How the cases of one file are laid out.
struct CaseLayout {
    int name_bytes = 0;
    int value_bytes = 4;
    int variable_count = 0;

    bool double_precision() const { return value_bytes == 8; }
    int case_bytes() const { return name_bytes + variable_count * value_bytes; }
};

/// One case as the file holds it: a view into its reader's buffer. Variables count from 1 and must exist.
class Case {
public:
    /// The case's place in the file, counted from 1.
    int number() const { return number_; }

    /// The case's name without its padding; empty when the file has no case names.
    std::string_view name() const {
        return unpadded({values_ - layout_.name_bytes, static_cast<std::size_t>(layout_.name_bytes)});
    }

    /// The stored value, in the file's full precision. Missing-data codes come as the numbers they are.
    double value(int variable) const {
        return layout_.double_precision() ? load<double>(values_, variable) : load<float>(values_, variable);
    }

    /// The stored value in single precision, which is what graphs are made of.
    float single(int variable) const {
        return layout_.double_precision() ? static_cast<float>(load<double>(values_, variable))
                                          : load<float>(values_, variable);
    }

    /// Whether the value has the bits of its variable's missing-data code.
    bool has_missing_code(int variable) const {
        return layout_.double_precision()
                   ? load<std::uint64_t>(values_, variable) == load<std::uint64_t>(missing_codes_, variable)
                   : load<std::uint32_t>(values_, variable) == load<std::uint32_t>(missing_codes_, variable);
    }

    /// Whether there is nothing to plot: the missing-data code, a missing mark or any other value that is no finite
    /// float.
    bool is_missing(int variable) const { return has_missing_code(variable) || !std::isfinite(single(variable)); }

private:
    friend class CaseReader;

    /// Where the value of the variable starts among the values, which take `value_bytes` each.
    static std::size_t value_offset(int variable, std::size_t value_bytes) {
        return static_cast<std::size_t>(variable - 1) * value_bytes;
    }

    template <class T>
    static T load(const char* values, int variable) {
        T result;
        std::memcpy(&result, values + value_offset(variable, sizeof(T)), sizeof(T));
        return result;
    }

    CaseLayout layout_;
    const char* values_ = nullptr;
    const char* missing_codes_ = nullptr;
    int number_ = 0;
};

} // namespace nuv
