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

/// The closest field on the next row above or below that has one, among those that start within a panel. Nothing when
/// field `from` is not one of them.
std::optional<int> find_in_panel(std::span<const FieldPlace> fields, int from, Direction direction,
                                 machine::CellRect panel, const std::function<bool(int)>& may_enter);

/// The field that a cursor key leads to from field `from`, passing over those that may not be entered.
std::optional<int> find_neighbour(std::span<const FieldPlace> fields, int from, Direction direction,
                                  VerticalMoves moves, const std::function<bool(int)>& may_enter);

} // namespace nuv
