#pragma once

#include "platform/kit/workstation.hpp"

namespace nuv::test {

/// Draws every line type, width, pattern and colour, arcs, clipped figures and turned text, inside a frame along the
/// edges of a landscape device.
void draw_test_card(kit::Workstation& station);

} // namespace nuv::test
