#pragma once

#include "common/input/key_source.hpp"

namespace nuv::grafwin {

/// Thrown when the user breaks a drawing off. The graph window's request loop catches it.
struct UserBreak {};

/// Watches the keyboard while something is drawn or computed.
class BreakCheck {
public:
    explicit BreakCheck(KeySource& keys) : keys_(keys) {}

    KeySource& keys() { return keys_; }

    /// Drops the keys typed ahead, and throws `UserBreak` when Ctrl+C was among them.
    void check_user_break() {
        if (keys_.drain_check(key::ctrl_c))
            throw UserBreak{};
    }

private:
    KeySource& keys_;
};

} // namespace nuv::grafwin
