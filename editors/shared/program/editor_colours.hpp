#pragma once

#include "common/forms/colours.hpp"
#include "records/shared_record.hpp"

namespace nuv::editors {

/// The colours of the forms of the editors and the auxiliary programs: the user's screen colours, with marked fields
/// on blue and a marked field under the cursor on green. Without a colour display, shades.
FormColours editor_colours(const SharedRecord& record);

} // namespace nuv::editors
