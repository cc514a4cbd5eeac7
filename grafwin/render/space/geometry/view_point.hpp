#pragma once

#include "grafwin/render/space/geometry/vector.hpp"
#include "records/graph_3d.hpp"

/// The place of the eye, in units where the axis box reaches from -1 to 1.
namespace nuv::grafwin {

/// The stored eye, or the usual one when that is unset or too near the box.
Vec3 view_point_of(const Graph3D& graph);

/// The ways in which the user moves the eye.
enum class EyeMove { Up, Down, Left, Right, Nearer, Further };

/// How far one move goes.
enum class EyePace { Fine, Coarse };

/// The eye after a move. It stays where it is rather than come too near the box or go out of reach.
Vec3 moved_eye(Vec3 eye, EyeMove move, EyePace pace);

} // namespace nuv::grafwin
