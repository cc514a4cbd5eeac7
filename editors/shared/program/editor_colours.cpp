/*
 * Adds the marked fields' two attributes to the record's colours; the high hex digit of each is
 * its background.
 */
#include "editors/shared/program/editor_colours.hpp"

#include "common/forms/program_colours.hpp"

namespace nuv::editors {

FormColours editor_colours(const SharedRecord& record) {
    constexpr Attribute black_on_blue = 0x10;
    constexpr Attribute black_on_green = 0x20;
    return form_colours_of(record, {.marked = black_on_blue, .current_marked = black_on_green});
}

} // namespace nuv::editors
