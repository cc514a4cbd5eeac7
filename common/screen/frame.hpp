#pragma once

#include "common/screen/text_screen.hpp"

namespace nuv {

/// The lines round a window.
enum class Frame { None, Single, Double, DoubleHorizontal, DoubleVertical };

/// The cells that a frame takes on each side.
constexpr int frame_margin(Frame frame) {
    return frame == Frame::None ? 0 : 1;
}

/// Draws a frame on the edges of a rectangle.
void form_frame_draw(Frame frame, machine::CellRect rect, Attribute attribute);

} // namespace nuv
