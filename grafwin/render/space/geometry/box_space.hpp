#pragma once

#include "grafwin/render/space/geometry/box.hpp"
#include "records/graph_3d.hpp"

namespace nuv::grafwin {

/// The ways in which values of Z become heights: the values themselves, or their logarithms to the base e or 10.
double g3d_z_identity(double value);
double g3d_z_ln(double value);
double g3d_z_log10(double value);

/// Turns values of Z into heights as the Z scale asks.
class ZTransform {
public:
    explicit ZTransform(const Graph3D& graph);

    /// A value without a logarithm counts as the scale's minimum. A missing one stays missing.
    double height_of(double value) const;
    double value_of(double height) const;

private:
    bool logarithmic_;
    double minimum_;
    double log_of_base_;
    double (*transform_)(double);
};

/// The space that a 3D graph is drawn in. The axis box lies round its origin, and reaches as far along each axis as
/// the graph's proportions say.
class BoxSpace {
public:
    const Box& box() const { return box_; }
    double floor() const { return box_.low.z; }
    /// The height that the floor stands for, below the Z scale's minimum where a contour map needs room.
    double floor_height() const { return world_.low.z; }
    Vec3 eye() const { return eye_; }
    const ZTransform& z_transform() const { return z_transform_; }

    /// Whether a data point lies within all three scales. One with a missing value does not.
    bool point_in_box(Vec3 data) const;
    /// A data point with its height for Z.
    Vec3 point_z_transformed(Vec3 data) const { return {data.x, data.y, z_transform_.height_of(data.z)}; }
    /// The place of a value along an axis.
    double place(Axis3D axis, double value) const;
    Vec3 place(Vec3 data) const;
    /// The place of a height along Z, kept within the box.
    double level(double height) const;

private:
    friend BoxSpace g3d_view_setup(const Graph3D& graph, Vec3 view_point);
    BoxSpace(const ZTransform& z_transform, const Box& scales, const Box& box)
        : z_transform_(z_transform), scales_(scales), world_(scales), box_(box) {}

    /// The place of a coordinate, with heights for Z, along an axis of the box.
    double box_coordinate(Axis3D axis, double value) const;

    ZTransform z_transform_;
    Box scales_; ///< In data units.
    Box world_;  ///< The same with heights for Z, and with the room for a contour map below them.
    Box box_;
    Vec3 eye_;
};

/// The space of a graph seen from a view point, which is in units where the box reaches from -1 to 1.
BoxSpace g3d_view_setup(const Graph3D& graph, Vec3 view_point);

} // namespace nuv::grafwin
