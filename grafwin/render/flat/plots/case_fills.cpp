/*
 * Turns a case's stored code into a fill, or takes the next of a running series when the code is
 * missing, so the order of the calls decides the automatic fills.
 */
#include "grafwin/render/flat/plots/case_fills.hpp"

namespace nuv::grafwin {

std::optional<CaseFill> CaseFills::take(int case_index) {
    const PointXY stored = codes_.read_at(case_index);
    const FillStyleCode style = point_is_missing(stored) ? auto_fill_style() : FillStyleCode::of(stored.x);
    if (style.explode == Explode::Off)
        return std::nullopt;
    int colour = style.colour % colour_count;
    // Half a turn of the palette separates the fill from the background: background 0 moves the
    // colour to colour_count / 2.
    if (colour == background_)
        colour = (colour + colour_count / 2) % colour_count;
    return CaseFill{.style = {static_cast<u8>(style.pattern % fill_pattern_count), static_cast<u8>(colour)},
                    .exploded = style.explode == Explode::Yes};
}

FillStyleCode CaseFills::auto_fill_style() {
    const FillStyleCode style = FillStyleCode::numbered(++automatic_count_);
    if (style.code() == 0)
        return auto_fill_style();
    return avoids_solid_ ? style.without_solid() : style;
}

} // namespace nuv::grafwin
