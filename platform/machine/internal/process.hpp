#pragma once

#include "platform/machine/internal/descriptor.hpp"

#include <optional>
#include <string>
#include <vector>

namespace nuv::machine {

/// How a process ended.
struct ProcessEnd {
    int code = 0;
    int signal = 0; ///< Not 0 when it died of one.
};

struct ProcessOptions {
    /// The program, looked up on Linux's PATH when it has no slash, and its arguments.
    std::vector<std::string> command;
    std::string directory;      ///< Empty: this process's.
    int output = -1;            ///< Takes standard output and error; otherwise output is dropped and errors pass.
    bool own_group = false;     ///< So that stopping it also stops what it started.
    bool joins_machine = false; ///< Whether it is one of our programs, and inherits the machine.
};

/// A child process. It reads no standard input and outlives neither this object nor this process.
class Process {
public:
    explicit Process(const ProcessOptions& options);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// False when the program could not be run.
    bool started() const { return id_ > 0; }
    /// Becomes readable when the process ends.
    int end_descriptor() const { return life_line_.get(); }

    /// How it ended, if it has.
    std::optional<ProcessEnd> poll();
    /// Waits for the end; nothing when a signal came first.
    std::optional<ProcessEnd> wait();
    /// Asks it to end, insists after a few seconds, and waits.
    ProcessEnd stop();

private:
    std::optional<ProcessEnd> reap(int flags);

    pid_t id_ = -1;
    bool own_group_;
    Descriptor life_line_;
    std::optional<ProcessEnd> end_;
};

} // namespace nuv::machine
