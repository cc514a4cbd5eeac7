/*
 * Indexes a compiled-in font by unsigned code, as a plain `char` may be negative.
 */
#include "platform/machine/glyphs.hpp"

namespace nuv::machine {

const Glyph& screen_glyph(char character) {
    static constexpr std::array<Glyph, 256> font{{
#include "screen_font.inc"
    }};
    return font[static_cast<unsigned char>(character)];
}

} // namespace nuv::machine
