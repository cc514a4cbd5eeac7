#pragma once

#include "records/styles.hpp"

namespace nuv {

/// One title or footnote of a graph.
struct TitleItem {
    Reserved<4> reserved1;
    TextStyle style;
    Reserved<1> reserved2;
    u8 max_length;
    u8 scroll; ///< the first character that the editing field shows
    FixedText<81> text;
};
static_assert(sizeof(TitleItem) == 90 && offsetof(TitleItem, style) == 4 && offsetof(TitleItem, text) == 9);

/// The places of the title items: five top titles, then two lines for each of three axes.
namespace title {
inline constexpr int count = 11;
inline constexpr int top = 0;
inline constexpr int top_count = 5;
inline constexpr int y_category = 3; ///< in a categorized graph, the name of the row variable
inline constexpr int x_category = 4; ///< and that of the column variable
inline constexpr int x_axis = 5;
inline constexpr int left_y_axis = 7;  ///< in 3D, the Y axis
inline constexpr int right_y_axis = 9; ///< in 3D, the Z axis
} // namespace title

/// The name of a case in a 2D, icon or matrix graph.
using CaseLabel = PaddedText<20>;
inline constexpr int max_case_labels = 256;

/// The name of a point in a 3D graph.
using PointLabel = FixedText<21>;

/// The formula of a custom fit.
using UserFunctionText = FixedText<152>;

/// The name of the current graph file.
using GraphFileName = FixedText<37>;

} // namespace nuv
