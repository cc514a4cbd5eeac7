#pragma once

#include "grafmenu/plotprep/preparation.hpp"

/// The texts that stand along an axis in place of numbers, for a 2D or a 3D graph.
namespace nuv::grafmenu {

/// The most labels that an axis is given.
inline constexpr int max_axis_labels = 36;

/// A text at a value of an axis.
struct AxisLabel {
    float position;
    std::string text;
};

/// The value labels of the slot's variable that lie in its range. Of too many, some are taken from both ends.
std::vector<AxisLabel> axis_value_labels(const Preparation& prep, const Slot& slot);

/// The bounds of a slot's categories as labels; none unless they are the user's boundaries. Of too many, some are
/// taken from both ends.
std::vector<AxisLabel> axis_category_labels(const Slot& slot);

/// For each category of the slot a value label that falls into it, or else an empty text: the names of a pie's slices.
std::vector<std::string> value_labels_by_category(const Preparation& prep, const Slot& slot);

} // namespace nuv::grafmenu
