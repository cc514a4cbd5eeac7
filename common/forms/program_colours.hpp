#pragma once

#include "common/forms/colours.hpp"

namespace nuv {

struct SharedRecord;

/// The colours for a program's `FormKit`: on a colour display the user's screen colours, with the program's own for
/// marked fields; else the kit's first set with bright normal fields.
FormColours form_colours_of(const SharedRecord& record, FieldMarks marks);

} // namespace nuv
