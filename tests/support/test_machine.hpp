#pragma once

#include "codes/keys.hpp"
#include "platform/machine/input.hpp"
#include "tests/support/folder.hpp"

#include <functional>
#include <memory>
#include <stdexcept>

namespace nuv::test {

/// Thrown from a wait for input when the test has no more to give.
struct OutOfInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A machine inside the test, in force while the object lives. Drive C: is a temporary folder, drive N: the build's.
/// Input is lined up beforehand and handed over piece by piece, each time the code under test waits.
class TestMachine {
public:
    TestMachine();
    ~TestMachine();

    /// Key names as a script has them, with blanks between: "Down Down Enter", "Ctrl+C".
    TestMachine& keys(std::string_view names);
    TestMachine& key(KeyCode key);
    /// A key for each character of a UTF-8 text.
    TestMachine& type(std::string_view text);
    TestMachine& mouse(int dx, int dy);
    TestMachine& click(machine::MouseButtons buttons, int times = 1);
    /// Runs when the code waits and the input before it is used up: the moment to look at a screen that will be gone.
    TestMachine& then(std::function<void()> look);
    /// Puts keys into the queue at once, as if typed ahead.
    void burst(std::string_view names);

    /// The text screen as UTF-8, a line per row.
    std::string screen() const;
    /// One row, counted from 0, without its trailing blanks.
    std::string row(int index) const;
    bool shows(std::string_view text) const;
    /// Writes what the window would show as a PNG file.
    void picture(const std::string& path) const;
    /// The tones played so far, beeps included.
    int tones() const;
    /// Lets timer ticks pass; the next poll or wait delivers them.
    void tick(int count = 1);

    const Folder& drive_c() const { return drive_c_; }

private:
    struct State;

    Folder drive_c_;
    std::unique_ptr<State> state_;
};

} // namespace nuv::test
