#pragma once

#include "common/forms/fields.hpp"
#include "editors/shared/forms/vocabularies.hpp"

/// The choices of the settings screens. Each comment gives the slots that the field needs.
namespace nuv::editors {

/// One of the entries, at the left of its field.
FormField list_field(IntegerRef index, ChoiceTexts entries);

/// OFF or ON; any byte but 0 is ON. 3 slots.
FormField switch_field(const IntegerRef& on);

/// A graph colour 0..15, which on a colour display is written in that colour. 2 slots.
FormField colour_field(const IntegerRef& colour);

/// One of the ten sizes. 1 slot.
FormField size_field(IntegerRef size);

/// One of the 7 line styles. 7 slots.
FormField line_style_field(IntegerRef style);

/// A marker, or none. 3 slots.
FormField marker_field(IntegerRef marker);

/// One of the 35 fill patterns. 7 slots.
FormField pattern_field(IntegerRef pattern);

/// An empty, protected field, for a place that has no meaning at present.
FormField blank_field();

/// A protected field that shows a text as if it were part of the form's.
FormField label_field(std::string_view text);

} // namespace nuv::editors
