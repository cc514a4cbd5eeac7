#pragma once

#include "grafwin/render/graph_context.hpp"

#include <string>

namespace nuv::grafwin {

/// The text that names a category, counted from 0.
std::string categ_caption(const PieRecord& categories, CategoryCaptionForm form, int index);

/// Measures or draws title items one after another from a place: outwards along x when they are upright, else along
/// y, in the direction of `sign`. An item without text is passed over. Drawn in the alignment in force, each stands
/// half its height from where it begins. Returns where the next one would begin.
int title_item_stack(Canvas& canvas, bool draw, std::span<const TitleItem* const> items, Point from, int sign,
                     bool vertical);

} // namespace nuv::grafwin
