#pragma once

#include "records/shared_record.hpp"

#include <optional>
#include <string>

namespace nuv::grafwin {

/// The formula, or the name of the method, of a graph's first or second surface. Given data have none.
std::optional<std::string> g3d_fit_text(const Graph3D& graph, int surface);

/// Puts the text of each surface in the place of a title "@df".
void fill_in_fit_titles(SharedRecord& record);

} // namespace nuv::grafwin
