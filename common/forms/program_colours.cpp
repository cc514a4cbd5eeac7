/*
 * Picks the colours of a form: the user's screen colours when the record and the machine both
 * allow colour, else a plain set that names just a bright normal field.
 */
#include "common/forms/program_colours.hpp"

#include "platform/machine/memory.hpp"
#include "records/shared_record.hpp"

namespace nuv {

namespace {

constexpr Attribute white = 0x07;
constexpr Attribute bright_white = 0x0F;
constexpr Attribute bright_white_on_white = 0x7F;

} // namespace

FormColours form_colours_of(const SharedRecord& record, FieldMarks marks) {
    if (!record.colour_display || !record.screen_colours || machine::is_monochrome())
        return {.normal_field = bright_white};
    const ScreenColours& screen = deref(record.screen_colours);
    // A border with its three low bits set, such as 0x17, gives the title 0x7F. In 0x1E the lowest
    // is clear, so the title is the swapped border.
    return {.normal_field = screen.field,
            .marked_field = marks.marked,
            .current_field = screen.current_field,
            .current_marked_field = marks.current_marked,
            .edited_field = screen.highlight,
            .key_text = screen.highlight,
            .spare = screen.text,
            .text = screen.text,
            .border = screen.border,
            .title = (screen.border & white) == white ? bright_white_on_white : scr_swap_attr(screen.border),
            .inverse = screen.accent,
            .in_colour = true};
}

} // namespace nuv
