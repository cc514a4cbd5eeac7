#pragma once

#include "tests/system/robustness/trial.hpp"

#include <span>

namespace nuv::test {

/// Something that a user may do, and how often. Beside keys and 'texts' the words may be <arrow>, <arrows>, <letter>,
/// <digit>, <number>, <list>, <text>, <formula>, <condition>, <name>, <mouse>, <burst> and <any>, which are drawn anew
/// each time, and a|b|c, which is one of these keys.
struct Move {
    int weight;
    std::string_view words;
};

/// Plays the words of a move.
void make_move(Trial& trial, std::string_view words);
/// Plays so many random moves, or fewer if the system leaves the state ("spec2d", "grafwin graphics").
void make_moves(Trial& trial, std::string_view state, std::span<const Move> moves, int count);

} // namespace nuv::test
