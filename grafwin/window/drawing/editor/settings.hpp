#pragma once

#include "codes/keys.hpp"
#include "grafwin/window/drawing/editor/sketch.hpp"

namespace nuv::grafwin {

/// The backgrounds: none, then the fill patterns.
inline constexpr int background_count = 1 + fill_pattern_count;

/// Carries out a function key, or the mouse click that stands for one, and tells whether the key is one.
/// With Shift a setting steps backwards.
bool change_setting(const GraphContext& graph, Sketch& sketch, KeyCode key);

} // namespace nuv::grafwin
