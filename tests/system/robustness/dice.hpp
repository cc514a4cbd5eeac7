#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace nuv::test {

/// Random choices that follow from a seed alone, whatever the compiler and its library (SplitMix64).
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    /// One of 0..count-1.
    std::size_t below(std::size_t count) { return next() % count; }
    int between(int least, int most) { return least + static_cast<int>(below(most - least + 1)); }
    bool one_in(std::size_t count) { return below(count) == 0; }

    template <class Range>
    auto pick(const Range& choices) {
        return choices[below(std::size(choices))];
    }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }

private:
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    std::uint64_t state_;
};

} // namespace nuv::test
