/*
 * Plays a script against the emulated machine, one command per line, and answers each with a
 * status line on standard output. run_script() reads and trims the lines, Player::play() finds the
 * command's method in a table, and settle() then lets the programs run until the machine is idle,
 * so that the next command meets a program that waits. Whatever goes wrong is thrown as a Failure,
 * which ends the script with status 1 and prints the text screen to standard error.
 */
#include "package/nuv/script/script.hpp"

#include "package/nuv/display/frame.hpp"
#include "package/nuv/supervisor/key_names.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iostream>
#include <poll.h>
#include <sys/eventfd.h>

namespace nuv::package {
namespace {

using Clock = std::chrono::steady_clock;
// The limit for a single settle(), not for the whole script.
constexpr std::chrono::minutes patience{1};

KeyCode known_key(std::string_view name) {
    if (const auto code = key_named(name))
        return *code;
    throw Failure("there is no key " + std::string(name));
}

int whole_number(std::string_view word) {
    // The narrow type makes from_chars() refuse what does not fit: "-5" passes, "40000" is out of
    // range, and "12x" fails because the number ends before the word does.
    std::int16_t number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc{} || end != word.end())
        throw Failure(std::string(word) + " is not a whole number of at most 32767");
    return number;
}

void write_file(std::string_view path, std::string_view contents) {
    std::ofstream file(std::string(path), std::ios::binary);
    file << contents;
    // Closing writes out what is still buffered, so the check after it also notices a disk that is
    // full.
    file.close();
    if (!file)
        throw Failure("cannot write " + std::string(path));
}

class Player {
public:
    Player(machine::Pc& pc, Supervisor& supervisor) : pc_(pc), supervisor_(supervisor) {}

    /// Carries out one line of a script.
    void play(std::string_view line);
    /// Lets the programs run until one of them waits for input or the last has ended.
    void settle();
    void report() const;
    std::string text_screen() const { return machine::screen_text(pc_.hardware().display); }

private:
    void key(std::string_view names);
    void type(std::string_view text);
    void burst(std::string_view names);
    void mouse(std::string_view motion);
    void click(std::string_view how);
    void expect(std::string_view text);
    void screen(std::string_view path);
    void picture(std::string_view path);
    void block(std::string_view path);

    void press(std::span<const KeyCode> keys);
    void need_program() const;
    void see_program_out();

    machine::Pc& pc_;
    Supervisor& supervisor_;
};

void Player::play(std::string_view line) {
    struct Command {
        std::string_view name;
        void (Player::*run)(std::string_view);
    };
    static constexpr Command commands[] = {
        {"key", &Player::key},       {"type", &Player::type},       {"burst", &Player::burst},
        {"mouse", &Player::mouse},   {"click", &Player::click},     {"expect", &Player::expect},
        {"screen", &Player::screen}, {"picture", &Player::picture}, {"block", &Player::block},
    };
    const std::string_view name = line.substr(0, line.find(' '));
    // The limit matters for a command without an argument: for "key" the start would be 4, beyond
    // the line's 3 characters, and substr() would throw. One space is dropped, so "type  a" types
    // a space and then an a.
    const std::string_view rest = line.substr(std::min(name.size() + 1, line.size()));
    const auto* command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands))
        throw Failure("there is no command " + std::string(name));
    if (rest.empty())
        throw Failure(std::string(name) + " needs an argument");
    (this->*command->run)(rest);
    // Needed for commands such as `mouse` and `click`, which do not settle by themselves.
    settle();
}

void Player::settle() {
    const auto deadline = Clock::now() + patience;
    while (supervisor_.running() && !pc_.is_idle()) {
        // Rounded up, so that a remaining 0.3 ms becomes a wait of 1 ms, and 0 comes out only once
        // the deadline has passed.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            throw Failure(supervisor_.program() + " did not come to wait within a minute");
        // Tested on every turn, because a signal cuts poll() short. The `revents` fields start at
        // 0, so an interrupted poll() does not look like a program's end.
        if (told_to_end())
            throw Failure("stopped by a signal");
        std::array<pollfd, 2> signs{{{supervisor_.end_descriptor(), POLLIN}, {pc_.idle_descriptor(), POLLIN}}};
        poll(signs.data(), signs.size(), static_cast<int>(left.count()));
        // Empties the counter, or the next poll() would return at once. This also runs when poll()
        // returned for another reason, so the descriptor must not block. The count is ignored, as
        // is_idle() decides whether the loop ends.
        eventfd_t count = 0;
        eventfd_read(pc_.idle_descriptor(), &count);
        if (signs[0].revents != 0)
            see_program_out();
    }
}

// Death by a signal fails the script, but an exit code other than 0 is merely reported. Afterwards
// settle() goes on with the program that runs next, if there is one.
void Player::see_program_out() {
    const Ending ending = supervisor_.advance();
    if (ending.end.signal != 0)
        throw Failure(ending.obituary());
    std::cout << "ended " << ending.program << ' ' << ending.end.code << std::endl;
}

void Player::report() const {
    if (supervisor_.running())
        std::cout << "ok " << supervisor_.program() << (pc_.hardware().display.graphics ? " graphics" : " text");
    else
        std::cout << "ok none";
    // Flushes as well, so that a process reading the answers through a pipe gets each one before
    // it sends the next command.
    std::cout << std::endl;
}

void Player::need_program() const {
    if (!supervisor_.running())
        throw Failure("the last program has ended");
}

// Keys given together are passed on in one call, and the programs settle after the last. `key` and
// `type` call this once per key, so they fail midway if the last program ends before all keys are
// pressed.
void Player::press(std::span<const KeyCode> keys) {
    need_program();
    pc_.press(keys);
    settle();
}

void Player::key(std::string_view names) {
    for (const std::string_view name : split_words(names)) {
        // Scroll Lock is a state that is switched over, not a key press, so it works even when no
        // program runs.
        if (name == "ScrollLock")
            pc_.set_scroll_lock(!pc_.hardware().keyboard.scroll_lock);
        else
            press(std::array{known_key(name)});
    }
}

void Player::type(std::string_view text) {
    for (const KeyCode code : keys_typing(text))
        press({&code, 1});
}

void Player::burst(std::string_view names) {
    std::vector<KeyCode> keys;
    // All names are looked up before anything is pressed, so an unknown one leaves the programs
    // untouched. `key` has by then pressed those before it.
    for (const std::string_view name : split_words(names))
        keys.push_back(known_key(name));
    press(keys);
}

void Player::mouse(std::string_view motion) {
    const auto words = split_words(motion);
    if (words.size() != 2)
        throw Failure("mouse needs DX and DY");
    need_program();
    pc_.move_mouse({whole_number(words[0]), whole_number(words[1])});
}

void Player::click(std::string_view how) {
    constexpr std::array<std::string_view, 4> button_names{"", "left", "right", "both"};
    const auto words = split_words(how);
    const bool twice = words.size() == 2 && words[1] == "double";
    // The position found is also the value of the button set: left is 1, right 2 and both 3, with
    // an empty name holding place 0. "both double" thus gives value 3 and two clicks.
    const auto* name = words.size() == 1 || twice ? std::ranges::find(button_names, words[0]) : button_names.end();
    if (name == button_names.end())
        throw Failure("click needs left, right or both, and perhaps double");
    need_program();
    pc_.click(static_cast<machine::MouseButtons>(name - button_names.begin()), twice ? 2 : 1);
}

// Looks once and does not wait, relying on the settle() after the command before. Spaces at the
// end of the script line belong to the text sought.
void Player::expect(std::string_view text) {
    if (pc_.hardware().display.graphics)
        throw Failure("the screen shows graphics, not text");
    if (text_screen().find(text) == std::string::npos)
        throw Failure("the screen does not show this text");
}

void Player::screen(std::string_view path) {
    write_file(path, text_screen());
}

void Player::picture(std::string_view path) {
    // Drawn with the default Blink::On, so the picture shows blinking text and the cursor whatever
    // the time.
    if (!write_png(render(pc_.hardware().display), std::string(path)))
        throw Failure("cannot write " + std::string(path));
}

void Player::block(std::string_view path) {
    const auto& bytes = pc_.hardware().block;
    write_file(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

} // namespace

int run_script(machine::Pc& pc, Supervisor& supervisor, std::istream& script) {
    Player player(pc, supervisor);
    supervisor.start_front_end();
    std::string line;
    // Stays 0 until a line is read, so that a failure while the front end starts is reported
    // without a line.
    int number = 0;
    try {
        player.settle();
        player.report();
        while (!told_to_end() && std::getline(script, line)) {
            ++number;
            if (line.ends_with('\r'))
                line.pop_back();
            // In a line of blanks nothing is found, and erasing up to npos empties it, so it is
            // skipped like an empty one.
            line.erase(0, line.find_first_not_of(" \t"));
            if (line.empty() || line.starts_with('#'))
                continue;
            player.play(line);
            player.report();
        }
    } catch (const Failure& failure) {
        std::cerr << "nuv: " << failure.what() << '\n';
        if (number > 0)
            std::cerr << "line " << number << ": " << line << '\n';
        std::cerr << player.text_screen();
        return 1;
    }
    // A signal that arrives between two commands ends the loop without a Failure, but still counts
    // as an unsuccessful run.
    return told_to_end() ? 1 : 0;
}

} // namespace nuv::package
