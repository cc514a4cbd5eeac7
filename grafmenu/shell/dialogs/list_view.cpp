/*
 * Moves a highlight through a list or grid that may be larger than its window. `list_nav_key`
 * looks the key up in a table that names the axis to move along and the one across it, so rows and
 * columns share the same code. The highlight moves first, then the list scrolls, and at the very
 * end the highlight may wrap. The caller owns the `ListView` and does the drawing.
 */
#include "grafmenu/shell/dialogs/list_view.hpp"

#include <algorithm>

namespace nuv::grafmenu {
namespace {

// The values serve as factors: a distance is multiplied by them to give a signed step.
enum class Direction { Back = -1, Forward = 1 };
enum class Stride { One, Page };

/// What a cursor key asks for.
struct Move {
    KeyCode key;
    ListAxis ListView::*along;
    ListAxis ListView::*across;
    Direction direction;
    Stride stride;
};

// clang-format off
constexpr Move moves[] = {
    {key::up,         &ListView::rows,    &ListView::columns, Direction::Back,    Stride::One},
    {key::down,       &ListView::rows,    &ListView::columns, Direction::Forward, Stride::One},
    {key::page_up,    &ListView::rows,    &ListView::columns, Direction::Back,    Stride::Page},
    {key::page_down,  &ListView::rows,    &ListView::columns, Direction::Forward, Stride::Page},
    {key::left,       &ListView::columns, &ListView::rows,    Direction::Back,    Stride::One},
    {key::right,      &ListView::columns, &ListView::rows,    Direction::Forward, Stride::One},
    {key::ctrl_left,  &ListView::columns, &ListView::rows,    Direction::Back,    Stride::Page},
    {key::ctrl_right, &ListView::columns, &ListView::rows,    Direction::Forward, Stride::Page},
};
// clang-format on

int last_cursor(const ListAxis& axis) {
    // The highlight stops at the last entry if the list is shorter than the window: 3 entries in
    // 10 rows give 2. An empty list gives 0.
    return std::max(std::min(axis.visible, axis.total) - 1, 0);
}

int last_scroll(const ListAxis& axis) {
    return std::max(axis.total - axis.visible, 0);
}

/// Adds to a value within 0..last, and tells whether it changed.
bool shift(int& value, int by, int last) {
    const int before = value;
    // A step that is too long is shortened and still counts as a change: 7 + 5 within 0..9 gives 9
    // and true.
    value = std::clamp(value + by, 0, last);
    return value != before;
}

bool move_view(ListAxis& axis, const Move& move) {
    const int distance = move.stride == Stride::Page ? axis.visible : 1;
    return shift(axis.scroll, static_cast<int>(move.direction) * distance, last_scroll(axis));
}

/// The highlight goes as far as the window's edge; from there the list scrolls.
bool move_highlight(ListAxis& axis, const Move& move) {
    // A page is one less than the window, but at least 1, so that a window of one entry still
    // moves.
    const int distance = move.stride == Stride::Page ? std::max(axis.visible - 1, 1) : 1;
    const int by = static_cast<int>(move.direction) * distance;
    // `||` lets the list scroll only if the highlight could not move. With 10 of 30 rows shown and
    // the cursor at 4, the first page down moves the cursor to 9 and the second scrolls by 9.
    return shift(axis.cursor, by, last_cursor(axis)) || shift(axis.scroll, by, last_scroll(axis));
}

void wrap_round(ListAxis& along, ListAxis& across, Direction direction) {
    along.cursor = direction == Direction::Forward ? 0 : last_cursor(along);
    const int places = last_cursor(across) + 1;
    // Adding `places` keeps the remainder from going negative: stepping back from 0 among 3 gives
    // (0 - 1 + 3) % 3 = 2.
    across.cursor = (across.cursor + static_cast<int>(direction) + places) % places;
}

} // namespace

bool list_nav_key(ListView& view, KeyCode key, ListKeys keys) {
    if (key == key::home || key == key::end) {
        for (ListAxis* axis : {&view.rows, &view.columns}) {
            axis->cursor = key == key::home ? 0 : last_cursor(*axis);
            axis->scroll = key == key::home ? 0 : last_scroll(*axis);
        }
        return true;
    }
    const Move* move = std::ranges::find(moves, key, &Move::key);
    if (move == std::end(moves))
        return false;
    ListAxis& along = view.*move->along;
    // `wrap` takes precedence, so scroll lock has no effect when both are set.
    if (keys.scroll_lock && !keys.wrap)
        return move_view(along, *move);
    if (move_highlight(along, *move))
        return true;
    if (keys.wrap)
        wrap_round(along, view.*move->across, move->direction);
    return keys.wrap;
}

} // namespace nuv::grafmenu
