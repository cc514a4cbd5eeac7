#pragma once

#include "package/nuv/supervisor/supervisor.hpp"

#include <functional>

namespace nuv::package {

/// What `nuv` was started with.
struct CommandLine {
    std::optional<std::string> script, folder;
    bool monochrome = false;
    bool help = false;

    machine::PcOptions pc_options() const;
};

/// The frame of `main`: reads the command line, answers --help, runs the body, and tells a failure in one line.
int run_with_command_line(std::span<char*> arguments, const std::function<int(const CommandLine&)>& body);

} // namespace nuv::package
