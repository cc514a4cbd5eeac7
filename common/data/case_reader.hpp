#pragma once

#include "common/data/case.hpp"
#include "common/data/data_file.hpp"

#include <bit>
#include <cstdint>
#include <cstring>
#include <ranges>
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
        return read_singles_in(numbers, variable, missing, values);
    }
    /// The same for the `count` buffered cases from `first` on.
    bool read_singles(int first, int count, int variable, float missing, std::span<float> values) const {
        return read_singles_in(std::views::iota(first, first + count), variable, missing, values);
    }

private:
    bool fill(int first);

    /// The bits of a float that no finite value has.
    static constexpr std::uint32_t float_exponent_bits = 0x7F800000;

    template <class Numbers>
    bool read_singles_in(const Numbers& numbers, int variable, float missing, std::span<float> values) const {
        return case_.layout_.double_precision()
                   ? read_singles_of<double, std::uint64_t>(numbers, variable, missing, values)
                   : read_singles_of<float, std::uint32_t>(numbers, variable, missing, values);
    }

    template <class Stored, class Bits, class Numbers>
    bool read_singles_of(const Numbers& numbers, int variable, float missing, std::span<float> values) const {
        const std::size_t column = case_.layout_.name_bytes + (variable - 1) * sizeof(Stored);
        const char* const first = buffer_.data() + column;
        Bits missing_code;
        std::memcpy(&missing_code, case_.missing_codes_ + (variable - 1) * sizeof(Stored), sizeof(Bits));
        bool complete = true;
        for (std::size_t i = 0; i < std::size(numbers); ++i) {
            const char* stored = first + static_cast<std::size_t>(numbers[i] - first_buffered_) * case_bytes_;
            Bits bits;
            std::memcpy(&bits, stored, sizeof(Bits));
            Stored value;
            std::memcpy(&value, stored, sizeof(Stored));
            const auto single = static_cast<float>(value);
            const bool finite = (std::bit_cast<std::uint32_t>(single) & float_exponent_bits) != float_exponent_bits;
            const bool present = bits != missing_code && finite;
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
