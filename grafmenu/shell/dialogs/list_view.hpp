#pragma once

#include "codes/keys.hpp"

namespace nuv::grafmenu {

/// One direction of a list that may be longer than its window. `cursor` and `scroll` count from 0.
struct ListAxis {
    int total = 1;
    int visible = 1;
    /// The highlight's place in the window.
    int cursor = 0;
    /// The number of entries before the window.
    int scroll = 0;

    /// The highlighted entry.
    int position() const { return scroll + cursor; }
};

/// The highlight and the visible part of a list or grid.
struct ListView {
    ListAxis rows{}, columns{};
};

/// How the cursor keys act.
struct ListKeys {
    /// Past an edge the highlight comes back in at the opposite one.
    bool wrap = false;
    /// The view moves rather than the highlight.
    bool scroll_lock = false;
};

/// Applies a cursor key. False for any other key, and at an edge without wrap.
bool list_nav_key(ListView& view, KeyCode key, ListKeys keys = {});

} // namespace nuv::grafmenu
