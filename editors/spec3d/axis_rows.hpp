#pragma once

#include "common/forms/form_kit.hpp"
#include "common/graph/graph_session.hpp"
#include "editors/shared/layout/form_row.hpp"

namespace nuv::editors {

/// The upper right part of 3D GENERAL/LAYOUT: the column heads, then ten rows with the settings of the three axes, the
/// other edges of the box and the gridlines of its walls. 56 columns. `screen_keys` are the screen's own.
std::vector<FormRow> axis_rows(GraphSession& session, const KeyCallback& screen_keys);

} // namespace nuv::editors
