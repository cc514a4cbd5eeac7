#pragma once

#include "grafwin/window/graph_window_state.hpp"

namespace nuv::grafwin {

/// Where the 16 x 16 cells of a font table stand on a page, given the width of its frame and the room of a digit.
Rect font_table_grid(Rect page, int frame_width, Size digit);

/// Shows the characters of the font of the drawing tools. On the screen the user may then try other fonts and sizes.
FontTablesEnd font_tables_loop(GraphWindowState& window);

} // namespace nuv::grafwin
