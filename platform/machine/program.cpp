#include "platform/machine/program.hpp"

#include "platform/machine/code_page.hpp"
#include "platform/machine/internal/attachment.hpp"
#include "platform/machine/internal/paths.hpp"
#include "platform/machine/internal/process.hpp"
#include "platform/machine/pc.hpp"

#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>

namespace nuv::machine {
namespace {

/// The exit code of a program that was cut off; as with any code that asks for no program, `nuv` then ends.
constexpr int cut_off = 255;

void on_ending_signal(int /*signal*/) {
    // A program that does not come to look for input in this time is ended by the alarm.
    constexpr unsigned seconds_to_unwind = 3;
    Attachment::switch_off();
    alarm(seconds_to_unwind);
}

void install_signal_handlers() {
    struct sigaction action {};
    action.sa_handler = on_ending_signal;
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        sigaction(number, &action, nullptr);
    // Passing a limit on the size of files is a full disk, not the end.
    std::signal(SIGXFSZ, SIG_IGN);
}

Hardware* inherited_hardware() {
    const char* descriptor = std::getenv(hardware_variable);
    if (descriptor == nullptr)
        return nullptr;
    void* address = mmap(nullptr, sizeof(Hardware), PROT_READ | PROT_WRITE, MAP_SHARED, std::atoi(descriptor), 0);
    return address == MAP_FAILED ? nullptr : static_cast<Hardware*>(address);
}

int run_body(const std::function<int(Arguments)>& body, Arguments arguments) {
    try {
        return body(arguments);
    } catch (const ProgramExit& exit) {
        return exit.code;
    } catch (const PowerOff&) {
        return cut_off;
    }
}

int run_without_nuv(const std::function<int(Arguments)>& body, Arguments arguments) {
    const Pc pc({.drive_c = ".", .drive_n = installation_folder(), .scripted = true});
    Attachment program(pc.hardware());
    program.on_idle = [] { throw PowerOff{}; };
    int code = cut_off;
    try {
        code = run_body(body, arguments);
    } catch (const BadFarPointer&) {
        // The argument names no block, or the blank one holds no graph.
    }
    std::string text = screen_text(pc.hardware().display);
    text.resize(text.find_last_not_of(" \n") + 1);
    if (!text.empty())
        std::puts(text.c_str());
    return code;
}

/// Shows what a command has printed, but for a UTF-8 character that has not all arrived yet.
void show_output(std::string& pending) {
    std::size_t whole = pending.size();
    while (whole > 0 && (pending[whole - 1] & 0x80) != 0)
        --whole;
    for (const char character : from_utf8(std::string_view(pending).substr(0, whole)))
        teletype(character == '\n' ? "\r\n" : std::string_view(&character, 1));
    pending.erase(0, whole);
}

bool user_interrupts() {
    while (peek_key())
        if (const KeyCode pressed = read_key(); pressed == key::ctrl_c || pressed == key::ctrl_break)
            return true;
    return false;
}

/// Copies a command's output to the screen until the command ends or the user stops it.
ProcessEnd watch_command(Process& command, const Descriptor& output) {
    constexpr int key_poll_ms = 50;
    std::string pending;
    pollfd source{.fd = output.get(), .events = POLLIN};
    while (!user_interrupts()) {
        const auto end = command.poll();
        std::array<char, 4096> piece{};
        const bool readable = poll(&source, 1, end ? 0 : key_poll_ms) > 0;
        const ssize_t count = readable ? read(source.fd, piece.data(), piece.size()) : 0;
        if (count > 0) {
            pending.append(piece.data(), static_cast<std::size_t>(count));
            show_output(pending);
        } else if (end) {
            teletype(from_utf8(pending));
            return *end;
        } else if (readable) {
            source.fd = -1;
        }
    }
    return command.stop();
}

int status_of(ProcessEnd end) {
    constexpr int signal_base = 128;
    return end.signal != 0 ? signal_base + end.signal : end.code;
}

} // namespace

int run_program(int argc, char** argv, const std::function<int(Arguments)>& body) {
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    install_signal_handlers();
    Hardware* shared = inherited_hardware();
    if (shared == nullptr)
        return run_without_nuv(body, arguments);

    const Attachment program(*shared);
    try {
        return run_body(body, arguments);
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, fault.what());
        std::abort();
    }
}

std::optional<int> run_child(std::string_view program, std::string_view argument) {
    const auto place = resolve_path(program);
    if (!place || place->drive != 'N')
        return std::nullopt;
    Process child({.command = {place->path, std::string(argument)}, .joins_machine = true});
    if (!child.started())
        return std::nullopt;
    for (;;) {
        Attachment::current().poll();
        if (const auto end = child.wait())
            return status_of(*end);
    }
}

std::optional<int> run_command(std::string_view command) {
    const auto directory = resolve_path("C:");
    std::array<int, 2> ends{};
    if (!directory || pipe2(ends.data(), O_CLOEXEC) != 0)
        return std::nullopt;
    const Descriptor output(ends[0]);
    Descriptor shell_output(ends[1]);

    // NUV_SHELL lets a test that types at random keep its keys from a real shell.
    const char* other_shell = std::getenv("NUV_SHELL");
    Process shell({.command = {other_shell != nullptr ? other_shell : "/bin/sh", "-c", to_utf8(command)},
                   .directory = directory->path,
                   .output = shell_output.get(),
                   .own_group = true});
    shell_output.close();
    if (!shell.started())
        return std::nullopt;
    return status_of(watch_command(shell, output));
}

} // namespace nuv::machine
