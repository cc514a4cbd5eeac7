/*
 * Gives dialogs their character size, colours and standard positions, turning the user's text-mode
 * colours into those of the graphics kit.
 */
#include "grafwin/window/dialog/dialog_screen.hpp"

#include "grafwin/render/text/plain_text.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::grafwin {
namespace {

// Indexed by half an attribute, so it needs an entry for each value from 0 to 15.
constexpr std::array<Colour, colour_count> text_to_kit_colour{0, 4, 3, 6, 2, 7, 13, 9, 8, 12, 11, 14, 10, 15, 5, 1};

// Ink 1 on paper 0, with the current field reversed.
constexpr FormColours monochrome{
    .normal_field = 0x01, .current_field = 0x10, .key_text = 0x01, .text = 0x01, .border = 0x01};

Attribute in_kit_colours(Attribute text_attribute) {
    return static_cast<Attribute>(text_to_kit_colour[text_attribute >> 4] << 4 |
                                  text_to_kit_colour[text_attribute & 0xF]);
}

FormColours dialog_colours(const ScreenColours& chosen) {
    return {.normal_field = in_kit_colours(chosen.field),
            .current_field = in_kit_colours(chosen.current_field),
            .key_text = in_kit_colours(chosen.highlight),
            .text = in_kit_colours(chosen.text),
            .border = in_kit_colours(chosen.border)};
}

} // namespace

// Text too wide to centre starts four pixels in; `DialogPanel::place` may still move it left.
int DialogScreen::centred(int columns) const {
    return std::max((width_of(device.bounds()) - columns * cell.width) / 2, 4 * device.units_per_pixel().width);
}

int DialogScreen::bottom_line() const {
    // A frameless line takes its cell and two pixels of padding, which leaves six pixels free
    // below.
    return 8 * device.units_per_pixel().height + cell.height;
}

DialogScreen gdlg_setup(Canvas& canvas, const SharedRecord& record) {
    // Without colours, `screen_colours` is not dereferenced.
    const bool coloured = record.colour_display && canvas.device.has_colour();
    return {.device = canvas.device,
            .keys = canvas.keys(),
            .cell = plain_cell(canvas.device),
            .colours = coloured ? dialog_colours(deref(record.screen_colours)) : monochrome};
}

} // namespace nuv::grafwin
