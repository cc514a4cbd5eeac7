#pragma once

#include "records/shared_record.hpp"

namespace nuv {

/// Whether a case is in the set. One beyond the set's count is not.
bool case_marked(const CaseBitSet& set, int index);

/// The marked points of a 3D graph's first plot; an empty set when it marks none.
CaseBitSet marked_points_of(const Graph3D& graph);

/// The label of a case without its trailing blanks; empty when it has none.
std::string case_label_text(const Graph2D& graph, int index);
std::string case_label_text(const Graph3D& graph, int index);
std::string case_label_text(const GraphMv& graph, int index);

/// What stands under the icon of a case that has no label: this prefix and its number.
inline constexpr std::string_view case_caption_prefix = " Case # ";
std::string numbered_case_caption(int number);

} // namespace nuv
