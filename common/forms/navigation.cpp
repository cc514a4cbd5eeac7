/*
 * Finds the field that an arrow key leads to, or nothing. The searches step through the list by 1
 * or -1 and count on its reading order, in which fields of one row stand together. Sideways moves
 * stay on the row; vertical ones go by a field's order on its row, by its column, or within a
 * panel. The caller's may_enter rules out fields.
 */
#include "common/forms/navigation.hpp"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace nuv {

namespace {

using Places = std::span<const FieldPlace>;

bool exists(Places fields, int index) {
    return index >= 0 && index < std::ssize(fields);
}

std::optional<int> beside(Places fields, int from, int step) {
    const int next = from + step;
    return exists(fields, next) && fields[next].row == fields[from].row ? std::optional(next) : std::nullopt;
}

/// The field of the same order on the nearest row with fields, or that row's last.
std::optional<int> same_order(Places fields, int from, int step) {
    int index = from;
    while (exists(fields, index) && fields[index].row == fields[from].row)
        index += step;
    if (!exists(fields, index))
        return std::nullopt;
    // Going up, the walk arrives at the last field of the row, so it first returns to the row's
    // start. From the third field of a row to a row of two, the loop below stops at the second.
    index -= fields[index].line_index;
    while (fields[index].line_index < fields[from].line_index && beside(fields, index, 1))
        ++index;
    return index;
}

/// Orders the candidates for a vertical move, the best first.
auto remoteness(const FieldPlace& from, const FieldPlace& to) {
    // Negative when the two spans share a column: column 10 with width 5 against column 12 with
    // width 4 gives 12 - 15 = -3.
    const int gap = std::max(from.column, to.column) - std::min(from.column + from.width(), to.column + to.width());
    const bool aside = gap >= 0;
    // Compared from left to right: a field that overlaps in columns beats one that stands aside,
    // even on a nearer row. Then the fewer rows count, then the columns.
    return std::tuple(aside, std::abs(to.row - from.row), aside ? gap : std::abs(to.column - from.column));
}

std::optional<int> same_column(Places fields, int from, int step, const std::function<bool(int)>& may_enter) {
    std::optional<int> best;
    for (int index = from; exists(fields, index); index += step) {
        if (fields[index].row == fields[from].row || !may_enter(index))
            continue;
        if (!best || remoteness(fields[from], fields[index]) < remoteness(fields[from], fields[*best]))
            best = index;
    }
    return best;
}

} // namespace

std::optional<int> find_in_panel(Places fields, int from, Direction direction, machine::CellRect panel,
                                 const std::function<bool(int)>& may_enter) {
    const auto inside = [&](int index) {
        const FieldPlace& at = fields[index];
        return at.column >= panel.left && at.column <= panel.right && at.row >= panel.top && at.row <= panel.bottom;
    };
    if ((direction != Direction::Up && direction != Direction::Down) || !inside(from))
        return std::nullopt;
    const int step = direction == Direction::Up ? -1 : 1;
    // Taking one row at a time lets the nearest row with an enterable field win, even if that
    // field stands aside.
    for (int row = fields[from].row + step; row >= panel.top && row <= panel.bottom; row += step) {
        const auto on_row = [&](int index) { return fields[index].row == row && inside(index) && may_enter(index); };
        if (const std::optional<int> found = same_column(fields, from, step, on_row))
            return found;
    }
    return std::nullopt;
}

std::optional<int> find_neighbour(Places fields, int from, Direction direction, VerticalMoves moves,
                                  const std::function<bool(int)>& may_enter) {
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    const int step = direction == Direction::Up || direction == Direction::Left ? -1 : 1;
    if (vertical && moves == VerticalMoves::ByColumn)
        return same_column(fields, from, step, may_enter);
    std::optional<int> index = from;
    // The search goes on from a field that may not be entered, so by order it is that field's
    // place on its row that counts from there.
    do
        index = vertical ? same_order(fields, *index, step) : beside(fields, *index, step);
    while (index && !may_enter(*index));
    return index;
}

} // namespace nuv
