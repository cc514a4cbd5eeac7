#pragma once

#include "records/fields.hpp"

namespace nuv {

/// The text attributes that the user has chosen for a colour display.
struct ScreenColours {
    u8 text;
    u8 field;
    u8 highlight; ///< the field being edited, and the names of keys
    u8 border;
    u8 accent;
    u8 current_field;
    Reserved<2> reserved;
};
static_assert(sizeof(ScreenColours) == 8);

/// The colours until the user chooses others.
inline constexpr ScreenColours default_screen_colours{.text = 0x03,
                                                      .field = 0x05,
                                                      .highlight = 0x04,
                                                      .border = 0x02,
                                                      .accent = 0x01,
                                                      .current_field = 0x20,
                                                      .reserved = {0x07, 0x07}};

} // namespace nuv
