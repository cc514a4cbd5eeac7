#pragma once

#include "common/forms/colours.hpp"

#include <string>
#include <vector>

/// The lines that describe a form. Everything but these codes is shown as it stands:
///
///     ^f[text]  a field; each "_" in it is a slot for one character of the value
///     ^p[text]  the same, but protected: the cursor passes over it
///     ^w[n]     a field of n slots
///     ^c[x]     the colour from here on, later lines too: an attribute in decimal, or a letter of `FormColours`
///     ^a[n]     the character with code n
///     ^r[n]     at the start of a line: the line stands n times
///     ^x        any other character x itself, also inside a field: "^^", "^_", "^]"
namespace nuv {

using FormMarkup = std::vector<std::string>;

/// Where the mark-up puts a field, counted from the text's top left cell.
struct FieldPlace {
    int row = 0, column = 0;
    int line_index = 0;     ///< How many fields stand before it on its row.
    std::string text;       ///< As shown without a value.
    std::vector<int> slots; ///< The cells of `text` that take the value's characters.
    bool is_protected = false;

    int width() const { return static_cast<int>(text.size()); }
};

/// Mark-up turned into cells.
struct FormText {
    std::vector<std::vector<machine::Cell>> rows; ///< All of `width` cells.
    int width = 0;
    std::vector<FieldPlace> fields; ///< In reading order.
};

/// Lays the lines out.
FormText markup_parse(const FormMarkup& lines, const FormColours& colours);

/// The mark-up that shows a text unchanged, inside a field or outside.
std::string markup_quote(std::string_view text);

/// The mark-up of a line with the codes of its fields quoted, so that they show as text. Colours and characters keep
/// their codes.
std::string markup_without_fields(std::string_view line);

} // namespace nuv
