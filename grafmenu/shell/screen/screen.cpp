#include "grafmenu/shell/screen/screen.hpp"

#include "common/text/strings.hpp"
#include "platform/machine/screen.hpp"

#include <algorithm>

namespace nuv::grafmenu {
namespace {

struct FrameCharacters {
    char top_left, horizontal, top_right, vertical, bottom_left, bottom_right, left_junction, right_junction;
};

const FrameCharacters& characters_of(FrameStyle style) {
    static constexpr FrameCharacters single{'\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xD9', '\xC3', '\xB4'};
    static constexpr FrameCharacters twin{'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xBC', '\xCC', '\xB9'};
    return style == FrameStyle::Single ? single : twin;
}

/// Foreground and background exchanged, without blinking.
std::uint8_t attr_inverse(std::uint8_t attribute) {
    return static_cast<std::uint8_t>((attribute << 4 & 0x7F) | attribute >> 4);
}

/// The cell at a place; none outside the screen.
machine::Cell* cell_at(Place at) {
    if (at.row < 1 || at.row > machine::text_rows() || at.column < 1 || at.column > screen_columns)
        return nullptr;
    return &machine::text_cells()[(at.row - 1) * screen_columns + at.column - 1];
}

template <class Visit>
void for_each_cell(Area area, Visit visit) {
    for (int row = area.row; row <= area.last_row(); ++row)
        for (int column = area.column; column <= area.last_column(); ++column)
            if (machine::Cell* cell = cell_at({row, column}))
                visit(*cell);
}

std::string line_with_ends(char left, char middle, char right, int width) {
    return left + std::string(std::max(width - 2, 0), middle) + right;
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
    case Ink::Terminal: return 0x07;
    case Ink::Alert: return 0x70;
    default: return colours_[static_cast<std::size_t>(ink)];
    }
}

Place Screen::write(Place at, std::string_view text, Ink ink) {
    const std::uint8_t colours = attribute(ink);
    for (const char character : text) {
        if (machine::Cell* cell = cell_at(at))
            *cell = {character, colours};
        ++at.column;
    }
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
    const machine::Cell blank_cell{' ', attribute(ink)};
    for_each_cell(area, [&](machine::Cell& cell) { cell = blank_cell; });
}

void Screen::frame(Area area, FrameStyle style, Ink ink) {
    const FrameCharacters& set = characters_of(style);
    write({area.row, area.column}, line_with_ends(set.top_left, set.horizontal, set.top_right, area.width), ink);
    for (int row = area.row + 1; row < area.last_row(); ++row)
        for (const int column : {area.column, area.last_column()})
            repeat({row, column}, set.vertical, 1, ink);
    write({area.last_row(), area.column}, line_with_ends(set.bottom_left, set.horizontal, set.bottom_right, area.width),
          ink);
}

void Screen::box(Area area, FrameStyle style) {
    clear(area, Ink::Box);
    frame(area, style, Ink::Box);
}

void Screen::divider(Place at, int width, FrameStyle style, Ink ink) {
    const FrameCharacters& set = characters_of(style);
    write(at, line_with_ends(set.left_junction, set.horizontal, set.right_junction, width), ink);
}

void Screen::cursor_to(Place at, CursorShape shape) {
    machine::set_cursor_shape(scan_lines(shape));
    machine::set_cursor_position({.column = std::clamp(at.column, 1, screen_columns) - 1, .row = at.row - 1});
}

void Screen::park_cursor() {
    machine::set_cursor_position({.column = 0, .row = rows()});
}

std::vector<std::uint16_t> Screen::save(Area area) const {
    std::vector<std::uint16_t> cells;
    for_each_cell(area, [&](const machine::Cell& cell) {
        cells.push_back(static_cast<std::uint16_t>(cell.attribute << 8 | static_cast<std::uint8_t>(cell.character)));
    });
    return cells;
}

void Screen::restore(Area area, const std::vector<std::uint16_t>& cells) {
    auto next = cells.begin();
    for_each_cell(area, [&](machine::Cell& cell) {
        if (next == cells.end())
            return;
        cell = {static_cast<char>(*next), static_cast<std::uint8_t>(*next >> 8)};
        ++next;
    });
}

} // namespace nuv::grafmenu
