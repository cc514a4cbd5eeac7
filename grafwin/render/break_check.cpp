/*
 * Empties the queue of waiting keys during long work: Ctrl+C becomes a `UserBreak`, while Esc is
 * remembered until `take_escape` reports and clears it.
 */
#include "grafwin/render/break_check.hpp"

#include <utility>

namespace nuv::grafwin {

void BreakCheck::check_user_break() {
    bool broken = false;
    while (keys_.poll()) {
        const KeyCode key = keys_.read();
        broken |= key == key::ctrl_c;
        escape_seen_ |= key == key::esc;
    }
    if (broken)
        throw UserBreak{};
}

bool BreakCheck::take_escape() {
    check_user_break();
    return std::exchange(escape_seen_, false);
}

} // namespace nuv::grafwin
