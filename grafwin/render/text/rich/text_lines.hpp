#pragma once

#include "grafwin/render/text/rich/run_layout.hpp"

/// Where the cursor keys lead in a laid-out text. Each takes a position and gives one.
namespace nuv::grafwin {

/// The same column on the line above or below, or that line's end. Without such a line the position stays.
int position_above(std::span<const TextRunNode> runs, int position);
int position_below(std::span<const TextRunNode> runs, int position);

/// The ends of the main line.
int main_line_start(std::span<const TextRunNode> runs, int position);
int main_line_end(std::span<const TextRunNode> runs, int position);

} // namespace nuv::grafwin
