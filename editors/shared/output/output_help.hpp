#pragma once

#include "codes/graph_kind.hpp"
#include "common/forms/form_kit.hpp"

namespace nuv::editors {

/// Explains the page options, the printed patterns and the family's style files, until a key is pressed.
void outopt_help(FormKit& kit, GraphFamily family);

} // namespace nuv::editors
