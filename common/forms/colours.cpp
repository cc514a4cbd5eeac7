/*
 * Looks up a form's attributes by field state or by mark-up letter.
 */
#include "common/forms/colours.hpp"

namespace nuv {

Attribute FormColours::attr_default(FieldState state) const {
    switch (state) {
    case FieldState::Marked: return marked_field;
    case FieldState::Current: return current_field;
    case FieldState::CurrentMarked: return current_marked_field;
    case FieldState::Edited: return edited_field;
    // `Normal` comes here too, as would a new state without a case.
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
    // The letter 't' has no case of its own and gets its attribute here.
    default: return text;
    }
}

} // namespace nuv
