#pragma once

#include "codes/plot_types.hpp"

#include <array>
#include <string_view>

namespace nuv::editors {

/// Five rows of 16 characters, all of which the screen's code page has.
using TypePicture = std::array<std::u32string_view, 5>;

/// A sketch of a plot type. The style matters for ranges only.
TypePicture type_picture(PlotType2D type, BarStyle style);

} // namespace nuv::editors
