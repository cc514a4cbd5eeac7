#pragma once

#include "tests/system/robustness/dice.hpp"

#include <string>

namespace nuv::test {

/// A file's contents cut short, or with bytes, counts, floats or words changed to what a reader may not expect.
std::string damaged(std::string contents, Dice& dice);
/// How many files `damaged` has given so far.
int damaged_count();

} // namespace nuv::test
