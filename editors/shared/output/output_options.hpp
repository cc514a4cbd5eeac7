#pragma once

#include "common/forms/form_kit.hpp"
#include "records/shared_record.hpp"

namespace nuv::editors {

/// Runs OUTPUT OPTIONS and stores its choices, in the shared block and in "cgi.cfg". Gives what the user asks for next:
/// `ShowGraph` or `GeneralLayout`. Without a device configuration it leaves for the graphics menu.
RequestCode outopt_screen(FormKit& kit, SharedRecord& record);

} // namespace nuv::editors
