/*
 * Runs the package's programs one after another on a single machine. `start` resets the machine
 * and launches a program; `advance` collects its end and looks the exit code up in a table to find
 * the next. An unlisted code ends the chain, and so does a death by signal, after which the caller
 * may call `start_front_end` again. A separate signal flag tells the main loop to stop.
 */
#include "package/nuv/supervisor/supervisor.hpp"

#include "codes/exit_code.hpp"
#include "records/shared_block.hpp"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <strings.h>

namespace nuv::package {
namespace {

namespace fs = std::filesystem;

struct Road {
    ExitCode code;
    std::string_view program;
};

// clang-format off
constexpr Road roads[] = {
    {ExitCode::Prepare2D,    "scale2d"},
    {ExitCode::Prepare3D,    "surfcalc"},
    {ExitCode::PrepareIcon,  "mvdefs"},
    {ExitCode::ShowGraph,    "grafwin"},
    {ExitCode::Edit2D,       "spec2d"},
    {ExitCode::Edit3D,       "spec3d"},
    {ExitCode::EditIcon,     "specmv"},
    {ExitCode::Error,        "errbox"},
    {ExitCode::GraphicsMenu, "grafmenu"},
};
// clang-format on

/// The block's paragraph as four letters, A..P for the hexadecimal digits.
std::string block_argument() {
    // The highest digit comes first: a segment of 0x1A2F would give "BKCP".
    std::string letters;
    for (const int shift : {12, 8, 4, 0})
        letters += static_cast<char>('A' + (machine::shared_block_segment >> shift & 0xF));
    return letters;
}

// The reference points into the machine's own memory, so a write through it changes the block
// itself.
SharedBlock& block_of(machine::Pc& pc) {
    return *reinterpret_cast<SharedBlock*>(pc.hardware().block.data());
}

/// A folder that cannot be written goes without; the programs then find the installation's file.
void provide_kit_configuration(const fs::path& folder, const fs::path& installation) {
    // With an error code these calls do not throw. A folder that cannot be read yields an end
    // iterator, and the loop is skipped.
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error))
        if (strcasecmp(entry->path().filename().c_str(), "cgi.cfg") == 0)
            return;
    // The copy takes over the source's permissions, so one made from a read-only installation
    // needs the write bit added.
    if (fs::copy_file(installation / "cgi.cfg", folder / "cgi.cfg", error))
        fs::permissions(folder / "cgi.cfg", fs::perms::owner_write, fs::perm_options::add, error);
}

// Of this type because a signal handler may write it.
volatile std::sig_atomic_t ending_signal = 0;

} // namespace

std::string Ending::obituary() const {
    return program + " died of signal " + std::to_string(end.signal) + " (" + strsignal(end.signal) + ")";
}

std::string_view program_after(int exit_code) {
    for (const Road& road : roads)
        if (static_cast<int>(road.code) == exit_code)
            return road.program;
    return {};
}

Supervisor::Supervisor(machine::Pc& pc, std::string programs) : pc_(pc), folder_(std::move(programs)) {
    block_of(pc_).fresh_start = true;
    block_of(pc_).block_version = SharedBlock::current_version;
}

void Supervisor::start_front_end() {
    provide_kit_configuration(pc_.hardware().drive_c.data(), pc_.hardware().drive_n.data());
    start(program_after(static_cast<int>(ExitCode::GraphicsMenu)));
}

// Needs a running program. Afterwards `running` tells whether a successor was started.
Ending Supervisor::advance() {
    const auto end = process_->wait();
    // The name is copied here, before `start` overwrites `program_`. If the wait brings no end,
    // the program is stopped and that end counts.
    Ending ending{program_, end ? *end : process_->stop()};
    process_.reset();
    // A dead program has no exit code to follow, so nothing is started and `fresh_start` keeps its
    // value.
    if (ending.end.signal != 0)
        return ending;
    block_of(pc_).fresh_start = false;
    if (const std::string_view next = program_after(ending.end.code); !next.empty())
        start(next);
    return ending;
}

void Supervisor::start(std::string_view program) {
    program_ = program;
    const std::string path = folder_ + '/' + program_;
    // Must precede the launch, as the new process joins this same machine.
    pc_.prepare_for_program();
    process_.emplace(machine::ProcessOptions{.command = {path, block_argument()}, .joins_machine = true});
    if (!process_->started())
        throw Failure("cannot run the program " + path);
}

bool told_to_end() {
    return ending_signal != 0;
}

void watch_for_signals() {
    // Zeroed flags leave out SA_RESTART, so a signal can interrupt a blocking system call instead
    // of having it resumed.
    struct sigaction action {};
    action.sa_handler = [](int number) { ending_signal = number; };
    for (const int number : {SIGTERM, SIGINT, SIGHUP, SIGPIPE})
        sigaction(number, &action, nullptr);
}

} // namespace nuv::package
