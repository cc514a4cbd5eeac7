#pragma once

#include <string>

namespace nuv::grafmenu {

/// Today as MM-DD-YY.
std::string date_text();

/// The time of day as hh:mm:ss.
std::string time_text();

} // namespace nuv::grafmenu
