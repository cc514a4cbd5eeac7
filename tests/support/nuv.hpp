#pragma once

#include "tests/support/folder.hpp"

#include <memory>

namespace nuv::test {

/// What the window would show, three bytes to a pixel, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;

    bool operator==(const Picture&) const = default;
    /// The number of pixels that differ from the top left one.
    int ink() const;
};
/// Keeps a failed comparison from printing every pixel.
void PrintTo(const Picture& picture, std::ostream* out);

Picture read_png(const std::string& path);

/// The whole system, driven through `nuv --script -`. A command that fails throws, with the screen in its message.
class Nuv {
public:
    /// Starts `nuv`, as a rule that of the build, on the folder and waits for the first screen.
    explicit Nuv(const Folder& folder, const std::string& program = program_path("nuv"));
    ~Nuv();

    /// Any line of a script.
    Nuv& command(const std::string& line);
    /// Key names with blanks between: "F1 Down Enter".
    Nuv& keys(std::string_view names);
    Nuv& type(std::string_view text);
    Nuv& expect(std::string_view text);

    /// Who waits, and in which mode: "grafmenu text", "grafwin graphics", or "none" after the end.
    const std::string& state() const;
    /// The programs that have ended since the last call, with their exit codes: "grafmenu 202", "scale2d 205".
    std::vector<std::string> ended();

    std::string screen();
    Picture picture();
    /// The 65,536 bytes of the shared block. `load_block` lets far pointers reach them.
    std::string block();

    /// Ends the script and waits for `nuv` to end. Returns the most memory, in kilobytes, that `nuv` or any one of
    /// the programs it ran held at a time; since `nuv` starts as a copy of this process, at least this one's peak.
    long finish();

    /// Fills the disk for the programs that start from now on: none of their files grows beyond the size.
    void limit_disk(std::uint64_t bytes);

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Copies a block into the shared block of the `TestMachine` in force.
void load_block(std::string_view block);

} // namespace nuv::test
