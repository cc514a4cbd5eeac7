/*
 * Takes the contents of a sound file and gives them back cut short or with up to 32 random
 * changes. One change is one function that edits the string in place, and all the chance comes
 * from the Dice handed in. The changes draw their places below the size of the string, so it must
 * not be empty; none of them shortens it, so a string that starts with a byte keeps at least one.
 */
#include "tests/system/robustness/damage.hpp"

#include <algorithm>
#include <cstring>
#include <limits>

namespace nuv::test {
namespace {

using Float = std::numeric_limits<float>;

/// A random place whose byte passes the test, if one is found soon.
std::size_t place_where(const std::string& bytes, Dice& dice, bool (*suits)(unsigned char)) {
    // After this many draws the last place is returned whether it suits or not, so a file without
    // a fitting byte costs little. Callers may rely on a place inside the file, but not on the
    // byte there.
    constexpr int tries = 200;
    std::size_t place = dice.below(bytes.size());
    for (int tried = 0; tried < tries && !suits(bytes[place]); ++tried)
        place = dice.below(bytes.size());
    return place;
}

/// Most of a file is padding, texts and data. Its counts, kinds and flags are small numbers or stand near them.
std::size_t place_of_a_code(const std::string& bytes, Dice& dice) {
    const std::size_t place = place_where(bytes, dice, [](unsigned char byte) { return byte > 0 && byte < 16; });
    // Half of the time the place moves by up to eight bytes and wraps round at the ends. Adding
    // eight times the size first keeps the sum from falling below zero: place 3 in a file of 100
    // bytes, moved by -8, gives (3 + 800 - 8) % 100 = 95.
    return dice.one_in(2) ? place : (place + bytes.size() * 8 + dice.between(-8, 8)) % bytes.size();
}

template <class T>
void overwrite(std::string& bytes, std::size_t place, T value) {
    // A value that reaches past the end is clipped, so the size stays: four bytes at the last but
    // one place write only their first two.
    std::memcpy(&bytes[place], &value, std::min(sizeof value, bytes.size() - place));
}

void change_any_byte(std::string& bytes, Dice& dice) {
    const std::size_t place = dice.below(bytes.size());
    bytes[place] = static_cast<char>(dice.below(256));
}

void change_a_code(std::string& bytes, Dice& dice) {
    const std::size_t place = place_of_a_code(bytes, dice);
    bytes[place] = static_cast<char>(dice.one_in(3) ? dice.pick({0, 100, 127, 128, 254, 255}) : dice.between(0, 15));
}

void change_a_count(std::string& bytes, Dice& dice) {
    const std::size_t place = place_of_a_code(bytes, dice);
    // Wide and narrow counts are both tried, as the place does not tell how many bytes the field
    // has.
    if (dice.one_in(3))
        overwrite(bytes, place, dice.pick<std::uint32_t>({0, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF}));
    else
        overwrite(bytes, place, dice.pick<std::uint16_t>({0, 51, 301, 1000, 0x7FFF, 0x8000, 0xFFFF}));
}

// The mask drops the sign. What is left, 0x3D to 0x44, is the top byte of floats from 0.03125 to
// just under 2048; 1.0 is 0x3F800000.
void change_a_float(std::string& bytes, Dice& dice) {
    // The last byte of a float of everyday size is one of a few.
    const std::size_t last =
        place_where(bytes, dice, [](unsigned char byte) { return (byte & 0x7F) >= 0x3D && (byte & 0x7F) <= 0x44; });
    const float size = dice.pick<float>({0, Float::denorm_min(), 1e-30F, 1e-6F, 1, 4e4F, 3e9F, 1e20F, Float::max(),
                                         Float::infinity(), Float::quiet_NaN()});
    // The byte found is the float's last one in memory, so the write starts three bytes before it:
    // a find at 10 overwrites 7 to 10. Near the front it starts at 0 instead.
    overwrite(bytes, last - std::min(last, sizeof(float) - 1), dice.one_in(3) ? -size : size);
}

void change_a_digit(std::string& bytes, Dice& dice) {
    const std::size_t place = place_where(bytes, dice, [](unsigned char byte) { return byte >= '0' && byte <= '9'; });
    const std::string number = dice.pick({"0", "1", "2", "3", "4", "9", "-1", "99", "32767", "99999", "1e39"});
    // The new number ends on the digit that was found: for a digit at 10, "32767" replaces bytes 6
    // to 10. With too few bytes in front it starts at 0 and runs past the digit.
    const std::size_t start = place + 1 - std::min(place + 1, number.size());
    bytes.replace(start, number.size(), number);
}

void fill_a_stretch(std::string& bytes, Dice& dice) {
    const std::size_t place = dice.below(bytes.size());
    const std::size_t length = std::min(dice.below(100) + 1, bytes.size() - place);
    bytes.replace(place, length, length, dice.pick({'\0', '\xFF', ' ', 'W', '9', '(', '\x14', '\x1A'}));
}

void insert_a_word(std::string& bytes, Dice& dice) {
    const std::string word =
        dice.pick({"\r\n", "\n",    "=",      ";",       ",",   "\\",   "..\\", "*",   "{", "'", "%s%n",
                   "^c[",  "^f[_]", "^r[99]", "^w[999]", "^a[", ".end", "HELP", "nan", "9", "-", "\xFF\x02"});
    const std::size_t place = dice.below(bytes.size());
    // All copies go in at the same place, so 200 of them form one unbroken run.
    for (int copies = dice.one_in(4) ? 200 : 1; copies > 0; --copies)
        bytes.insert(place, word);
}

void move_a_stretch(std::string& bytes, Dice& dice) {
    const std::size_t from = dice.below(bytes.size());
    // The stretch is copied and stays in its old place as well. Near the end it overwrites what is
    // left and adds the rest: 30 bytes put at 90 of 100 make the file 120 long.
    const std::string stretch = bytes.substr(from, dice.below(200));
    bytes.replace(dice.below(bytes.size()), stretch.size(), stretch);
}

int damaged_so_far = 0;

} // namespace

int damaged_count() {
    return damaged_so_far;
}

std::string damaged(std::string contents, Dice& dice) {
    ++damaged_so_far;
    // An empty file has no place to change, so it always leaves here, still empty. The cut may
    // fall anywhere from 0 to the full size.
    if (contents.empty() || dice.one_in(8))
        return contents.substr(0, dice.below(contents.size() + 1));

    // Records do not survive an insertion, and a file that is refused at once tries little.
    const bool is_text = contents.find('\0') == std::string::npos;
    // The number of changes is drawn once, and each one works on the result of those before it.
    for (int changes = dice.pick({1, 2, 4, 8, 16, 32}); changes > 0; --changes) {
        // A function listed twice or three times is picked that much more often.
        const auto change = is_text ? dice.pick({change_any_byte, change_a_digit, change_a_digit, fill_a_stretch,
                                                 insert_a_word, move_a_stretch})
                            : dice.one_in(12) ? dice.pick({fill_a_stretch, move_a_stretch, change_a_digit})
                                              : dice.pick({change_any_byte, change_a_code, change_a_code, change_a_code,
                                                           change_a_count, change_a_float, change_a_float});
        change(contents, dice);
    }
    return contents;
}

} // namespace nuv::test
