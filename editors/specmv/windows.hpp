#pragma once

#include "common/forms/form_kit.hpp"
#include "records/graph_mv.hpp"

// The windows that the two layout screens open. Each ends with Esc or Enter.
namespace nuv::editors {

/// Edits the texts under the icons. Without any, nothing opens.
void case_labels_window(FormKit& kit, GraphMv& graph);

/// CHERNOFF FACE DEFINITION: which variable drives each feature, and how the parts of a face are drawn.
void chernoff_window(FormKit& kit, GraphMv& graph);

/// ORDER OF VARIABLES IN ICON.
void icon_order_window(FormKit& kit, GraphMv& graph);

/// MATRIX GRAPHS ORDER OF VARIABLES.
void matrix_order_screen(FormKit& kit, GraphMv& graph);

} // namespace nuv::editors
