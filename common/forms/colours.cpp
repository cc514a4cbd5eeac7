#include "common/forms/colours.hpp"

namespace nuv {

Attribute FormColours::attr_default(FieldState state) const {
    switch (state) {
    case FieldState::Marked: return marked_field;
    case FieldState::Current: return current_field;
    case FieldState::CurrentMarked: return current_marked_field;
    case FieldState::Edited: return edited_field;
    default: return normal_field;
    }
}

Attribute FormColours::named(char letter) const {
    switch (letter) {
    case 'n': return normal_field;
    case 's': return marked_field;
    case 'h': return current_field;
    case 'd': return current_marked_field;
    case 'e': return edited_field;
    case 'k': return key_text;
    case 'b': return border;
    case 'l': return title;
    case 'i': return inverse;
    default: return text;
    }
}

FormColours FormColours::second_set() {
    return {.normal_field = 0x05,
            .marked_field = 0x04,
            .current_field = 0x20,
            .current_marked_field = 0x40,
            .edited_field = 0x04,
            .key_text = 0x04,
            .spare = 0x03,
            .text = 0x03,
            .border = 0x02,
            .title = 0x20,
            .inverse = 0x03,
            .in_colour = true};
}

} // namespace nuv
