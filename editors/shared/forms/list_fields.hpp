#pragma once

#include "common/forms/fields.hpp"
#include "editors/shared/forms/vocabularies.hpp"

/// The choices of the settings screens. Each comment gives the slots that the field needs.
namespace nuv::editors {

/// One of the entries, at the left of its field.
Field list_field(IntegerRef index, ChoiceTexts entries);

/// OFF or ON; any byte but 0 is ON. 3 slots.
Field switch_field(const IntegerRef& on);

/// A graph colour 0..15, which on a colour display is written in that colour. 2 slots.
Field colour_field(const IntegerRef& colour);

/// One of the ten sizes. 1 slot.
Field size_field(IntegerRef size);

/// One of the 7 line styles. 7 slots.
Field line_style_field(IntegerRef style);

/// A marker, or none. 3 slots.
Field marker_field(IntegerRef marker);

/// One of the 35 fill patterns. 7 slots.
Field pattern_field(IntegerRef pattern);

/// An empty, protected field, for a place that has no meaning at present.
Field blank_field();

/// A protected field that shows a text as if it were part of the form's.
Field label_field(std::string_view text);

} // namespace nuv::editors
