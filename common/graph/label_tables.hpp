#pragma once

#include "records/axes.hpp"

namespace nuv {

/// Puts the used rows in the order of their coordinates. Unused rows keep their places.
void sort_label_table(AxisDescTable& table);

/// The same for each table that is there.
void axis_desc_sort(std::span<const FarPtr<AxisDescTable>> tables);

} // namespace nuv
