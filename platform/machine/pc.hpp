#pragma once

#include "platform/machine/internal/descriptor.hpp"
#include "platform/machine/internal/hardware.hpp"

#include <string>

namespace nuv::machine {

struct PcOptions {
    std::string drive_c, drive_n; ///< Linux folders.
    bool scripted = false;
    bool monochrome = false; ///< The text screen shows shades only.
};

/// The machine as its owner sees it: `nuv` feeds it input and shows its display. The programs never use this.
class Pc {
public:
    /// Throws `std::system_error` when the shared memory cannot be had.
    explicit Pc(const PcOptions& options);
    ~Pc();
    Pc(const Pc&) = delete;
    Pc& operator=(const Pc&) = delete;

    Hardware& hardware() const { return *hardware_; }

    /// Brings the screen to 25 rows of text, and lets the programs that this process starts find the machine.
    void prepare_for_program();
    /// Whether the program has dealt with all input and sleeps until more comes.
    bool is_idle() const { return hardware_->answered == hardware_->inputs; }
    /// Under a script, becomes readable when the program has become idle.
    int idle_descriptor() const { return idle_signal_.get(); }

    void press(std::span<const KeyCode> keys);
    void set_scroll_lock(bool on);
    void move_mouse(MouseVector motion);
    /// Takes the buttons through the states, all at once.
    void set_buttons(std::span<const MouseButtons> states);
    void click(MouseButtons buttons, int times);
    void tick();

private:
    void announce_input();

    Descriptor memory_, idle_signal_;
    Hardware* hardware_;
};

/// The text screen as UTF-8, a line per row.
std::string screen_text(const Display& display);

/// The folder of the running executable, and the installation's drive N: beside it.
std::string program_folder();
std::string installation_folder();

} // namespace nuv::machine
