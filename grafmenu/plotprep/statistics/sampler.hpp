#pragma once

#include <cstdint>

namespace nuv::grafmenu {

/// The random numbers that thin out the cases of a matrix: a multiplicative generator with a fixed seed, whose state
/// runs on from one graph to the next for as long as the program runs.
class Sampler {
public:
    /// The first number of the run lies just above 1, so that the first case offered is never taken; all later ones
    /// lie in [0, 1).
    double random_uniform() {
        if (first_use_) {
            first_use_ = false;
            state_ = seed;
        } else {
            state_ = state_ * multiplier % modulus;
        }
        return static_cast<double>(state_) / modulus;
    }

private:
    static constexpr std::uint32_t modulus = 131072;
    static constexpr std::uint32_t multiplier = 8197;
    static constexpr std::uint32_t seed = 131075;

    std::uint32_t state_ = 0;
    bool first_use_ = true;
};

} // namespace nuv::grafmenu
