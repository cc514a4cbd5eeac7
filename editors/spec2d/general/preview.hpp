#pragma once

#include "editors/spec2d/editor_2d.hpp"

namespace nuv::editors {

/// Sketches the graph in the top left corner of GENERAL/LAYOUT: axes, ticks, scale values, gridlines and plot type.
void gen2d_preview(const Editor2D& editor);

} // namespace nuv::editors
