#pragma once

#include "editors/shared/forms/error_box.hpp"

namespace nuv::auxiliary {

/// The text of any error number. Those without one of their own are a "System error" or a "Generic error".
editors::ErrorText error_text(ErrorNumber number);

} // namespace nuv::auxiliary
