#pragma once

#include "common/forms/markup.hpp"

#include <functional>
#include <optional>
#include <span>

namespace nuv {

enum class Direction { Up, Down, Left, Right };

/// How Up and Down find their field.
enum class VerticalMoves {
    ByOrder,  ///< From the n-th field of a row to the n-th of the next row, or to its last.
    ByColumn, ///< To the nearest field straight above or below; when there is none, to the closest one on that side.
};

/// A move from one field to another that the rule would not choose. It holds while its goal may be entered.
struct FieldLink {
    int from;
    Direction direction;
    int to;
};

/// The field that a cursor key leads to from field `from`, passing over those that may not be entered.
std::optional<int> find_neighbour(std::span<const FieldPlace> fields, int from, Direction direction,
                                  VerticalMoves moves, const std::function<bool(int)>& may_enter);

} // namespace nuv
