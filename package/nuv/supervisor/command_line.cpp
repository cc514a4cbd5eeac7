/*
 * Turns the program's arguments into a CommandLine and wraps the run that follows.
 * run_with_command_line() first makes sure of the standard descriptors, then parses, answers
 * --help or checks the folder, and calls the given body with signals being watched. Exceptions
 * derived from std::exception end here as a message and exit status 1.
 */
#include "package/nuv/supervisor/command_line.hpp"

#include <fcntl.h>
#include <filesystem>
#include <iostream>

namespace nuv::package {
namespace {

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

// Starts at 1 to pass over the program's name. A --script without a file after it, an unknown
// option and a second folder all reach the last branch. The word after --script is taken unseen,
// so "-" is accepted there.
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
    // open() returns the lowest free number. Going upwards from 0 therefore fills exactly the gap
    // just found.
    for (const int number : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (fcntl(number, F_GETFD) < 0)
            open("/dev/null", O_RDWR);
}

} // namespace

machine::PcOptions CommandLine::pc_options() const {
    return {.drive_c = folder.value_or("."),
            .drive_n = machine::installation_folder(),
            .scripted = script.has_value(),
            .monochrome = monochrome};
}

int run_with_command_line(std::span<char*> arguments, const std::function<int(const CommandLine&)>& body) {
    // Must come before anything else opens a file, which could otherwise land on one of these
    // numbers.
    fill_standard_descriptors();
    try {
        const CommandLine line = parse(arguments);
        // Answered before the folder is checked, so help appears even beside a folder that does
        // not exist.
        if (line.help) {
            std::cout << usage;
            return 0;
        }
        if (line.folder && !std::filesystem::is_directory(*line.folder))
            throw Failure("there is no folder " + *line.folder);
        watch_for_signals();
        return body(line);
    } catch (const std::exception& failure) {
        std::cerr << "nuv: " << failure.what() << '\n';
        return 1;
    }
}

} // namespace nuv::package
