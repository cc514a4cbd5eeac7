#pragma once

#include "common/forms/colours.hpp"

namespace nuv {

struct SharedRecord;

/// The colours for a program's `FormKit`: the user's screen colours on a colour display, else shades.
FormColours form_colours_of(const SharedRecord& record);

} // namespace nuv
