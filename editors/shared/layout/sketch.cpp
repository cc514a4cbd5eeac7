/*
 * Turns a picture from UTF-8 source rows into strings with one byte per screen cell, so that a
 * column is a plain index for the methods that overlay, fill and draw it.
 */
#include "editors/shared/layout/sketch.hpp"

#include "common/text/strings.hpp"
#include "platform/machine/code_page.hpp"

namespace nuv::editors {

Sketch::Sketch(const SketchArt& art, int width) {
    for (const std::string_view row : art)
        rows_.push_back(str_pad_blank(machine::from_utf8(row), width));
}

void Sketch::put_behind(std::string_view text, int column, int row) {
    const std::string characters = machine::from_utf8(text);
    std::string& line = rows_.at(row);
    const std::size_t start = static_cast<std::size_t>(column);
    // Every cell that the text would take must be blank: three characters at column 2 need the
    // next non-blank at column 5 or later. An entirely blank rest gives npos, which passes too.
    if (start + characters.size() <= line.size() && line.find_first_not_of(' ', start) >= start + characters.size())
        line.replace(start, characters.size(), characters);
}

void Sketch::fill(char placeholder, const Sketch& texture) {
    for (std::size_t row = 0; row < rows_.size(); ++row)
        for (std::size_t column = 0; column < rows_[row].size(); ++column)
            if (rows_[row][column] == placeholder)
                rows_[row][column] = texture.rows_[row].at(column);
}

void Sketch::draw(machine::CursorPosition corner, Attribute attribute) const {
    for (const std::string& row : rows_)
        scr_write_text_attr(row, attribute, corner.column, corner.row++);
}

} // namespace nuv::editors
