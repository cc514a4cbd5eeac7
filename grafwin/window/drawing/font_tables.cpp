/*
 * Draws a font's characters in a captioned 16 by 16 grid and, on the screen, runs a dialog for
 * changing font and size. font_tables_loop draws the table first and returns at once when
 * printing; otherwise it goes on between dialog and redrawing until the user leaves or asks for
 * the printer. The dialog is bound directly to the size in the window's drawing state, while the
 * font passes through a list entry that the loop turns back into a font number. font_table_draw
 * reads both from that state, so they must be up to date before it is called.
 */
#include "grafwin/window/drawing/font_tables.hpp"

#include "common/devices/font_table.hpp"
#include "common/text/strings.hpp"
#include "grafwin/render/text/plain_text.hpp"
#include "grafwin/window/dialog/dialog.hpp"
#include "grafwin/window/help/menu_help.hpp"
#include "platform/machine/sound.hpp"

namespace nuv::grafwin {
namespace {

constexpr int cells = 16;
constexpr Colour paper_colour = 0, grid_colour = 3, number_colour = 6;

/// The fields of the dialog.
enum Field { FontField, SizeField, ShowButton, HelpButton, LeaveButton, PrinterButton };

/// The table on the open device.
class FontTable {
public:
    // The initialisers build on each other in the order in which the fields are declared:
    // frame_width_ and digit_ need device_, and grid_ needs both of them. Reordering the fields
    // would use values not yet set. The device is held by reference and must outlive the table.
    FontTable(Canvas& canvas, u8 frame_step)
        : device_(canvas.device), frame_step_(frame_step), frame_width_(device_.line_width(frame_step)),
          digit_(plain_cell(device_)), grid_(font_table_grid(canvas.area.rect, frame_width_, digit_)) {}

    void draw_grid() const {
        const ScopedLineStyle frame(device_, solid_line({.colour = grid_colour, .width = frame_step_}));
        // The negative inset widens the rectangle by half the frame's width, which keeps a line
        // centred on it off the cells.
        device_.rect_outline(inset(grid_, -frame_width_ / 2));

        const ScopedLineStyle dotted(device_, {.type = LineType::Dots, .colour = grid_colour, .width = 0});
        const Rect inside = inset(grid_, device_.units_per_pixel());
        for (int line = 1; line < cells; ++line) {
            // One cell on the diagonal gives both lines of a step: its left edge is the next
            // column line and its top edge the next row line. The outer edges are left to the
            // frame, so 15 steps are enough.
            const Rect next = cell(line, line);
            device_.line({next.x1, inside.y1}, {next.x1, inside.y2});
            device_.line({inside.x1, next.y2}, {inside.x2, next.y2});
        }
    }

    void draw_captions(const FontTableRow& font) const {
        const Rect round = inset(grid_, Size{-digit_.width - frame_width_, -digit_.height / 2 - frame_width_});
        for (int index = 0; index < cells; ++index) {
            const Point middle = centre_of(cell(index, index));
            caption({round.x1, middle.y}, formatted("%2d", index), HAlign::Right, VAlign::Half);
            caption({round.x2, middle.y}, formatted("%2d", index), HAlign::Left, VAlign::Half);
            caption({middle.x, round.y2}, formatted("%2d", index * cells), HAlign::Centre, VAlign::Bottom);
        }
        caption({centre_of(grid_).x, round.y1}, std::string(font.display_name) + " = " + std::string(font.file_name),
                HAlign::Centre, VAlign::Top);
    }

    void draw_characters(TextLayer& pen) const {
        pen.set_alignment(HAlign::Centre, VAlign::Half);
        // The column is code / 16 and the row code % 16: code 65 stands in column 4, row 1, where
        // the captions 64 and 1 add up to it. Code 0 is left out, so its cell stays empty.
        for (int code = 1; code < cells * cells; ++code)
            pen.draw(centre_of(cell(code / cells, code % cells)), std::string(1, static_cast<char>(code)));
    }

private:
    /// Rows count from the top.
    Rect cell(int column, int row) const {
        // font_table_grid makes both sides multiples of 16, so these divisions lose nothing and
        // the last cell ends at the grid's edge.
        const int width = width_of(grid_) / cells, height = height_of(grid_) / cells;
        const Point corner{grid_.x1 + column * width, grid_.y2 - row * height};
        return rect_between(corner, corner + Point{width, -height});
    }

    void caption(Point anchor, std::string_view text, HAlign horizontal, VAlign vertical) const {
        draw_plain(device_, anchor, text, {.colour = number_colour, .h_align = horizontal, .v_align = vertical});
    }

    Device& device_;
    u8 frame_step_;
    int frame_width_;
    Size digit_;
    Rect grid_;
};

void font_table_draw(GraphWindowState& window) {
    Canvas& canvas = window.canvas();
    const TextAttributes& text = window.drawing.last_object.text_attrs;
    const int font = canvas.fonts.nearest_installed(text.font);
    TextLayer pen = canvas.text;
    // A font that cannot be used ends the call before the screen is cleared, so the previous
    // picture stays.
    if (!pen.use_font(font))
        return machine::beep();
    pen.set_style({.colour = contrasting(paper_colour, text.style.colour),
                   .size = static_cast<u8>(window.drawing.font_table_size)});

    canvas.device.clear_screen(paper_colour);
    const FontTable table(canvas, window.record.border.width);
    table.draw_grid();
    // The font's number counts from 1, the rows of font_table from 0.
    table.draw_captions(font_table.at(font - 1));
    table.draw_characters(pen);
}

bool take_shortcut(GDialog& dialog, KeyCode key) {
    if (key == key::tab)
        dialog.choose(ShowButton);
    else if (key == key::f(9))
        dialog.choose(HelpButton);
    else if (key == key::f(4))
        dialog.choose(PrinterButton);
    else
        return false;
    return true;
}

// The fields hold the addresses of font_entry and size, so both must live as long as the dialog
// made from this.
DialogSpec font_tables_dialog(const DialogScreen& screen, const FontLibrary& fonts, int& font_entry, int& size) {
    constexpr int columns = 64;
    std::vector<std::string> font_names, sizes;
    for (int entry = 0; entry < fonts.count(); ++entry)
        font_names.emplace_back(fonts.name_at(entry));
    // Entry n reads as the number n, so the index chosen is itself the size.
    for (int step = 0; step < size_step_count; ++step)
        sizes.push_back(std::to_string(step));
    // The ^f places stand in the order of Field, whose values are used to press and recognise the
    // buttons.
    return {.lines = {"  font:^f[________]   size:^f[_]   ^f[Show]   ^f[Help/F9]   ^f[<esc>]   ^f[Printer/F4] "},
            .fields = {DialogChoice{&font_entry, font_names}, DialogChoice{&size, sizes}},
            .top_left = {screen.centred(columns), screen.bottom_line()},
            .on_key = take_shortcut};
}

} // namespace

Rect font_table_grid(Rect page, int frame_width, Size digit) {
    const int room_across = width_of(page) - 2 * frame_width - 8 * digit.width;
    const int room_up = height_of(page) - 2 * frame_width - 5 * digit.height;
    // The sides are kept near 4 to 3, within the room left by frame and captions. With 932 across
    // and 646 up, the width is min(932, 861) = 861 and the height min(645, 646) = 645; rounding
    // down to multiples of 16 then gives 848 by 640. A page too small for the captions gives an
    // empty grid.
    const int width = std::max(0, std::min(room_across, room_up * 4 / 3));
    const int height = std::max(0, std::min(width * 3 / 4, room_up));
    const Point half{width / cells * cells / 2, height / cells * cells / 2};
    return rect_between(centre_of(page) - half, centre_of(page) + half);
}

FontTablesEnd font_tables_loop(GraphWindowState& window) {
    font_table_draw(window);
    if (window.printing())
        return FontTablesEnd::Printed;

    const DialogScreen screen = window.dialog_screen();
    const FontLibrary& fonts = window.canvas().fonts;
    u8& font = window.drawing.last_object.text_attrs.font;
    int entry = fonts.font_entry_of_number(font);
    GDialog dialog = GDialog::place(screen, font_tables_dialog(screen, fonts, entry, window.drawing.font_table_size));
    for (;;) {
        screen.keys.read();
        const DialogResult result = dialog.run();
        // The entry is written back before the result is looked at, so the font is kept on leaving
        // and printing too, and a redraw finds the new one.
        font = static_cast<u8>(fonts.number_at(entry));
        if (result.how == DialogResult::How::Cancelled || result.chose(LeaveButton))
            return FontTablesEnd::Leave;
        if (result.chose(PrinterButton))
            return FontTablesEnd::Print;
        if (result.chose(HelpButton))
            show_help_window(screen, HelpTopic::FontTables, screen.at(15, 10));
        else if (result.how == DialogResult::How::Chosen)
            font_table_draw(window);
    }
}

} // namespace nuv::grafwin
