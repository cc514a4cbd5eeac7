#pragma once

#include "common/data/case.hpp"
#include "common/data/data_file.hpp"

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace nuv {

/// Reads the cases of a data file a block at a time. Going forward costs a few nanoseconds a case, in flat memory.
class CaseReader {
public:
    /// The file must outlive the reader.
    explicit CaseReader(const DataFile& file);

    /// Case `number`, counted from 1, valid until the next call. Null when the file has no such case or is cut short.
    const Case* read(int number) {
        if ((number < first_buffered_ || number - first_buffered_ >= buffered_) && !fill(number))
            return nullptr;
        const auto index = static_cast<std::size_t>(number - first_buffered_);
        case_.values_ = buffer_.data() + index * case_bytes_ + case_.layout_.name_bytes;
        case_.number_ = number;
        return &case_;
    }

    /// Makes case `number` and those after it in the buffer readable without a refill, and returns how many they are.
    /// 0 when the file has no such case or is cut short.
    int buffer_from(int number) {
        if ((number < first_buffered_ || number - first_buffered_ >= buffered_) && !fill(number))
            return 0;
        return buffered_ - (number - first_buffered_);
    }

    /// A variable's value in each of the given buffered cases, in single precision as `Case::single` gives it, and
    /// `missing` where `Case::is_missing` holds. Returns whether no value was missing.
    bool read_singles(std::span<const int> numbers, int variable, float missing, std::span<float> values) const {
        const int first = first_buffered_;
        return read_singles_in(
            numbers.size(), [numbers, first](std::size_t i) { return static_cast<std::size_t>(numbers[i] - first); },
            variable, missing, values);
    }
    /// The same for the `count` buffered cases from `first` on.
    bool read_singles(int first, int count, int variable, float missing, std::span<float> values) const {
        const auto offset = static_cast<std::size_t>(first - first_buffered_);
        return read_singles_in(
            count, [offset](std::size_t i) { return offset + i; }, variable, missing, values);
    }

private:
    bool fill(int first);

    /// The bits of a float that no finite value has.
    static constexpr std::uint32_t float_exponent_bits = 0x7F800000;

    /// Four floats' bits side by side in one of the processor's vector registers. The compiler does not gather values
    /// that lie a case apart into one by itself.
    using FourBits = std::uint32_t __attribute__((vector_size(16)));

    /// `place(i)` is the place in the buffer of the case of value `i`.
    template <class Place>
    bool read_singles_in(std::size_t count, Place place, int variable, float missing, std::span<float> values) const {
        return case_.layout_.double_precision() ? read_doubles(count, place, variable, missing, values)
                                                : read_floats(count, place, variable, missing, values);
    }

    template <class Stored>
    const char* column_start(int variable) const {
        return buffer_.data() + case_.layout_.name_bytes + (variable - 1) * sizeof(Stored);
    }

    template <class Bits>
    Bits missing_code(int variable) const {
        Bits code;
        std::memcpy(&code, case_.missing_codes_ + (variable - 1) * sizeof(Bits), sizeof(Bits));
        return code;
    }

    template <class Place>
    bool read_floats(std::size_t count, Place place, int variable, float missing, std::span<float> values) const {
        const char* const first = column_start<float>(variable);
        const auto bits_at = [&](std::size_t i) {
            std::uint32_t bits;
            std::memcpy(&bits, first + place(i) * case_bytes_, sizeof bits);
            return bits;
        };
        const auto code = missing_code<std::uint32_t>(variable);
        const auto missing_bits = std::bit_cast<std::uint32_t>(missing);
        // Four values at a time; then the rest one at a time.
        FourBits absent{};
        std::size_t i = 0;
        for (; i + 4 <= count; i += 4) {
            const FourBits bits = {bits_at(i), bits_at(i + 1), bits_at(i + 2), bits_at(i + 3)};
            const auto present =
                static_cast<FourBits>((bits != code) & ((bits & float_exponent_bits) != float_exponent_bits));
            const FourBits taken = (bits & present) | (missing_bits & ~present);
            std::memcpy(values.data() + i, &taken, sizeof taken);
            absent |= ~present;
        }
        bool complete = (absent[0] | absent[1] | absent[2] | absent[3]) == 0;
        for (; i < count; ++i) {
            const std::uint32_t bits = bits_at(i);
            const bool present = bits != code && (bits & float_exponent_bits) != float_exponent_bits;
            values[i] = std::bit_cast<float>(present ? bits : missing_bits);
            complete &= present;
        }
        return complete;
    }

    template <class Place>
    bool read_doubles(std::size_t count, Place place, int variable, float missing, std::span<float> values) const {
        const char* const first = column_start<double>(variable);
        const auto code = missing_code<std::uint64_t>(variable);
        bool complete = true;
        for (std::size_t i = 0; i < count; ++i) {
            const char* stored = first + place(i) * case_bytes_;
            std::uint64_t bits;
            std::memcpy(&bits, stored, sizeof bits);
            double value;
            std::memcpy(&value, stored, sizeof value);
            const auto single = static_cast<float>(value);
            const bool finite = (std::bit_cast<std::uint32_t>(single) & float_exponent_bits) != float_exponent_bits;
            const bool present = bits != code && finite;
            values[i] = present ? single : missing;
            complete &= present;
        }
        return complete;
    }

    const DataFile* file_;
    std::size_t case_bytes_;
    std::vector<char> buffer_;
    int first_buffered_ = 1;
    int buffered_ = 0;
    Case case_;
};

} // namespace nuv
