#pragma once

#include "codes/plot_types.hpp"
#include "grafwin/render/space/geometry/vector.hpp"

#include <array>

/// Boxes whose edges run along the axes: the axis box, and the bars in it.
namespace nuv::grafwin {

/// One of the six faces.
struct Face {
    BoxFace id;
    Axis3D normal;
    std::array<Axis3D, 2> axes; ///< The two that lie in it.
    std::array<int, 4> corners; ///< Counter-clockwise as seen from outside.
};

// clang-format off
inline constexpr std::array<Face, 6> box_faces{{
    {BoxFace::MinX, Axis3D::X, {Axis3D::Y, Axis3D::Z}, {0, 4, 6, 2}},
    {BoxFace::MaxX, Axis3D::X, {Axis3D::Y, Axis3D::Z}, {1, 3, 7, 5}},
    {BoxFace::MinY, Axis3D::Y, {Axis3D::X, Axis3D::Z}, {1, 5, 4, 0}},
    {BoxFace::MaxY, Axis3D::Y, {Axis3D::X, Axis3D::Z}, {2, 6, 7, 3}},
    {BoxFace::MinZ, Axis3D::Z, {Axis3D::X, Axis3D::Y}, {0, 2, 3, 1}},
    {BoxFace::MaxZ, Axis3D::Z, {Axis3D::X, Axis3D::Y}, {4, 5, 7, 6}},
}};
// clang-format on

/// Whether a corner lies at the maximum of an axis: bit 0 of its number tells for X, bit 1 for Y and bit 2 for Z.
constexpr bool at_maximum(int corner, Axis3D axis) {
    return (corner >> static_cast<int>(axis) & 1) != 0;
}

/// A box by its lowest and its highest corner.
struct Box {
    static constexpr int corner_count = 8;
    Vec3 low, high;

    /// The corner of a number.
    Vec3 corner(int number) const;
    /// All eight, by their numbers.
    std::array<Vec3, corner_count> corners() const;
    /// Whether an eye sees the outside of the face that is normal to an axis and holds a corner.
    bool shows(Axis3D normal, int corner, Vec3 eye) const;
    bool shows(const Face& face, Vec3 eye) const { return shows(face.normal, face.corners.front(), eye); }
    /// Whether the edge that runs from a corner along an axis belongs to a face that the eye sees.
    bool shows_edge(int corner, Axis3D axis, Vec3 eye) const;
};

/// From where an eye looks at a box round the origin.
struct ViewOctant {
    /// Counter-clockwise as seen from above; 0 is where X and Y are negative.
    int quadrant = 0;
    /// The level axis that runs more nearly across the picture. The Z scales' ticks and values lie along it.
    Axis3D across = Axis3D::Y;

    /// 0 to 3 as the quadrant where the eye looks at the box nearly head on along the quadrant's first axis, else 4
    /// to 7.
    int number() const;
    bool operator==(const ViewOctant&) const = default;
};
ViewOctant g3d_view_octant(Vec3 eye, const Box& box);

} // namespace nuv::grafwin
