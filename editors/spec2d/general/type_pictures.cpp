/*
 * Cuts the 16-character sketch of one plot type out of wide text bands that hold four sketches
 * abreast. A type and bar style first become a picture number, which then gives the band and the
 * columns to cut in its five rows. The result holds views into string literals, so it stays valid
 * for the whole run.
 */
#include "editors/spec2d/general/type_pictures.hpp"

#include <algorithm>

namespace nuv::editors {

namespace {

constexpr std::size_t picture_width = 16;
constexpr std::size_t pictures_abreast = 4;
// The box forms of the two range types have no type value of their own, so they take the two
// numbers after Mixed. A type added to the enum before Mixed moves them, and the pictures must
// move along.
constexpr auto upright_boxes = static_cast<std::size_t>(PlotType2D::Mixed) + 1;
constexpr auto lying_boxes = upright_boxes + 1;

/// The pictures in the order of the types, four abreast with a "|" between them.
// clang-format off
constexpr TypePicture bands[] = {
    // SCATTER, LINE, STEP, MIN-MAX (X)
    {UR"(           +  + |          /\   /|         ┌──┐   |         ┬      )",
     UR"(      +  +   +  |    /\   /  \_/ |   ┌──┐  │  └───|     ┬   │   ┬  )",
     UR"(   +    + +     |   /  \_/       |   │  └──┘      | ┬   │   ┴   │  )",
     UR"(  +  + +        | _/             |───┘            | │   ┴       ┴  )",
     UR"( +              |/               |                | ┴              )"},
    // MIN-MAX (Y), BAR (X), BAR (leftY), BAR (rightY)
    {UR"(       ├──────┤ |       ██       |■■■■■           |           ■■■■■)",
     UR"(                |    ██ ██       |■■■■■■■■■■      |      ■■■■■■■■■■)",
     UR"(    ├─────┤     |    ██ ██ ██    |■■■■■■■■■■■■■■  |  ■■■■■■■■■■■■■■)",
     UR"(                | ██ ██ ██ ██ ▄▄ |■■■■■■■■        |        ■■■■■■■■)",
     UR"( ├────┤         | ██ ██ ██ ██ ██ |■■■             |             ■■■)"},
    // BAR (TOP), BAR (DEV), PIE, MPATT BAR
    {UR"( ██ ██ ██ ██ ██ |    ██          |     ▄▄██▒▒     |       ▓▓       )",
     UR"( ██ ██ ██ ██ ▀▀ | ██ ██       ▄▄ |   ▄█████▒▒▒▒   |    ▒▒ ▓▓       )",
     UR"(    ██ ██ ██    |─▀▀─▀▀─▄▄─▄▄─▀▀─|   ██████░░░░   |    ▒▒ ▓▓ ██    )",
     UR"(    ██ ██       |       ██ ██    |   ▀████░░░░░   | ░░ ▒▒ ▓▓ ██ ╬╬ )",
     UR"(       ██       |       ██       |     ▀▀░░░░     | ░░ ▒▒ ▓▓ ██ ╬╬ )"},
    // VORONOI, MIXED, MIN-MAX (X) as boxes, MIN-MAX (Y) as boxes
    {UR"(  +  \  + /  +  |  +    /\    +  |         ██     |       ████████ )",
     UR"(______\__/      |    + /  \ +    |     ██  ██  ██ |                )",
     UR"(      /  \______| ____/ ██ \_____| ██  ██  ▀▀  ██ |    ███████     )",
     UR"( +   /  + \   + |    ██ ██ ▄▄    | ██  ▀▀      ▀▀ |                )",
     UR"(    /      \    | ██ ██ ██ ██ ▄▄ | ▀▀             | ██████         )"},
};
// clang-format on

std::size_t picture_number(PlotType2D type, BarStyle style) {
    if (is_range_type(type) && style == BarStyle::Box)
        return type == PlotType2D::MinMaxX ? upright_boxes : lying_boxes;
    // A value beyond Mixed gets the picture of Mixed; unclamped, it would reach the box pictures
    // or run past the last band.
    return static_cast<std::size_t>(std::min(type, PlotType2D::Mixed));
}

} // namespace

TypePicture type_picture(PlotType2D type, BarStyle style) {
    const std::size_t number = picture_number(type, style);
    TypePicture picture = bands[number / pictures_abreast];
    // A picture and its separator take 17 columns. Number 14, for instance, lies in band 14 / 4 =
    // 3 at column 14 % 4 * 17 = 34.
    for (std::u32string_view& row : picture)
        row = row.substr(number % pictures_abreast * (picture_width + 1), picture_width);
    return picture;
}

} // namespace nuv::editors
