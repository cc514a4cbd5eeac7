/*
 * Sets one fixed style on the kit's workstation and then measures or draws through it, setting it
 * anew on each call so that neither job relies on the text style in force before.
 */
#include "grafwin/render/text/plain_text.hpp"

namespace nuv::grafwin {
namespace {

/// Sets the fixed font at its smallest height.
kit::Workstation& gtext_set_plain(Device& device, PlainStyle style) {
    device.workstation().set_text_style({.colour = style.colour,
                                         .height = device.info().min_char_height,
                                         .h_align = style.h_align,
                                         .v_align = style.v_align});
    return device.workstation();
}

} // namespace

Size plain_cell(Device& device) {
    // The style's defaults are enough here, since only the cell's size is read.
    const kit::TextMetrics metrics = gtext_set_plain(device, {}).text_metrics();
    return {metrics.cell_width, metrics.cell_height};
}

void draw_plain(Device& device, Point anchor, std::string_view text, PlainStyle style) {
    gtext_set_plain(device, style).text(anchor, text);
}

} // namespace nuv::grafwin
