/*
 * Turns a move, a short string of words, into what a user would send. A move is drawn by its
 * weight, split at the spaces, and each word then becomes either a script command, for the mouse
 * and for bursts, or keys to play. The tables feed the placeholder words and mix ordinary input
 * with extreme or malformed input. Every draw comes from the trial's own dice, so adding an entry,
 * changing a weight or making one draw more changes what an old seed plays.
 */
#include "tests/system/robustness/monkey.hpp"

#include "package/nuv/supervisor/key_names.hpp"
#include "tests/support/key_names.hpp"

#include <algorithm>

namespace nuv::test {
namespace {

// clang-format off
constexpr const char* numbers[] = {
    "0", "1", "2", "3", "5", "10", "50", "99", "100", "255", "1000", "32767", "65536", "-1", "-5", "-9999", ".5", "0.01",
    "1e-7", "1e-38", "1e-45", "1e10", "3e38", "-3e38", "1e39", "99999999999999999999", "-", ".", "e", "1e",
};
constexpr const char* lists[] = {
    "1", "2", "3", "5", "9", "1-3", "*", "2 2 2", "4-1", "0", "1-999", "1 5", "3 1 2", "-", ".5 1.5 3.5", "-3e38 0 3e38",
    "1 1.0000001",
};
constexpr const char* formulas[] = {
    "x", "y=2*x", "z=x*y", "1/x", "1/0", "0", "log(x-5)", "sqrt(-x)", "exp(x*x)", "x^x^x", "tan(x)*1e38", "1e300*x",
    "-1e38", "1e-40*x", "trunc(x)", "asin(x)", "max(x,y,1)", "hypot(x)", "((((((((((x", "x;", "=", "sin(1e30*x)/y",
};
constexpr const char* conditions[] = {
    "V1>5", "V0<3", "V0=1", "V0<0", "V1=V2 OR V3#1", "NOT(V2<3&V1>0)", "V999=1", "((((((((((((V1=1", "V1>", "~~~V1<>0",
};
constexpr const char* texts[] = {
    "a", "Some words", "%s%n%d", "^f[_]^c[", "(\\)", "@df x", "@em", "{", "      ",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};
// Repeated entries weigh more: "a" is 3 of the 22, so a name used before comes up again more
// readily.
constexpr const char* file_names[] = {
    "a", "a", "a", "b", "b", "inner", "config", "a.b.c", "*", "*.*", "?", "..", "\\", "..\\..\\a", "spool\\a", "n:a",
    "q:\\a", "prn", "nul", "con", "longer_than_eight.letters", " ",
};
constexpr const char* named_keys[] = {
    "Esc", "Enter", "Space", "Tab", "Backspace", "Home", "End", "PgUp", "PgDn", "Up", "Down", "Left", "Right", "Ins",
    "Del", "Keypad*", "Keypad-", "Keypad+", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10",
};
// clang-format on

std::string arrow(Dice& dice) {
    return dice.pick({"Up", "Down", "Down", "Left", "Right", "Right"});
}

std::string letter(Dice& dice) {
    return {static_cast<char>(dice.between('a', 'z'))};
}

// One key in ten is an Alt+Keypad code, and one in twenty of the rest a special Ctrl key.
// Otherwise two of the five modifiers are empty, so about 40% of these keys are plain.
std::string any_key(Dice& dice) {
    if (dice.one_in(10))
        return "Alt+Keypad" + std::to_string(dice.between(1, 255));
    if (dice.one_in(20))
        return dice.pick({"Ctrl+Break", "Ctrl+PrtSc"});
    const std::string modifier = dice.pick({"", "", "Shift+", "Ctrl+", "Alt+"});
    return modifier + (dice.one_in(3) ? letter(dice) : dice.pick(named_keys));
}

std::string mouse_command(Dice& dice) {
    if (dice.one_in(2))
        return dice.pick(
            {"click left", "click left", "click right", "click both", "click left double", "click right double"});
    // The reach is drawn first so that short moves are as frequent as long ones; 30 gives -30..30
    // on both axes.
    const int reach = dice.pick({30, 300, 3000});
    const int across = dice.between(-reach, reach), down = dice.between(-reach, reach);
    return "mouse " + std::to_string(across) + " " + std::to_string(down);
}

/// The keys that a word of a move stands for this time.
std::string keys_for(std::string_view word, Dice& dice) {
    // These choices are played in quotes, as text to type; the other words yield names of keys.
    const std::pair<std::string_view, std::span<const char* const>> typed[] = {
        {"<number>", numbers},       {"<list>", lists}, {"<formula>", formulas},
        {"<condition>", conditions}, {"<text>", texts}, {"<name>", file_names},
    };
    for (const auto& [name, choices] : typed)
        if (word == name)
            return "'" + std::string(dice.pick(choices)) + "'";
    if (word == "<arrow>")
        return arrow(dice);
    if (word == "<arrows>") {
        const int count = dice.pick({2, 3, 4, 6, 9, 14});
        // One arrow is drawn and repeated, so the word goes steadily one way.
        return times(count, arrow(dice));
    }
    if (word == "<letter>")
        return letter(dice);
    if (word == "<digit>")
        return std::to_string(dice.below(10));
    if (word == "<any>")
        return any_key(dice);

    // A plain key is a list of one: "y|n" becomes "y n" and gives either, while "Enter" gives
    // itself but still spends a draw. A quoted text passes through here too, so within a move it
    // can hold neither a space nor a bar.
    std::string choices(word);
    std::ranges::replace(choices, '|', ' ');
    return std::string(dice.pick(package::split_words(choices)));
}

const Move& choose(std::span<const Move> moves, Dice& dice) {
    int total = 0;
    for (const Move& move : moves)
        total += move.weight;
    // With the weights 12, 10 and 6 the lot is 1..28. A lot of 15 falls to 3 after the first move
    // and to -7 after the second, which is chosen. The weights must add up to at least 1, because
    // the draw divides by that total.
    int lot = dice.between(1, total);
    return *std::ranges::find_if(moves, [&](const Move& move) { return (lot -= move.weight) <= 0; });
}

} // namespace

void make_move(Trial& trial, std::string_view words) {
    for (const std::string_view word : package::split_words(words)) {
        if (word == "<mouse>")
            trial.command(mouse_command(trial.dice));
        else if (word == "<burst>")
            trial.command(std::string("burst Enter ") + trial.dice.pick({"Esc", "Ctrl+C", "Ctrl+Break", "Space"}));
        else
            trial.play(keys_for(word, trial.dice));
    }
}

void make_moves(Trial& trial, std::string_view state, std::span<const Move> moves, int count) {
    // The state is looked at between moves only, so a move that leaves it is still played to its
    // last word.
    for (int made = 0; made < count && trial.in(state); ++made)
        make_move(trial, choose(moves, trial.dice).words);
}

} // namespace nuv::test
