#include "platform/machine/internal/process.hpp"

#include "platform/machine/internal/hardware.hpp"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace nuv::machine {
namespace {

/// How long a child may take to end. One of our programs gives itself 3 seconds, within which it must be rid of a
/// command that it runs.
constexpr int program_patience_ms = 5000;
constexpr int command_patience_ms = 1500;

struct Pipe {
    Descriptor read, write;

    Pipe() {
        std::array<int, 2> ends{-1, -1};
        if (pipe2(ends.data(), O_CLOEXEC) == 0) {
            read = Descriptor(ends[0]);
            write = Descriptor(ends[1]);
        }
    }
};

void keep_descriptors_back() {
    constexpr int highest_in_use = 255;
    for (int number = STDERR_FILENO + 1; number <= highest_in_use; ++number)
        fcntl(number, F_SETFD, FD_CLOEXEC);
    unsetenv(hardware_variable);
}

int poll_despite_signals(pollfd& descriptor, int timeout_ms) {
    for (;;)
        if (const int ready = poll(&descriptor, 1, timeout_ms); ready >= 0 || errno != EINTR)
            return ready;
}

/// In the forked child: becomes the program, and returns only when that fails.
void become(const ProcessOptions& options, char* const* arguments, pid_t parent) {
    // The parent's handlers would swallow a signal that comes before the exec, and what it ignores would stay ignored.
    for (const int number : {SIGTERM, SIGINT, SIGHUP, SIGXFSZ})
        std::signal(number, SIG_DFL);
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent)
        return;
    // Without a terminal, a command that wants one fails at once. In a mere group it would be stopped, unseen.
    if (options.own_group)
        setsid();
    if (!options.directory.empty() && chdir(options.directory.c_str()) != 0)
        return;
    const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
    dup2(nothing, STDIN_FILENO);
    dup2(options.output >= 0 ? options.output : nothing, STDOUT_FILENO);
    if (options.output >= 0)
        dup2(options.output, STDERR_FILENO);
    execvp(arguments[0], arguments);
}

} // namespace

Process::Process(const ProcessOptions& options) : own_group_(options.own_group) {
    std::vector<char*> arguments;
    for (const std::string& word : options.command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    // `failure` closes unwritten at a successful exec; `life` stays open in the child until it ends.
    Pipe failure;
    Pipe life;
    const pid_t parent = getpid();
    id_ = fork();
    if (id_ == 0) {
        if (!options.joins_machine)
            keep_descriptors_back();
        fcntl(life.write.get(), F_SETFD, 0);
        become(options, arguments.data(), parent);
        _exit(write(failure.write.get(), "!", 1) == 1 ? 127 : 126);
    }
    failure.write.close();
    life_line_ = std::move(life.read);
    if (char mark = 0; id_ > 0 && read(failure.read.get(), &mark, 1) == 1) {
        waitpid(id_, nullptr, 0);
        id_ = -1;
    }
}

Process::~Process() {
    if (started())
        stop();
}

std::optional<ProcessEnd> Process::reap(int flags) {
    if (int status = 0; !end_ && waitpid(id_, &status, flags) == id_)
        end_ = WIFSIGNALED(status) ? ProcessEnd{.signal = WTERMSIG(status)} : ProcessEnd{.code = WEXITSTATUS(status)};
    return end_;
}

std::optional<ProcessEnd> Process::poll() {
    return reap(WNOHANG);
}

std::optional<ProcessEnd> Process::wait() {
    return reap(0);
}

ProcessEnd Process::stop() {
    if (!poll()) {
        const pid_t target = own_group_ ? -id_ : id_;
        kill(target, SIGTERM);
        pollfd line{.fd = life_line_.get(), .events = POLLIN};
        if (poll_despite_signals(line, own_group_ ? command_patience_ms : program_patience_ms) == 0)
            kill(target, SIGKILL);
        while (!wait() && errno == EINTR) {
        }
    }
    return end_.value_or(ProcessEnd{.signal = SIGKILL});
}

} // namespace nuv::machine
