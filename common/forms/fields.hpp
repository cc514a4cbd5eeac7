#pragma once

#include "common/forms/bindings.hpp"
#include "common/forms/field.hpp"

/// The kit's own kinds of field.
namespace nuv {

/// A field without a value, chosen with Enter. Its first letter is its hot key.
FormField button();

/// An entry of a list that Space, Backspace or a click marks. See `Form::is_marked`.
FormField markable_entry();

/// A text that is no longer than its field. A character starts it anew; Space and other keys edit the old text.
FormField text_field(TextRef text);

/// A text that may be longer than its field, and scrolls while it is edited.
FormField scrolling_text_field(TextRef text);

/// How a choice shows its entries, and which one a digit picks.
struct ChoiceStyle {
    bool centred = true;
    int first_digit = 0; ///< The digit that picks the first entry.
};

/// One of several texts, by its index. Space, PgDn and a click take the next, Backspace and PgUp the one before.
FormField choice_field(IntegerRef index, ChoiceTexts entries, const ChoiceStyle& style = {});

} // namespace nuv
