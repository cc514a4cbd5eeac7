#pragma once

#include "codes/keys.hpp"
#include "grafwin/window/drawing/editor/sketch.hpp"

namespace nuv::grafwin {

/// Carries out a key that types, deletes, aligns the text or moves its cursor. Other keys do nothing.
void edit_text(const GraphContext& graph, Sketch& sketch, KeyCode key);

/// The key and the meaning of a control code, as the help window has them; empty for any other character.
std::string_view code_description(char character);

} // namespace nuv::grafwin
