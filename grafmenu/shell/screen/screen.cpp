#include "grafmenu/shell/screen/screen.hpp"

#include "common/screen/frame.hpp"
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

machine::CursorShape scan_lines(CursorShape shape) {
    const bool insert = shape == CursorShape::Insert;
    if (machine::is_monochrome())
        return insert ? machine::CursorShape{9, 13} : machine::CursorShape{12, 13};
    if (machine::text_rows() > machine::standard_text_rows)
        return insert ? machine::CursorShape{1, 5} : machine::CursorShape{4, 4};
    return insert ? machine::CursorShape{3, 7} : machine::CursorShape{6, 7};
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

void Screen::clear(Area area, Ink ink) {
    for (int row = area.row; row <= area.last_row(); ++row)
        blank({row, area.column}, area.width, ink);
}

void Screen::frame(Area area, FrameStyle style, Ink ink) {
    form_frame_draw(style == FrameStyle::Single ? Frame::Single : Frame::Double, area.cells(), attribute(ink));
}

void Screen::box(Area area, FrameStyle style) {
    clear(area, Ink::Box);
    frame(area, style, Ink::Box);
}

void Screen::divider(Place at, int width, FrameStyle style, Ink ink) {
    const std::string_view pieces = style == FrameStyle::Single ? "\xC3\xC4\xB4" : "\xCC\xCD\xB9";
    write(at, pieces[0] + std::string(std::max(width - 2, 0), pieces[1]) + pieces[2], ink);
}

void Screen::cursor_to(Place at, CursorShape shape) {
    machine::set_cursor_shape(scan_lines(shape));
    machine::set_cursor_position({.column = std::clamp(at.column, 1, screen_columns) - 1, .row = at.row - 1});
}

void Screen::park_cursor() {
    scr_park_cursor();
}

} // namespace nuv::grafmenu
