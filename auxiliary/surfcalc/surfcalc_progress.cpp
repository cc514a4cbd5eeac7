#include "auxiliary/surfcalc/surfcalc_progress.hpp"

#include "common/graph/fatal_error.hpp"
#include "common/text/strings.hpp"

namespace nuv::auxiliary {

namespace {

/// The message leaves room after it for a note that the machine has no floating-point coprocessor, which this one
/// always has.
std::string message() {
    constexpr int message_width = 51;
    return str_pad_blank(" Computations in progress... ", message_width) + " ";
}

} // namespace

void abandon_computation(SharedRecord& record) {
    record.request = RequestCode::GeneralLayout;
    exit_program(record.run_state == RunState::Editor ? ExitCode::Edit3D : ExitCode::GraphicsMenu);
}

void SurfcalcProgress::step(int done) {
    if (bar_.step(done))
        abandon_computation(record_);
}

SurfcalcProgress surfcalc_progress_open(FormKit& kit, SharedRecord& record) {
    constexpr int bar_width = 72;
    return SurfcalcProgress(kit, record, {.column = 1, .row = 10, .width = bar_width, .message = message()});
}

} // namespace nuv::auxiliary
