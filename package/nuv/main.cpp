#include "package/nuv/script/script.hpp"
#include "package/nuv/supervisor/command_line.hpp"

#include <filesystem>
#include <iostream>

namespace nuv::package {
namespace {

int play_script(const std::string& script, const machine::PcOptions& options) {
    // Unlike a file stream, standard input gives up waiting on a pipe when a signal comes.
    if (script != "-" && (std::filesystem::is_directory(script) || std::freopen(script.c_str(), "r", stdin) == nullptr))
        throw Failure("cannot read the script " + script);
    machine::Pc pc(options);
    Supervisor supervisor(pc, machine::program_folder());
    return run_script(pc, supervisor, std::cin);
}

/// The window is an executable of its own, because loading the desktop's libraries takes longer than drawing a graph.
[[noreturn]] void become_window(char** arguments) {
    const std::string path = machine::program_folder() + "/nuv-window";
    execv(path.c_str(), arguments);
    throw Failure("cannot run the program " + path);
}

} // namespace
} // namespace nuv::package

int main(int argc, char** argv) {
    using namespace nuv::package;
    return run_with_command_line({argv, argv + argc}, [&](const CommandLine& line) {
        if (!line.script)
            become_window(argv);
        return play_script(*line.script, line.pc_options());
    });
}
