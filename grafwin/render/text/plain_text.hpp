#pragma once

#include "grafwin/render/device/device.hpp"

/// The kit's fixed font at its smallest height, for dialogs and tables. It leaves the graph's text state alone.
namespace nuv::grafwin {

/// How a plain text is drawn.
struct PlainStyle {
    Colour colour = 1;
    kit::HAlign h_align = kit::HAlign::Left;
    kit::VAlign v_align = kit::VAlign::Bottom;
};

/// The room of one character.
Size plain_cell(Device& device);

/// Draws a text, horizontally.
void draw_plain(Device& device, Point anchor, std::string_view text, PlainStyle style);

} // namespace nuv::grafwin
