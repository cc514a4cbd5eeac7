#pragma once

#include "common/forms/form_kit.hpp"

/// The F9 boxes of spec2d. Any key closes them.
namespace nuv::editors {

/// Explains GENERAL/LAYOUT.
void gen2d_help(FormKit& kit);

/// Explains DATA/LAYOUT, each row beside the field that it is about.
void data2d_help(FormKit& kit);

/// Explains import and export.
void impexp_help(FormKit& kit);

} // namespace nuv::editors
