#pragma once

#include "platform/machine/internal/process.hpp"
#include "platform/machine/pc.hpp"

#include <stdexcept>

namespace nuv::package {

/// A reason why `nuv` cannot go on, in one line.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How one of the programs ended.
struct Ending {
    std::string program;
    machine::ProcessEnd end;

    /// "grafwin died of signal 11 (Segmentation fault)".
    std::string obituary() const;
};

/// The program that an exit code asks for; empty when it asks for none.
std::string_view program_after(int exit_code);

/// The package's main menu: runs one program at a time on the machine, each chosen by the last one's exit code.
class Supervisor {
public:
    /// Prepares the shared block for a fresh start. `programs` is the folder of the nine executables.
    Supervisor(machine::Pc& pc, std::string programs);

    /// Starts the front end, with a "cgi.cfg" in the folder: at first, and after a program has died.
    void start_front_end();
    /// Waits for the end of the running program, which is to be near, and starts the one that it asks for.
    Ending advance();

    bool running() const { return process_.has_value(); }
    const std::string& program() const { return program_; }
    /// Becomes readable when the running program ends.
    int end_descriptor() const { return process_->end_descriptor(); }
    bool program_has_ended() { return process_ && process_->poll(); }

private:
    void start(std::string_view program);

    machine::Pc& pc_;
    std::string folder_, program_;
    std::optional<machine::Process> process_;
};

/// Whether a signal has told `nuv` to end. `watch_for_signals` must have run.
bool told_to_end();
void watch_for_signals();

} // namespace nuv::package
