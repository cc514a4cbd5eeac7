// Stands in for any of the nine programs. It writes a word for each input to the screen and to C:\PROBE.LOG.
// F1 ends it with the code typed before, and F2 kills it.

#include "platform/machine/files.hpp"
#include "platform/machine/input.hpp"
#include "platform/machine/memory.hpp"
#include "platform/machine/program.hpp"
#include "platform/machine/screen.hpp"
#include "records/shared_block.hpp"

#include <csignal>
#include <cstdio>

using namespace nuv;
using namespace nuv::machine;

namespace {

void say(const std::string& word) {
    teletype(word + ' ');
    (void)append_file("probe.log", word + ' ');
}

void report_mouse() {
    if (const MouseVector motion = mouse_motion(); motion.x != 0 || motion.y != 0)
        say("moved:" + std::to_string(motion.x) + ',' + std::to_string(motion.y));
    while (const auto buttons = next_button_change())
        say("buttons:" + std::to_string(static_cast<int>(*buttons)));
}

int probe(Arguments arguments) {
    struct Farewell {
        ~Farewell() { say("unwound"); }
    } farewell;
    const SharedBlock& block = deref(FarPtr<SharedBlock>{0, shared_block_segment});
    say(arguments[0] + (block.fresh_start ? ":fresh" : ":again"));

    for (int number = 0;;) {
        wait_for_input();
        report_mouse();
        if (!peek_key())
            continue;
        const KeyCode pressed = read_key();
        if (pressed == key::f(1))
            return number;
        if (pressed == key::f(2))
            std::raise(SIGKILL);
        const int digit = key::character_of(pressed) - '0';
        number = digit >= 0 && digit <= 9 ? (number * 10 + digit) % 1000 : 0;
        std::array<char, 8> code{};
        std::snprintf(code.data(), code.size(), "%04X", pressed);
        say(code.data());
    }
}

} // namespace

int main(int argc, char** argv) {
    return run_program(argc, argv, probe);
}
