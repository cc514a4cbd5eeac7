#pragma once

#include "platform/kit/geometry/path.hpp"

namespace nuv::kit {

/// The stretches of a line that lie in an ordered rectangle.
std::vector<Path> clip_line(const Path& line, Rect clip);

/// The pieces of an area that lie in an ordered rectangle. A concave area may fall apart; no sliver joins its pieces.
std::vector<Path> clip_area(const Path& area, Rect clip);

} // namespace nuv::kit
