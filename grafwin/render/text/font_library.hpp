#pragma once

#include "grafwin/render/text/stroke_font.hpp"
#include "records/devices.hpp"

#include <map>

namespace nuv::grafwin {

/// The number of the kit's own font. The fonts 2..19 are files.
constexpr int fixed_font = 1;

/// The fonts read so far, by number; an empty entry for a file that is missing or damaged.
using FontSlotTable = std::map<int, std::optional<StrokeFont>>;

/// The installed fonts. Each file is read when it is first needed, and then kept.
class FontLibrary {
public:
    explicit FontLibrary(const DeviceSetupState& setup) : setup_(setup) {}

    /// The list of installed fonts: its length, and the name and the number of the font in a place.
    int count() const { return std::clamp<int>(setup_.font_count, 1, DeviceSetupState::max_fonts); }
    std::string_view name_at(int entry) const { return setup_.font_names.at(entry).view(); }
    int number_at(int entry) const { return setup_.font_indexes.at(entry) + 1; }

    /// The place in the list of installed fonts that stands for a font number: that font's, or else the next one's.
    /// A symbol font never stands for a text font.
    int font_entry_of_number(int number) const;
    /// The number of the font in that place.
    int nearest_installed(int number) const;

    /// Null for the fixed font, and when the file is missing or damaged.
    const StrokeFont* load(int number);

private:
    DeviceSetupState setup_;
    FontSlotTable fonts_;
};

} // namespace nuv::grafwin
