#pragma once

#include "editors/spec2d/editor_2d.hpp"

namespace nuv::editors {

/// Runs CATEGORIZED MULTIPLOT for a graph in a categorized mode, provided that it has categories.
void categorized_multiplot_window(Editor2D& editor);

} // namespace nuv::editors
