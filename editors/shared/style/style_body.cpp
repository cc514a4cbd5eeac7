#include "editors/shared/style/style_body.hpp"

#include "platform/machine/memory.hpp"

namespace nuv::editors {

void StyleTransfer::move_bytes(std::span<u8> in_file, std::span<u8> in_graph) const {
    for (std::size_t i = 0; i < in_file.size(); ++i)
        whole(in_file[i], in_graph[i], in_graph[i] == style_unset);
}

void transfer_page(StyleTransfer move, PageStyle& page, SharedRecord& record) {
    move.bytes(page.background_colour, record.background_colour);
    move.bytes(page.border_width, record.border.width);
    move.bytes(page.border_colour, record.border.colour);
    for (std::size_t i = 0; i < page.titles.size(); ++i)
        move.bytes(page.titles[i], deref(record.title_items[i]).style);
}

void transfer_axis(StyleTransfer move, AxisLook& look, AxisStyle& axis) {
    move.bytes(look.line_on, axis.line_on);
    move.bytes(look.line, axis.line);
    move.bytes(look.value_style, axis.value_style);
    move.bytes(look.major_size, axis.major_size);
    move.bytes(look.minor_size, axis.minor_size);
    move.bytes(look.value_format, axis.value_format);
}

} // namespace nuv::editors
