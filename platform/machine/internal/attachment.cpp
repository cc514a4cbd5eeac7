#include "platform/machine/internal/attachment.hpp"

#include "platform/machine/program.hpp"

#include <exception>

namespace nuv::machine {

Attachment::Attachment(Hardware& shared)
    : hardware(shared), variables(standard_variables()), previous_(std::exchange(current_, this)),
      ticks_seen_(shared.ticks) {
    mouse_init();
}

Attachment::~Attachment() {
    current_ = previous_;
}

void Attachment::switch_off() {
    power_off_ = 1;
    // The program may have looked at the flag already and be about to sleep.
    if (current_ != nullptr) {
        ++current_->hardware.keyboard.changes;
        ++current_->hardware.wakeups;
    }
}

void Attachment::catch_up() {
    // A destructor may look for keys while the program is already on its way out.
    if (switched_off() && std::uncaught_exceptions() == 0)
        throw PowerOff{};
    while (ticks_seen_ != hardware.ticks) {
        ++ticks_seen_;
        if (tick_handler)
            tick_handler();
    }
}

} // namespace nuv::machine
