#include "common/screen/frame.hpp"

namespace nuv {

namespace {

struct BoxCharacters {
    char top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};

constexpr BoxCharacters box_characters(Frame frame) {
    switch (frame) {
    case Frame::Double: return {'\xC9', '\xBB', '\xC8', '\xBC', '\xCD', '\xBA'};
    case Frame::DoubleHorizontal: return {'\xD5', '\xB8', '\xD4', '\xBE', '\xCD', '\xB3'};
    case Frame::DoubleVertical: return {'\xD6', '\xB7', '\xD3', '\xBD', '\xC4', '\xBA'};
    default: return {'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3'};
    }
}

} // namespace

void form_frame_draw(Frame frame, machine::CellRect rect, Attribute attribute) {
    if (frame == Frame::None)
        return;
    const BoxCharacters box = box_characters(frame);
    for (int column = rect.left + 1; column < rect.right; ++column) {
        scr_put_cell(box.horizontal, attribute, column, rect.top);
        scr_put_cell(box.horizontal, attribute, column, rect.bottom);
    }
    for (int row = rect.top + 1; row < rect.bottom; ++row) {
        scr_put_cell(box.vertical, attribute, rect.left, row);
        scr_put_cell(box.vertical, attribute, rect.right, row);
    }
    scr_put_cell(box.top_left, attribute, rect.left, rect.top);
    scr_put_cell(box.top_right, attribute, rect.right, rect.top);
    scr_put_cell(box.bottom_left, attribute, rect.left, rect.bottom);
    scr_put_cell(box.bottom_right, attribute, rect.right, rect.bottom);
}

} // namespace nuv
