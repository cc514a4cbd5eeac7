#pragma once

#include "common/data/container.hpp"

#include <string_view>

namespace nuv::grafmenu {

class Console;

/// Says on the last two rows why a file could not be opened as the expected kind, and waits for a key.
void datafile_show_error(Console& console, std::string_view name, DataFileKind expected, const DataFileError& error);

} // namespace nuv::grafmenu
