#pragma once

namespace nuv {

/// The index so many steps on, or back, in a ring of `count` places.
constexpr int cycled(int index, int step, int count) {
    return ((index + step) % count + count) % count;
}

} // namespace nuv
