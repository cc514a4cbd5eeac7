#pragma once

#include "grafwin/render/space/axes/scale_lines.hpp"
#include "grafwin/render/space/view_state.hpp"

/// The lines of the axis box: gridlines, scales and ticks.
namespace nuv::grafwin {

/// The part of the box that lies behind the data, and the part before them.
enum class BoxPass { Back, Front };

/// The faces in the order that their gridlines are drawn in, which turns with the eye.
std::array<BoxFace, 6> gridline_face_order(Vec3 eye, const Box& box);

/// Draws the gridlines and the scales of one pass.
void g3d_draw_axis_box(const ViewState& scene, BoxPass pass);

/// Draws the frame and the gridlines of the spectral plane at a place along Y.
void draw_spectral_frame(const ViewState& scene, double y);

} // namespace nuv::grafwin
