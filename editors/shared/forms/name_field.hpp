#pragma once

#include "common/forms/fields.hpp"

namespace nuv::editors {

/// A file name that is edited as soon as the field is current, with the cursor at its end. A character typed first
/// takes the old name's place; any other key first edits the old name.
FormField file_name_field(TextRef name);

} // namespace nuv::editors
