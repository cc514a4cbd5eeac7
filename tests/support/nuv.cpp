/*
 * Runs nuv as a child process and talks to it over a socket in lockstep: one line goes out, then
 * lines are read until one that begins with "ok ". State owns the connection, the process and the
 * text read so far. Screens, pictures and blocks travel through files in a scratch folder, which
 * are read after the answer has arrived.
 */
#include "tests/support/nuv.hpp"

#include "platform/machine/internal/attachment.hpp"
#include "platform/machine/internal/descriptor.hpp"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <ostream>
#include <png.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <utility>

namespace nuv::test {

// Takes the top left pixel as the background. A white pixel beside a black one counts 1, and an
// empty picture counts 0 because the loop never runs.
int Picture::ink() const {
    int count = 0;
    for (std::size_t i = 0; i < rgb.size(); i += 3)
        count += std::memcmp(&rgb[i], rgb.data(), 3) != 0 ? 1 : 0;
    return count;
}

void PrintTo(const Picture& picture, std::ostream* out) {
    *out << picture.width << " x " << picture.height << " with " << picture.ink() << " pixels of ink";
}

Picture read_png(const std::string& path) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
        throw std::runtime_error("cannot read " + path);
    // libpng converts to this format whatever the file stores, so the buffer needs exactly three
    // bytes for a pixel.
    image.format = PNG_FORMAT_RGB;
    Picture picture{static_cast<int>(image.width), static_cast<int>(image.height)};
    picture.rgb.resize(std::size_t{3} * image.width * image.height);
    // A row stride of 0 means rows without padding, which ink() relies on when it steps by three.
    png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr);
    return picture;
}

/// `nuv` has one end of a socket as its standard input, output and error.
struct Nuv::State {
    Folder scratch;
    machine::Descriptor socket;
    pid_t process = -1;
    std::string unread, waiting;
    std::vector<std::string> ended;

    // This runs before the members are destroyed, so nuv has ended when its scratch folder
    // disappears.
    ~State() { finish(); }

    /// Ends the script and waits for `nuv`; returns what it and the programs it ran used.
    rusage finish() {
        // Closing just the sending side tells nuv that the script is over.
        shutdown(socket.get(), SHUT_WR);
        rusage usage{};
        // The exchange leaves -1 behind, so the destructor does not wait a second time after an
        // explicit finish(). Such a second call returns zeros.
        if (process > 0)
            wait4(std::exchange(process, -1), nullptr, 0, &usage);
        return usage;
    }

    // One read may bring half a line or several. The surplus stays in unread for the next call;
    // the end of the stream or an error gives nullopt.
    std::optional<std::string> next_line() {
        while (unread.find('\n') == std::string::npos) {
            std::array<char, 4096> piece{};
            const ssize_t count = read(socket.get(), piece.data(), piece.size());
            if (count <= 0)
                return std::nullopt;
            unread.append(piece.data(), static_cast<std::size_t>(count));
        }
        std::string line = unread.substr(0, unread.find('\n'));
        unread.erase(0, line.size() + 1);
        return line;
    }

    /// Anything that `nuv` or a program says beyond the protocol, such as a sanitizer's report, is a failure.
    void await_answer() {
        std::string complaints;
        while (const auto line = next_line()) {
            if (line->starts_with("ok ")) {
                waiting = line->substr(3);
                // An "ok " after complaints still ends the wait, but by way of the exception
                // below.
                if (complaints.empty())
                    return;
                break;
            }
            // From "ended scale2d 205" the part "scale2d 205" is kept.
            if (line->starts_with("ended "))
                ended.push_back(line->substr(6));
            else
                complaints += *line + '\n';
        }
        throw std::runtime_error("nuv failed:\n" + complaints);
    }
};

Nuv::Nuv(const Folder& folder, const std::string& program) : state_(std::make_unique<State>()) {
    std::array<int, 2> ends{};
    // Close-on-exec keeps the two original descriptors out of the child; the copies made for its
    // standard streams do not carry the flag.
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
    state_->socket = machine::Descriptor(ends[0]);
    machine::Descriptor their_end(ends[1]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_adddup2(&actions, their_end.get(), stream);
    std::array<std::string, 4> words{program, "--script", "-", folder.path()};
    const std::array<char*, 5> arguments{words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};
    const int error = posix_spawn(&state_->process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot run " + words[0]);
    // If this process kept the child's end open, a read would never see the end of the stream
    // after nuv died.
    their_end.close();
    state_->await_answer();
}

// Defined here because deleting State needs its complete type.
Nuv::~Nuv() = default;

Nuv& Nuv::command(const std::string& line) {
    const std::string text = line + '\n';
    // Without the flag, sending to a nuv that has ended would kill the test with SIGPIPE. As it
    // is, await_answer() notices the end and throws.
    send(state_->socket.get(), text.data(), text.size(), MSG_NOSIGNAL);
    state_->await_answer();
    return *this;
}

Nuv& Nuv::keys(std::string_view names) {
    return names.empty() ? *this : command("key " + std::string(names));
}

Nuv& Nuv::type(std::string_view text) {
    return text.empty() ? *this : command("type " + std::string(text));
}

Nuv& Nuv::expect(std::string_view text) {
    return command("expect " + std::string(text));
}

const std::string& Nuv::state() const {
    return state_->waiting;
}

std::vector<std::string> Nuv::ended() {
    return std::exchange(state_->ended, {});
}

std::string Nuv::screen() {
    command("screen " + state_->scratch.path("screen"));
    return state_->scratch.read("screen");
}

Picture Nuv::picture() {
    command("picture " + state_->scratch.path("picture"));
    return read_png(state_->scratch.path("picture"));
}

std::string Nuv::block() {
    command("block " + state_->scratch.path("block"));
    return state_->scratch.read("block");
}

long Nuv::finish() {
    return state_->finish().ru_maxrss;
}

void Nuv::limit_disk(std::uint64_t bytes) {
    // The limit is set on the running nuv, and programs inherit it when they start.
    const rlimit limit{bytes, RLIM_INFINITY};
    if (prlimit(state_->process, RLIMIT_FSIZE, &limit, nullptr) != 0)
        throw std::runtime_error("cannot limit the size of files");
}

// A shorter block leaves the remaining bytes untouched, and a longer one is cut.
void load_block(std::string_view block) {
    auto& bytes = machine::hardware().block;
    std::memcpy(bytes.data(), block.data(), std::min(block.size(), bytes.size()));
}

} // namespace nuv::test
