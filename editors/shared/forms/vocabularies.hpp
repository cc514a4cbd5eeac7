#pragma once

#include <array>
#include <string_view>

/// The entries of the choices that the screens share, each in the order of its stored code.
namespace nuv::editors::vocabulary {

template <std::size_t Size>
using Words = std::array<std::string_view, Size>;

// clang-format off
inline constexpr Words<2> off_on = {"OFF", "ON"};
inline constexpr Words<10> sizes = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
inline constexpr Words<16> colours = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
};

inline constexpr Words<7> line_styles = {
    "\xC4\xC4\xC4\xC4\xC4\xC4\xC4", // solid
    "\xC4\xC4\xC4 \xC4\xC4\xC4",    // long dashes
    "\xFA\xFA\xFA\xFA\xFA\xFA\xFA", // dots
    "\xC4\xFA\xC4\xFA\xC4\xFA\xC4", // dash-dot
    "\xC4\xC4 \xC4\xC4 \xC4",       // dashes
    "\xC4\xFA\xFA\xC4\xFA\xFA\xC4", // dash-dot-dot
    "\xC4 \xC4 \xC4 \xC4",          // short dashes
};

/// The last entry stands for no marker.
inline constexpr Words<11> markers = {
    " + ", " * ", " \x04 ", " \x7F ", " \xFE ", " \x07 ", "(\x04)", "(\x7F)", "(\xFE)", "(\x07)", "   ",
};

inline constexpr Words<35> fill_patterns = {
    "[     ]",
    "\xDB\xDB\xDB\xDB\xDB\xDB\xDB",
    R"(\\\\\\\)",
    R"(\ \ \ \)",
    R"(\  \  \)",
    "\xB1\xB1\xB1\xB1\xB1\xB1\xB1",
    "\xB0\xB0\xB0\xB0\xB0\xB0\xB0",
    "XXXXXXX",
    "\xB2\xB2\xB2\xB2\xB2\xB2\xB2",
    "\xB3\xB3\xB3\xB3\xB3\xB3\xB3",
    "// / //",
    "\xB3 \xB3 \xB3 \xB3",
    "brick-h",
    "dots:1 ",
    "spec:1 ",
    "spec:2 ",
    "spec:3 ",
    "spec:4 ",
    "dots:3 ",
    "dots:4 ",
    "dots:5 ",
    "\xF0\xF0\xF0\xF0\xF0\xF0\xF0",
    "=======",
    "\xC5\xC5\xC5\xC5\xC5\xC5\xC5",
    "brick-s",
    "^^^^^^^",
    "tiles-s",
    "tiles-h",
    "spec:5 ",
    " balls ",
    " chess ",
    "dots:2 ",
    " // // ",
    "',',','",
    "brick-v",
};

inline constexpr Words<13> plot_types = {
    "SCATTER", "LINE", "STEP", "MIN-MAX (X)", "MIN-MAX (Y)", "BAR (X)", "BAR (leftY)", "BAR (rightY)", "BAR (TOP)",
    "BAR (DEV)", "PIE", "MPATT BAR", "VORONOI",
};
inline constexpr Words<9> fit_types = {"OFF", "LIN", "LOG", "EXP", "SPLINE", "POLYNO", "LSQUAR", "EXP SM", "CUSTOM"};
inline constexpr Words<5> figures = {"NONE", "only X", "only Y", "X-Y", "labels"};
// clang-format on

/// The entries and one more, such as "OFF" or "MIXED".
template <std::size_t Size>
constexpr Words<Size + 1> with(const Words<Size>& words, std::string_view last) {
    Words<Size + 1> all;
    for (std::size_t i = 0; i < Size; ++i)
        all[i] = words[i];
    all[Size] = last;
    return all;
}

} // namespace nuv::editors::vocabulary
