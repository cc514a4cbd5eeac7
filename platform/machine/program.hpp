#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// How a program starts, ends and runs others.
namespace nuv::machine {

/// Thrown to end the program from anywhere. Exit handlers are the destructors on the way.
struct ProgramExit {
    int code;
};

/// Thrown from the input calls when the window was closed or a signal came. Nothing catches it but `run_program`.
struct PowerOff {};

/// The command line, without the program's name.
using Arguments = std::span<const std::string>;

/// The whole of a program's `main`: joins the machine that `nuv` owns, runs the body and gives its exit code. Without
/// `nuv` the program gets a blank machine, and what it leaves on the screen is printed.
int run_program(int argc, char** argv, const std::function<int(Arguments)>& body);

/// Runs a program of drive N: on this machine with one argument, and gives its exit code; nothing when it did not
/// start. No shell is involved, and a file on drive C: is never run.
std::optional<int> run_child(std::string_view program, std::string_view argument);

/// Runs a typed command through /bin/sh in the current directory. Its output goes to the text screen, Ctrl-C stops
/// it, and its exit status is the result.
std::optional<int> run_command(std::string_view command);

} // namespace nuv::machine
