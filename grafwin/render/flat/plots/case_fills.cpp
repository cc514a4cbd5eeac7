#include "grafwin/render/flat/plots/case_fills.hpp"

namespace nuv::grafwin {
namespace {

/// A code is its pattern times this, plus its colour.
constexpr int pattern_unit = 256;
constexpr int pattern_in_place_of_solid = 18;

} // namespace

std::optional<CaseFill> CaseFills::take(int case_index) {
    const PointXY stored = codes_.read_at(case_index);
    const int code = point_is_missing(stored) ? auto_fill_style() : float_to_offset(stored.x);
    if (code == 0)
        return std::nullopt;
    const int pattern = std::abs(code) / pattern_unit % fill_pattern_count;
    int colour = std::abs(code) % colour_count;
    if (colour == background_)
        colour = (colour + colour_count / 2) % colour_count;
    return CaseFill{.style = {static_cast<u8>(pattern), static_cast<u8>(colour)}, .exploded = code < 0};
}

int CaseFills::auto_fill_style() {
    ++automatic_count_;
    const int pattern = automatic_count_ % fill_pattern_count;
    const int code = (avoids_solid_ && pattern == solid_pattern ? pattern_in_place_of_solid : pattern) * pattern_unit +
                     automatic_count_ % colour_count;
    return code != 0 ? code : auto_fill_style();
}

} // namespace nuv::grafwin
