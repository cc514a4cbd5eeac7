/*
 * Turns a confirmed break or a read error into a thrown `PreparationAbandoned`, so that a pass
 * needs no status checks.
 */
#include "grafmenu/plotprep/cases/case_pass.hpp"

#include "grafmenu/shell/dialogs/messages.hpp"

namespace nuv::grafmenu {

void abandon_if_stopped(const Preparation& prep) {
    if (prep.console.keys.poll_stop())
        throw PreparationAbandoned{};
}

void abandon_for_read_error(const Preparation& prep) {
    msg_read_error(prep.console);
    throw PreparationAbandoned{};
}

} // namespace nuv::grafmenu
