/*
 * Draws a dialog's mark-up as a box over the graph, in device units with y growing upwards.
 * `place` fixes the box, `open` saves what lies beneath it and draws the rows, and the field
 * methods then paint over single cells. All of them find their pixels through `cells`, so text,
 * fields and cursor stay aligned.
 */
#include "grafwin/window/dialog/dialog_panel.hpp"

#include "grafwin/render/text/plain_text.hpp"

namespace nuv::grafwin {
namespace {

// An attribute holds the ink in its low half and the paper in its high half: 0x10 is ink 0 on
// paper 1.
Colour ink_of(Attribute colours) {
    return colours & 0xF;
}

Colour paper_of(Attribute colours) {
    return colours >> 4;
}

} // namespace

// The mark-up is parsed once, here. `rect_` has no useful value until `place` has been called.
DialogPanel::DialogPanel(const DialogScreen& screen, const FormMarkup& lines, DialogFrame frame)
    : screen_(screen), text_(markup_parse(lines, screen.colours)), frame_(frame) {}

Size DialogPanel::padding() const {
    const Size pixel = screen_.device.units_per_pixel();
    const int frame_width = frame_ == DialogFrame::Line ? pixel.width : 0;
    return {frame_width + 2 * pixel.width, frame_width + pixel.height};
}

void DialogPanel::place(Point top_left) {
    const Rect screen = screen_.device.bounds();
    const int width = text_.width * screen_.cell.width + 2 * padding().width;
    const int height = static_cast<int>(text_.rows.size()) * screen_.cell.height + 2 * padding().height;
    // With a screen edge at 1000, a box 300 wide asked for at 800 moves to 700. One wider than the
    // screen starts at 0 and is cut at the right.
    const int left = std::max(std::min(top_left.x, screen.x2 - width), 0);
    const int top = std::min(std::max(top_left.y, height), screen.y2);
    rect_ = {left, std::max(top - height, 0), std::min(left + width, screen.x2), top};
}

/// The pixels of a run of characters. Each edge belongs to one cell only.
Rect DialogPanel::cells(int row, int column, int count) const {
    const Size cell = screen_.cell, pixel = screen_.device.units_per_pixel();
    const int left = rect_.x1 + padding().width + column * cell.width;
    // Rows count down from the top while y grows upwards, hence the `row + 1` to reach the lower
    // edge of the row.
    const int bottom = rect_.y2 - padding().height - (row + 1) * cell.height;
    return {left, bottom, left + count * cell.width - pixel.width, bottom + cell.height - pixel.height};
}

void DialogPanel::open() {
    Device& device = screen_.device;
    // A box that is still open goes first, so that the graph is saved and not the old box. The
    // saved area is larger than `rect_` because the frame is drawn along its very edge.
    close();
    under_.emplace(device, inset(rect_, -device.line_width(0)));

    device.fill_rect_color(paper_of(screen_.colours.text), rect_);
    if (frame_ == DialogFrame::Line) {
        // Not a line style: the frame stays one pixel wide at every view scale.
        device.workstation().set_line_style({.colour = ink_of(screen_.colours.border)});
        const Quad corners = corners_of(rect_);
        device.workstation().polyline(std::array{corners[0], corners[1], corners[2], corners[3], corners[0]});
    }
    for (int row = 0; row < std::ssize(text_.rows); ++row)
        draw_row(row);
}

// Joins neighbours of equal attribute into one string. Only their ink is used, as the paper was
// filled by `open`; fields get their own paper from `paint_field`.
void DialogPanel::draw_row(int row) {
    const std::vector<machine::Cell>& line = text_.rows[row];
    for (int column = 0; column < std::ssize(line);) {
        const Rect start = cells(row, column, 1);
        const Attribute colours = line[column].attribute;
        std::string run;
        for (; column < std::ssize(line) && line[column].attribute == colours; ++column)
            run += line[column].character;
        draw_plain(screen_.device, {start.x1, start.y1}, run, {.colour = ink_of(colours)});
    }
}

void DialogPanel::paint_field(int field, std::string_view text, Attribute colours) {
    const FieldPlace& place = text_.fields.at(field);
    const Rect room = cells(place.row, place.column, place.width());
    Device& device = screen_.device;
    // The paper reaches one pixel past the text at either side, which the padding leaves room for.
    // Filling the whole field also wipes a longer text shown before.
    device.fill_rect_color(paper_of(colours), inset(room, Size{.width = -device.units_per_pixel().width}));
    draw_plain(device, {room.x1, room.y1}, text.substr(0, place.text.size()), {.colour = ink_of(colours)});
}

// `position` counts cells from the field's left edge, so a scrolled text needs its visible
// position, not its index in the string.
void DialogPanel::paint_cursor(int field, int position, Attribute colours) {
    const FieldPlace& place = text_.fields.at(field);
    const ScopedBackground paper(screen_.device, paper_of(colours));
    screen_.device.highlight_rect(cells(place.row, place.column + position, 1), ink_of(colours));
}

} // namespace nuv::grafwin
