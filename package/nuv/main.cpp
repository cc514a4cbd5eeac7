#include "package/nuv/script/script.hpp"
#include "package/nuv/window/desktop.hpp"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <iostream>

namespace {

using namespace nuv;
using package::Failure;
namespace fs = std::filesystem;

constexpr std::string_view usage = R"(usage: nuv [--monochrome] [--script FILE] [FOLDER]

Runs NUV:GRAPHICS in a window, with FOLDER (default: the current one) as drive C:.
Printed pages go to FOLDER/spool, and to the program that NUV_PRINT names.

  --monochrome    give the text screen shades in place of colours
  --script FILE   run without a window, by the commands in FILE (- for standard input):
                    key NAME...     press keys: a, Enter, Esc, Up, PgDn, F1, Ctrl+C, Alt+F3
                    type TEXT       press a key for each character
                    burst NAME...   queue keys all at once
                    mouse DX DY     move the mouse
                    click left|right|both [double]
                    expect TEXT     fail unless the text screen shows TEXT
                    screen FILE     write the text screen as UTF-8
                    picture FILE    write what the window would show as PNG
                    block FILE      write the shared block
  --help          show this text
)";

struct CommandLine {
    std::optional<std::string> script, folder;
    bool monochrome = false;
    bool help = false;
};

CommandLine parse(std::span<char*> arguments) {
    CommandLine line;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        if (argument == "--help")
            line.help = true;
        else if (argument == "--monochrome")
            line.monochrome = true;
        else if (argument == "--script" && i + 1 < arguments.size())
            line.script = arguments[++i];
        else if (!argument.starts_with('-') && !line.folder)
            line.folder = argument;
        else
            throw Failure("cannot make sense of " + argument + "; try --help");
    }
    return line;
}

/// One that was left closed would be given to the machine's memory, and the programs would not inherit that.
void fill_standard_descriptors() {
    for (const int number : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (fcntl(number, F_GETFD) < 0)
            open("/dev/null", O_RDWR);
}

int run(const CommandLine& line) {
    const std::string folder = line.folder.value_or(".");
    if (!fs::is_directory(folder))
        throw Failure("there is no folder " + folder);
    // Unlike a file stream, standard input gives up waiting on a pipe when a signal comes.
    if (line.script && *line.script != "-")
        if (fs::is_directory(*line.script) || std::freopen(line.script->c_str(), "r", stdin) == nullptr)
            throw Failure("cannot read the script " + *line.script);

    package::watch_for_signals();
    machine::Pc pc({.drive_c = folder,
                    .drive_n = machine::installation_folder(),
                    .scripted = line.script.has_value(),
                    .monochrome = line.monochrome});
    package::Supervisor supervisor(pc, machine::program_folder());
    if (line.script)
        return package::run_script(pc, supervisor, std::cin);
    package::run_on_desktop(pc, supervisor);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    fill_standard_descriptors();
    try {
        const CommandLine line = parse({argv, argv + argc});
        if (!line.help)
            return run(line);
        std::cout << usage;
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "nuv: " << failure.what() << '\n';
        return 1;
    }
}
