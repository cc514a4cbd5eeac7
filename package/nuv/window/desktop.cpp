/*
 * Ties the machine, the supervisor and the SDL window together in one loop on one thread. Each
 * round waits for input, follows programs that have ended, catches up on clock ticks, redraws if
 * needed and plays the tones that have queued up. The length of the wait sets the pace: short
 * while a program works, otherwise until the next tick. The loop ends when the window closes, a
 * signal arrives or a program ends normally without naming a successor.
 */
#include "package/nuv/window/desktop.hpp"

#include "package/nuv/window/keyboard.hpp"
#include "package/nuv/window/monitor.hpp"
#include "package/nuv/window/speaker.hpp"
#include "platform/machine/clock.hpp"
#include "platform/machine/internal/attachment.hpp"

#include <iostream>

namespace nuv::package {
namespace {

using Clock = std::chrono::steady_clock;

/// How long the window sleeps between two looks at a program that is at work.
constexpr int busy_look_ms = 12;
// With 9, ticks 0 to 8 show blinking parts, ticks 9 to 17 hide them, and so on.
constexpr std::uint32_t ticks_per_blink = 9;

/// What a picture of the screen depends on, but for the pixels of the graphics page.
struct Look {
    // A full copy of the cells, so that the defaulted comparison finds a change in any of them.
    std::vector<machine::Cell> cells;
    machine::CursorPosition cursor;
    machine::CursorShape cursor_shape;
    bool graphics = false;
    Blink blink = Blink::On;
    // A change here forces a redraw even when everything else is equal.
    std::uint32_t answered = 0;

    bool operator==(const Look&) const = default;
};

class Desktop {
public:
    Desktop(machine::Pc& pc, Supervisor& supervisor) : pc_(pc), supervisor_(supervisor) {}

    void run();

private:
    void take_events();
    void on_event(const SDL_Event& event);
    void on_key(const SDL_Event& event);
    void on_button(const SDL_MouseButtonEvent& event);
    void follow_programs();
    void report_death(const Ending& ending);
    void keep_time();
    void refresh();

    machine::Pc& pc_;
    Supervisor& supervisor_;
    // Declared before the speaker and so destroyed after it: the monitor shuts SDL down, and the
    // audio device must be closed by then.
    Monitor monitor_;
    Speaker speaker_;
    KeyTranslator translator_;
    Look look_;
    // The buttons now held, as a mask of `MouseButtons`.
    unsigned buttons_ = 0;
    Clock::time_point next_tick_ = Clock::now();
    bool open_ = true;
};

void Desktop::run() {
    supervisor_.start_front_end();
    while (open_ && !told_to_end()) {
        take_events();
        follow_programs();
        keep_time();
        refresh();
        // The queue is emptied in every round; the speaker itself decides which tones to drop.
        while (const auto tone = pc_.hardware().tones.pop())
            speaker_.play(*tone);
        speaker_.rest();
    }
}

void Desktop::take_events() {
    // Rounded up, so that the wait does not end just short of the tick: 3.2 ms become 4. The
    // minimum of 1 below also matters when the tick is overdue, since SDL takes -1 as waiting
    // without limit.
    const auto until_tick = std::chrono::ceil<std::chrono::milliseconds>(next_tick_ - Clock::now()).count();
    const bool busy = supervisor_.running() && !pc_.is_idle();
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, busy ? busy_look_ms : std::max(1, static_cast<int>(until_tick))) == 0)
        return;
    // Everything already queued is handled before the loop goes on, so a burst of mouse moves
    // costs one redraw.
    do
        on_event(event);
    while (SDL_PollEvent(&event) != 0);
}

void Desktop::on_event(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: open_ = false; break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT: on_key(event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: on_button(event.button); break;
    case SDL_MOUSEMOTION:
        if (monitor_.mouse_captured())
            pc_.move_mouse({event.motion.xrel, event.motion.yrel});
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            monitor_.repaint();
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            monitor_.capture_mouse(false);
        break;
    default: break;
    }
}

void Desktop::on_key(const SDL_Event& event) {
    // Read afresh at each key event, so a change made while another window had the keyboard is
    // picked up with the next key.
    pc_.set_scroll_lock((SDL_GetModState() & KMOD_SCROLL) != 0);
    const std::vector<KeyCode> keys = translator_.translate(event);
    if (keys.empty())
        return;
    // Ctrl+F10 is kept from the program only while the mouse is captured; otherwise it is passed
    // on like other keys.
    if (keys.front() == key::ctrl_f(10) && monitor_.mouse_captured())
        monitor_.capture_mouse(false);
    else if (supervisor_.running())
        pc_.press(keys);
    else
        supervisor_.start_front_end();
}

void Desktop::on_button(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // The click that captures the mouse is not passed on. Its release is, but only clears a bit
    // that was not set.
    if (down && !monitor_.mouse_captured()) {
        monitor_.capture_mouse(true);
        return;
    }
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT)
        return;
    using machine::MouseButtons;
    const auto bit = static_cast<unsigned>(event.button == SDL_BUTTON_LEFT ? MouseButtons::Left : MouseButtons::Right);
    // Releases count even after the capture has ended, so a button held at that moment does not
    // stay pressed for the program.
    buttons_ = down ? buttons_ | bit : buttons_ & ~bit;
    pc_.set_buttons(std::array{static_cast<MouseButtons>(buttons_)});
}

void Desktop::follow_programs() {
    // Asked first because `advance` waits, which would freeze the window while a program is still
    // running.
    if (!supervisor_.program_has_ended())
        return;
    const Ending ending = supervisor_.advance();
    if (ending.end.signal != 0)
        report_death(ending);
    else if (!supervisor_.running())
        open_ = false;
}

void Desktop::report_death(const Ending& ending) {
    std::cerr << "nuv: " << ending.obituary() << '\n';
    // Puts the machine in order before the message is written on its screen. No program runs now,
    // so the next key that `on_key` receives starts the front end and is used up by that.
    pc_.prepare_for_program();
    const machine::Attachment attachment(pc_.hardware());
    machine::flush_keys();
    machine::clear_screen();
    machine::teletype(ending.obituary() + ".\r\nPress any key to go back to the graphics menu.");
}

void Desktop::keep_time() {
    // After the computer has slept, the ticks that were missed are not made up.
    next_tick_ = std::max(next_tick_, Clock::now() - std::chrono::seconds(1));
    for (; next_tick_ <= Clock::now(); next_tick_ += machine::tick_length)
        pc_.tick();
}

void Desktop::refresh() {
    const machine::Hardware& hardware = pc_.hardware();
    const machine::Display& display = hardware.display;
    // `Look` leaves out the graphics pixels, so a change in them would go unnoticed. While a
    // program is at work in graphics mode, each round therefore redraws.
    const bool may_be_drawing = display.graphics && !pc_.is_idle();
    const bool blinked_off = hardware.ticks / ticks_per_blink % 2 != 0 && anything_blinks(display);
    Look look{.cells = {display.cells.begin(), display.cells.end()},
              .cursor = display.cursor,
              .cursor_shape = display.cursor_shape,
              .graphics = display.graphics,
              .blink = blinked_off ? Blink::Off : Blink::On,
              .answered = hardware.answered};
    if (look == look_ && !may_be_drawing)
        return;
    look_ = std::move(look);
    monitor_.show(render(display, look_.blink));
}

} // namespace

void run_on_desktop(machine::Pc& pc, Supervisor& supervisor) {
    Desktop(pc, supervisor).run();
}

} // namespace nuv::package
