#pragma once

#include "codes/drawing.hpp"
#include "records/fields.hpp"

// Groups of style bytes. Any byte may hold `style_unset`, or whatever a file held: bound it before it indexes a table.
namespace nuv {

/// The colour and size step of a text.
struct TextStyle {
    u8 colour;
    u8 size;
};

/// The colour and width step of a solid line.
struct Pen {
    u8 colour;
    u8 width;
};

/// The dashes, colour and width step of a line.
struct LineStyle {
    LineType type;
    u8 colour;
    u8 width;
};

/// The symbol, colour and size step of a point.
struct MarkerStyle {
    MarkerType type;
    u8 colour;
    u8 size;
};

/// The pattern and colour of an area.
struct FillStyle {
    u8 pattern;
    u8 colour;
};

/// Styles that leave everything to the style file.
inline constexpr TextStyle unset_text{style_unset, style_unset};
inline constexpr Pen unset_pen{style_unset, style_unset};
inline constexpr LineStyle unset_line{LineType::Unset, style_unset, style_unset};
inline constexpr MarkerStyle unset_marker{MarkerType::Unset, style_unset, style_unset};
inline constexpr FillStyle unset_fill{style_unset, style_unset};
inline constexpr Flag unset_flag = std::bit_cast<Flag>(style_unset);

} // namespace nuv
