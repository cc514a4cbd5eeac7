#include "grafmenu/shell/screen/screen.hpp"

#include "common/screen/text_screen.hpp"
#include "common/text/strings.hpp"

#include <algorithm>

namespace nuv::grafmenu {
namespace {

constexpr Attribute grey_on_black = 0x07, black_on_grey = 0x70;

/// Foreground and background exchanged, without blinking.
Attribute attr_inverse(Attribute attribute) {
    constexpr Attribute blink = 0x80;
    return scr_swap_attr(attribute) & ~blink;
}

/// The scan lines of the normal and of the insert cursor.
struct CursorShapes {
    machine::CursorShape normal, insert;
};

/// The cursors of a monochrome display, of a colour display with more than 25 rows and of one with 25.
using CursorShapeTable = std::array<CursorShapes, 3>;
constexpr CursorShapeTable cursor_shapes = {{{{12, 13}, {9, 13}}, {{4, 4}, {1, 5}}, {{6, 7}, {3, 7}}}};

void cursor_set_shape(CursorShape shape) {
    const std::size_t display = machine::is_monochrome()                             ? 0
                                : machine::text_rows() > machine::standard_text_rows ? 1
                                                                                     : 2;
    const CursorShapes& shapes = cursor_shapes[display];
    machine::set_cursor_shape(shape == CursorShape::Insert ? shapes.insert : shapes.normal);
}

/// The characters of a frame style.
struct FramePieces {
    char top_left, horizontal, top_right, vertical, bottom_left, bottom_right, left_junction, right_junction,
        top_junction, bottom_junction;
};

/// The frames in the order of `FrameStyle`.
using FrameStyles = std::array<FramePieces, static_cast<std::size_t>(FrameStyle::Blank) + 1>;

// clang-format off
constexpr FrameStyles frame_styles = {{
    {'\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xD9', '\xC3', '\xB4', '\xC2', '\xC1'},
    {'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xBC', '\xCC', '\xB9', '\xCB', '\xCA'},
    {'\xD5', '\xCD', '\xB8', '\xB3', '\xD4', '\xBE', '\xC6', '\xB5', '\xD1', '\xCF'},
    {'\xD6', '\xC4', '\xB7', '\xBA', '\xD3', '\xBD', '\xC7', '\xB6', '\xD2', '\xD0'},
    {'\xC5', '\xC4', '\xC5', '\xB3', '\xC5', '\xC5', '\xC5', '\xC5', '\xC2', '\xC1'},
    {' ',     ' ',     ' ',     ' ',     ' ',     ' ',     ' ',     ' ',     ' ',     ' '},
}};
// clang-format on

constexpr const FramePieces& pieces_of(FrameStyle style) {
    return frame_styles[static_cast<std::size_t>(style)];
}

} // namespace

bool monochrome_display() {
    return machine::is_monochrome();
}

ColourTable default_colours() {
    if (monochrome_display())
        return {0x07, 0x07, 0x0F, 0x07, 0x70, 0x70, 0x07};
    return {0x70, 0x79, 0x74, 0x7F, 0x17, 0x07, 0x07};
}

int Screen::rows() const {
    return machine::text_rows();
}

std::uint8_t Screen::attribute(Ink ink) const {
    switch (ink) {
    case Ink::HotkeyInverse: return attr_inverse(attribute(Ink::Hotkey));
    case Ink::BoxInverse: return attr_inverse(attribute(Ink::Box));
    case Ink::Terminal: return grey_on_black;
    case Ink::Alert: return black_on_grey;
    default: return colours_[static_cast<std::size_t>(ink)];
    }
}

Place Screen::write(Place at, std::string_view text, Ink ink) {
    const std::uint8_t colours = attribute(ink);
    for (const char character : text)
        scr_put_cell(character, colours, at.column++ - 1, at.row - 1);
    return at;
}

Place Screen::write_field(Place at, std::string_view text, int width, Ink ink) {
    return write(at, str_pad_blank(text, std::max(width, 0)), ink);
}

Place Screen::write_hotkey(Place at, std::string_view text, int hot_length) {
    const std::string_view hot = text.substr(0, hot_length);
    return write(write(at, hot, Ink::Hotkey), text.substr(hot.size()));
}

Place Screen::repeat(Place at, char character, int count, Ink ink) {
    return write(at, std::string(std::max(count, 0), character), ink);
}

void Screen::clear_rect(Area area, Ink ink) {
    for (int row = area.row; row <= area.last_row(); ++row)
        blank_row({row, area.column}, area.width, ink);
}

void Screen::frame(Area area, FrameStyle style, Ink ink) {
    const FramePieces& pieces = pieces_of(style);
    const std::string line(std::max(area.width - 2, 0), pieces.horizontal);
    write({area.row, area.column}, pieces.top_left + line + pieces.top_right, ink);
    for (int row = area.row + 1; row < area.last_row(); ++row) {
        write({row, area.column}, std::string_view(&pieces.vertical, 1), ink);
        write({row, area.last_column()}, std::string_view(&pieces.vertical, 1), ink);
    }
    write({area.last_row(), area.column}, pieces.bottom_left + line + pieces.bottom_right, ink);
}

void Screen::open_frame(Area area, FrameStyle style) {
    clear_rect(area, Ink::Box);
    frame(area, style, Ink::Box);
}

void Screen::hline_ends(Place at, int width, FrameStyle style, Ink ink) {
    const FramePieces& pieces = pieces_of(style);
    write(at, pieces.left_junction + std::string(std::max(width - 2, 0), pieces.horizontal) + pieces.right_junction,
          ink);
}

void Screen::cursor_to(Place at, CursorShape shape) {
    cursor_set_shape(shape);
    machine::set_cursor_position({.column = std::clamp(at.column, 1, screen_columns) - 1, .row = at.row - 1});
}

void Screen::park_cursor() {
    scr_park_cursor();
}

} // namespace nuv::grafmenu
