#pragma once

#include "common/screen/text_screen.hpp"

#include <array>
#include <string>

namespace nuv::editors {

/// A small picture of a graph type as it stands in the source: rows of UTF-8, so that it can be seen there.
using SketchArt = std::array<std::string_view, 7>;

/// Such a picture in the screen's characters, to be drawn on and shown.
class Sketch {
public:
    /// Rows that are too short are filled up with blanks.
    Sketch(const SketchArt& art, int width);

    /// Writes a text, given in UTF-8, where the picture leaves room for all of it, so that none of it is cut.
    void put_behind(std::string_view text, int column, int row);

    /// Wherever the letter `placeholder` stands, shows the same cell of another picture.
    void fill(char placeholder, const Sketch& texture);

    /// Puts the picture on the screen.
    void draw(machine::CursorPosition corner, Attribute attribute) const;

private:
    std::vector<std::string> rows_;
};

/// Dark on a light ground.
inline constexpr Attribute black_sketch = 0x70;
inline constexpr Attribute red_sketch = 0x74;

} // namespace nuv::editors
