#pragma once

#include "common/screen/text_screen.hpp"

namespace nuv {

/// How a field is to be painted.
enum class FieldState { Normal, Marked, Current, CurrentMarked, Edited };

/// The attributes of a form's pieces, each with the letter by which "^c[..]" names it. The defaults suit any display.
struct FormColours {
    Attribute normal_field = 0x07;         ///< n
    Attribute marked_field = 0x01;         ///< s
    Attribute current_field = 0x70;        ///< h
    Attribute current_marked_field = 0x09; ///< d
    Attribute edited_field = 0x0F;         ///< e
    Attribute key_text = 0x0F;             ///< k
    Attribute spare = 0x07;                ///< No letter names it, and the kit draws nothing in it.
    Attribute text = 0x07;                 ///< t
    Attribute border = 0x07;               ///< b
    Attribute title = 0x70;                ///< l
    Attribute inverse = 0x70;              ///< i
    bool in_colour = false;                ///< Whether the display shows colours at all.

    /// The attribute of a field in a state, where the field has no colouring of its own.
    Attribute attr_default(FieldState state) const;

    /// The attribute that a letter names; `text` for an unknown one.
    Attribute named(char letter) const;
};

/// What a program gives its marked fields, where the screen colours do not say.
struct FieldMarks {
    Attribute marked = 0x01;
    Attribute current_marked = 0x09;
};

} // namespace nuv
