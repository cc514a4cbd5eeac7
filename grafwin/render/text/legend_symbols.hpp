#pragma once

#include "grafwin/render/canvas.hpp"

/// The small samples of a plot's style that stand in legends and in texts. They leave the device's styles as they were.
namespace nuv::grafwin {

/// The room that a symbol takes in a text.
inline constexpr std::string_view legend_room = "    ";

/// Whether a graph has a symbol for a plot, counted from 0. The code for it in a text is one more.
bool legend_symbol_valid(const SharedRecord& graph, int plot);

/// Draws the symbol of a 2D plot into a box.
void legend_symbol_2d(Canvas& canvas, const PlotRecord2D& plot, const Quad& box);

/// Draws the symbol of a 3D plot, or of a contour plot's band, into a box. It must be valid.
void legend_symbol_3d(Canvas& canvas, const Graph3D& graph, int plot, const Quad& box);

/// Draws a plot's symbol, if it has one, over four blanks at `origin` in the style and alignment of `text`.
void legend_symbol_in_text(Canvas& canvas, const SharedRecord& graph, int plot, const TextLayer& text, Point origin);

} // namespace nuv::grafwin
