#pragma once

#include "common/forms/markup.hpp"
#include "grafwin/window/drawing/editor/sketch.hpp"

namespace nuv::grafwin {

/// The two lines that show the editor's keys and the sketch's settings.
FormMarkup status_lines(const GraphContext& graph, const Sketch& sketch);

/// What is said of the control code under the text cursor; empty when there is none, or while the text is dragged.
std::string control_character_line(const Sketch& sketch);

} // namespace nuv::grafwin
