/*
 * Feeds input to code that runs inside the test's own process. Keys, mouse moves and checks are
 * queued as steps, and whenever the code under test idles, the callback runs the next one. If it
 * idles with nothing queued, an exception carrying the screen ends what would otherwise be an
 * endless wait. burst() and tick() skip the queue and act at once.
 */
#include "tests/support/test_machine.hpp"

#include "package/nuv/display/frame.hpp"
#include "package/nuv/supervisor/key_names.hpp"
#include "platform/machine/internal/attachment.hpp"
#include "platform/machine/pc.hpp"

#include <deque>

namespace nuv::test {
namespace {

// All names are looked up before a key is queued or pressed, so an unknown one leaves the machine
// as it was.
std::vector<KeyCode> keys_named(std::string_view names) {
    std::vector<KeyCode> keys;
    for (const std::string_view name : package::split_words(names)) {
        const auto code = package::key_named(name);
        if (!code)
            throw std::invalid_argument("there is no key " + std::string(name));
        keys.push_back(*code);
    }
    return keys;
}

} // namespace

struct TestMachine::State {
    explicit State(const Folder& folder)
        : pc({.drive_c = folder.path(), .drive_n = NUV_DRIVE_N, .scripted = true}), attachment(pc.hardware()) {}

    // Declared before the attachment, which is built from its hardware and must be destroyed
    // first.
    machine::Pc pc;
    machine::Attachment attachment;
    std::deque<std::function<void()>> steps;
    int tones = 0;
};

TestMachine::TestMachine() : state_(std::make_unique<State>(drive_c_)) {
    state_->attachment.on_idle = [this] {
        if (state_->steps.empty())
            throw OutOfInput("the code waits for more input, on this screen:\n" + screen());
        // The step leaves the queue before it runs, because it may queue more steps or reach the
        // idle callback again.
        const auto step = std::move(state_->steps.front());
        state_->steps.pop_front();
        step();
    };
}

TestMachine::~TestMachine() = default;

TestMachine& TestMachine::then(std::function<void()> look) {
    state_->steps.push_back(std::move(look));
    return *this;
}

TestMachine& TestMachine::key(KeyCode key) {
    return then([this, key] { state_->pc.press({&key, 1}); });
}

// Makes one step for each key, so the code idles between them, whereas burst() presses them all
// together.
TestMachine& TestMachine::keys(std::string_view names) {
    for (const KeyCode code : keys_named(names))
        key(code);
    return *this;
}

TestMachine& TestMachine::type(std::string_view text) {
    for (const KeyCode code : package::keys_typing(text))
        key(code);
    return *this;
}

TestMachine& TestMachine::mouse(int dx, int dy) {
    return then([this, dx, dy] { state_->pc.move_mouse({dx, dy}); });
}

TestMachine& TestMachine::click(machine::MouseButtons buttons, int times) {
    return then([this, buttons, times] { state_->pc.click(buttons, times); });
}

void TestMachine::burst(std::string_view names) {
    state_->pc.press(keys_named(names));
}

std::string TestMachine::screen() const {
    return machine::screen_text(state_->pc.hardware().display);
}

std::string TestMachine::row(int index) const {
    std::string text = screen();
    for (int i = 0; i < index; ++i)
        text.erase(0, text.find('\n') + 1);
    text = text.substr(0, text.find('\n'));
    // On a blank row the search returns npos, and adding 1 wraps it to 0, which gives an empty
    // string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool TestMachine::shows(std::string_view text) const {
    return screen().find(text) != std::string::npos;
}

void TestMachine::picture(const std::string& path) const {
    if (!package::write_png(package::render(state_->pc.hardware().display), path))
        throw std::runtime_error("cannot write " + path);
}

// Empties the queue of tones into a running count, so the result is the total so far, not the
// number since the last call.
int TestMachine::tones() const {
    while (state_->pc.hardware().tones.pop())
        ++state_->tones;
    return state_->tones;
}

void TestMachine::tick(int count) {
    for (int i = 0; i < count; ++i)
        state_->pc.tick();
}

} // namespace nuv::test
