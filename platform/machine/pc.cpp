/*
 * Owns the shared memory in which the machine lives and plays the part of its user. Input methods
 * change the hardware record first, then raise the input count and wake sleepers; the program
 * counts as idle once its answered count has caught up. Child programs find the same memory
 * through an inherited descriptor, whose number is passed in the environment.
 */
#include "platform/machine/pc.hpp"

#include "platform/machine/code_page.hpp"

#include <algorithm>
#include <filesystem>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <system_error>

namespace nuv::machine {
namespace {

Hardware* map_hardware(const Descriptor& memory) {
    void* address = MAP_FAILED;
    // The memory file starts out empty, and touching a mapped page beyond its end would raise
    // SIGBUS, so it gets its size before it is mapped.
    if (memory && ftruncate(memory.get(), sizeof(Hardware)) == 0)
        address = mmap(nullptr, sizeof(Hardware), PROT_READ | PROT_WRITE, MAP_SHARED, memory.get(), 0);
    if (address == MAP_FAILED)
        throw std::system_error(errno, std::generic_category(), "no shared memory for the machine");
    // The pages are zero already; clearing them again would make every start touch the whole graphics page.
    return new (address) Hardware;
}

void mount(Drive& drive, const std::string& folder) {
    // `copy` adds no terminator. The last byte is left alone and stays zero, so a path that is too
    // long is cut but still ends.
    std::filesystem::absolute(folder).native().copy(drive.data(), drive.size() - 1);
}

bool holds(MouseButtons state, MouseButtons button) {
    return state == button || state == MouseButtons::Both;
}

} // namespace

// Neither descriptor is close-on-exec, so both keep their numbers in the programs started from
// here.
Pc::Pc(const PcOptions& options)
    : memory_(memfd_create("nuv", 0)), idle_signal_(eventfd(0, EFD_NONBLOCK)), hardware_(map_hardware(memory_)) {
    mount(hardware_->drive_c, options.drive_c);
    mount(hardware_->drive_n, options.drive_n);
    hardware_->scripted = options.scripted;
    hardware_->display.monochrome = options.monochrome;
    if (options.monochrome)
        hardware_->display.cursor_shape = {.start = 12, .end = 13};
    hardware_->idle_signal = idle_signal_.get();
}

Pc::~Pc() {
    munmap(hardware_, sizeof(Hardware));
}

void Pc::prepare_for_program() {
    Display& display = hardware_->display;
    display.graphics = false;
    // Cells are cleared only if the row count changes; otherwise the previous program's text stays
    // on the screen.
    if (std::exchange(display.rows, standard_text_rows) != standard_text_rows)
        display.cells.fill({});
    hardware_->keyboard.break_signal = false;
    hardware_->ticks_wanted = false;
    setenv(hardware_variable, std::to_string(memory_.get()).c_str(), 1);
    announce_input();
}

void Pc::press(std::span<const KeyCode> keys) {
    if (std::ranges::find(keys, key::ctrl_break) != keys.end())
        hardware_->keyboard.break_signal = true;
    hardware_->keyboard.keys.push(keys);
    ++hardware_->keyboard.changes;
    announce_input();
}

void Pc::set_scroll_lock(bool on) {
    hardware_->keyboard.scroll_lock = on;
}

void Pc::move_mouse(MouseVector motion) {
    Mouse& mouse = hardware_->mouse;
    mouse.x += motion.x;
    mouse.y += motion.y;
    ++mouse.event_count;
    announce_input();
}

// Presses are counted on the way from up to down only. From None, the states Both, Left, Right
// give one left press and two right ones, because the right button was released in between.
void Pc::set_buttons(std::span<const MouseButtons> states) {
    Mouse& mouse = hardware_->mouse;
    std::uint32_t count = mouse.change_count;
    for (const MouseButtons state : states) {
        const MouseButtons before = mouse.buttons.exchange(state);
        if (holds(state, MouseButtons::Left) && !holds(before, MouseButtons::Left))
            ++mouse.left_presses;
        if (holds(state, MouseButtons::Right) && !holds(before, MouseButtons::Right))
            ++mouse.right_presses;
        if (state != before)
            mouse.changes[count++ % Mouse::changes_kept] = state;
    }
    // Stored once, after the ring entries, so that the count does not run ahead of them.
    mouse.change_count = count;
    ++mouse.event_count;
    announce_input();
}

void Pc::click(MouseButtons buttons, int times) {
    std::vector<MouseButtons> states;
    // Two clicks become down, up, down, up, so each one counts as a press.
    for (int i = 0; i < times; ++i)
        states.insert(states.end(), {buttons, MouseButtons::None});
    set_buttons(states);
}

void Pc::tick() {
    ++hardware_->ticks;
    ++hardware_->keyboard.changes;
    // A tick is not input: it leaves the idle state alone and wakes sleepers only on request.
    if (hardware_->ticks_wanted)
        wake_sleepers(hardware_->wakeups);
}

void Pc::announce_input() {
    ++hardware_->inputs;
    wake_sleepers(hardware_->wakeups);
}

std::string screen_text(const Display& display) {
    std::string text;
    for (int row = 0; row < display.rows; ++row) {
        std::string line;
        for (const Cell& cell : std::span(display.cells).subspan(std::size_t{text_columns} * row, text_columns))
            line += cell.character;
        text += to_utf8(line) + '\n';
    }
    return text;
}

std::string program_folder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string installation_folder() {
    // An executable in /usr/bin leads to /usr/share/nuv.
    return std::filesystem::path(program_folder()).parent_path() / "share" / "nuv";
}

} // namespace nuv::machine
