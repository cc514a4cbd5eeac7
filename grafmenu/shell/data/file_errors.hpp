#pragma once

#include "common/data/container.hpp"
#include "grafmenu/shell/screen/screen.hpp"

#include <string_view>

namespace nuv::grafmenu {

class Console;

/// Says in two lines from `at` why a file could not be opened as the expected kind, and waits for a key: at the end of
/// row 25 when the message stands on row 24, else on the bottom row.
void datafile_show_error(Console& console, Place at, std::string_view name, DataFileKind expected,
                         const DataFileError& error);

} // namespace nuv::grafmenu
