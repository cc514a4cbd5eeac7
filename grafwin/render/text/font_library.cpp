/*
 * Chooses an installed font to stand for a wanted number, and reads stroke fonts from their files
 * on demand, remembering failures too.
 */
#include "grafwin/render/text/font_library.hpp"

#include "common/devices/font_table.hpp"
#include "platform/machine/files.hpp"

namespace nuv::grafwin {
namespace {

constexpr int first_symbol_font = 18;

std::optional<StrokeFont> load_font(const std::string& path) {
    machine::Result<std::string> file = machine::read_file("\\font\\" + path);
    // The second path is tried only when the first cannot be read; a file that is read but fails
    // to parse gives an empty result at once.
    if (!file)
        file = machine::read_file(path);
    return file ? StrokeFont::parse(*file) : std::nullopt;
}

} // namespace

int FontLibrary::font_entry_of_number(int number) const {
    int entry = 0;
    // Relies on ascending numbers. With 2, 5 and 18 installed, 3 finds 5, while 10 reaches 18 and
    // steps back to 5. A number above them all gets the last entry.
    while (entry + 1 < count() && number_at(entry) < number)
        ++entry;
    const bool symbols_for_letters = number < first_symbol_font && number_at(entry) >= first_symbol_font;
    return symbols_for_letters && entry > 0 ? entry - 1 : entry;
}

int FontLibrary::nearest_installed(int number) const {
    return number_at(font_entry_of_number(number));
}

const StrokeFont* FontLibrary::load(int number) {
    if (number <= fixed_font || number > std::ssize(font_table))
        return nullptr;
    // The empty entry goes in before the file is read, so a failed load is not repeated. Map
    // entries do not move, so returned pointers outlive later loads.
    const auto [place, is_new] = fonts_.try_emplace(number);
    if (is_new)
        place->second = load_font(font_file_path(setup_, font_table[number - 1]));
    return place->second ? &*place->second : nullptr;
}

} // namespace nuv::grafwin
