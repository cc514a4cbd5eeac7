#pragma once

#include "editors/spec2d/editor_2d.hpp"

namespace nuv::editors {

/// Runs PIE/MPBAR/LAYOUT for a plot, near column 0..2 of DATA/LAYOUT: the pie's place and size and, if the plot has
/// codes, the name and look of each case. A negative radius is reported and not stored.
void pie_layout_screen(Editor2D& editor, int slot, int column);

} // namespace nuv::editors
