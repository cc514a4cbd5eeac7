#pragma once

#include "grafwin/render/text/text_layer.hpp"

#include <string>

/// Keeps the names in a grid of icons or cells from running into their neighbours.
namespace nuv::grafwin {

/// Sets a text style, in a smaller size if that makes all the texts fit the room. False when even the smallest fails.
bool set_style_to_fit(TextLayer& text, TextStyle style, std::span<const std::string> captions, Size room);

/// As much of a text's start as fits a width in the current style.
std::string cut_to_width(const TextLayer& text, std::string caption, int width);

} // namespace nuv::grafwin
