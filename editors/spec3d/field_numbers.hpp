#pragma once

#include "codes/axes.hpp"

/// The fields of 3D GENERAL/LAYOUT that the code names. The record keeps the current one's number.
namespace nuv::editors::field_3d {

/// A row with one field for each axis, side by side.
struct AxisRow {
    int x;

    constexpr int operator[](Axis3D axis) const { return x + static_cast<int>(axis); }
};

inline constexpr AxisRow scale_type{0};
inline constexpr AxisRow max{12};
inline constexpr AxisRow step{18};
inline constexpr AxisRow min{21};
inline constexpr AxisRow proportion{111};

inline constexpr int type = 40;

} // namespace nuv::editors::field_3d
