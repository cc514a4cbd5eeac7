#pragma once

#include "records/styles.hpp"

#include <algorithm>
#include <cstdlib>

namespace nuv {

/// Whether a slice or bar stands in its place, apart from the others, or is left out.
enum class Explode : u8 { No, Yes, Off };

/// The look of one slice or bar, which the plot's codes hold as one number.
struct FillStyleCode {
    static constexpr int pattern_unit = 256;

    u8 pattern = 0;
    u8 colour = 0;
    Explode explode = Explode::No;

    /// Takes a code apart.
    static FillStyleCode of(float code) {
        const int whole = static_cast<int>(std::clamp<float>(code, -INT16_MAX, INT16_MAX));
        return {.pattern = static_cast<u8>(std::abs(whole) / pattern_unit),
                .colour = static_cast<u8>(std::abs(whole) % pattern_unit),
                .explode = whole == 0  ? Explode::Off
                           : whole < 0 ? Explode::Yes
                                       : Explode::No};
    }

    /// The n-th of the series that goes through patterns and colours together.
    static FillStyleCode numbered(int n) {
        return {.pattern = static_cast<u8>(n % fill_pattern_count), .colour = static_cast<u8>(n % colour_count)};
    }

    /// With dots in place of a solid fill, as the automatic styles of bars are.
    FillStyleCode without_solid() const {
        constexpr u8 dots = 18;
        return {pattern == solid_pattern ? dots : pattern, colour, explode};
    }

    /// The pattern in the high byte and the colour in the low; negative when exploded, and 0 when left out.
    int code() const {
        const int fill = explode == Explode::Off ? 0 : pattern * pattern_unit + colour;
        return explode == Explode::Yes ? -fill : fill;
    }
};

} // namespace nuv
