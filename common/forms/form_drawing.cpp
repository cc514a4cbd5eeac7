/*
 * Lays out a form from its mark-up and paints it in layers: frame and title, text cells, whatever
 * on_draw adds, then the fields on top. Positions are kept in text cells and on_screen turns them
 * into screen cells, so scrolling is a new scroll_row_ and a repaint. Painting a field does
 * nothing until draw() has set drawn_, so values may change before the form is shown.
 */
#include "common/forms/form.hpp"

#include "common/text/strings.hpp"

#include <algorithm>
#include <utility>

namespace nuv {

Form::Form(FormKit& kit, FormSpec spec) : kit_(kit), spec_(std::move(spec)) {
    open();
}

void Form::open() {
    text_ = markup_parse(spec_.lines, colours());
    const int sequence = kit_.forms_opened_++;
    const Placement& window = spec_.window;
    const int text_rows = static_cast<int>(text_.rows.size());
    // Without a width of its own the window takes that of the text and margins, but stops at the
    // screen's edge. With 80 columns, a 30-wide text at column 70 and a margin of 1 gets min(10,
    // 32) - 2 = 8 cells. The view sizes leave the margins out.
    view_width_ = (window.width > 0 ? window.width
                                    : std::min(machine::text_columns - window.column, text_.width + 2 * margin())) -
                  2 * margin();
    view_height_ = (window.height > 0 ? window.height
                                      : std::min(machine::standard_text_rows - window.row, text_rows + 2 * margin())) -
                   2 * margin();
    if (view_width_ <= 0)
        kit_.error_default(MenuError::NoColumns, sequence);
    if (view_height_ <= 0)
        kit_.error_default(MenuError::NoRows, sequence);
    if (text_.fields.size() != spec_.fields.size())
        kit_.error_default(MenuError::FieldCount, sequence);
    // Protection from the mark-up is added to the field's own, so either one is enough.
    for (int index = 0; index < field_count(); ++index)
        field(index).protected_ |= place(index).is_protected;
}

machine::CellRect Form::rect() const {
    const Placement& window = spec_.window;
    // Right and bottom are inclusive, hence the - 1: at column 5, with 10 cells in view and a
    // margin of 1, the form covers columns 5 to 16.
    return {.left = window.column,
            .top = window.row,
            .right = window.column + view_width_ + 2 * margin() - 1,
            .bottom = window.row + view_height_ + 2 * margin() - 1};
}

void Form::move_to(int column, int row) {
    spec_.window.column = std::clamp(column, 0, machine::text_columns - view_width_ - 2 * margin());
    spec_.window.row = std::clamp(row, 0, machine::standard_text_rows - view_height_ - 2 * margin());
}

void Form::draw() {
    drawn_ = true;
    const Placement& window = spec_.window;
    form_frame_draw(window.frame, rect(), colours().border);
    if (window.frame != Frame::None) {
        const int width = view_width_ + 2 * margin();
        const std::string title = window.title.substr(0, static_cast<std::size_t>(width));
        // A title of 7 characters in a width of 20 starts 6 cells in, over the border already
        // drawn.
        const int indent = (width - static_cast<int>(title.size())) / 2;
        scr_write_text_attr(title, colours().title, window.column + indent, window.row);
    }
    draw_text();
}

void Form::draw_text() {
    blit_text();
    if (spec_.on_draw)
        spec_.on_draw(*this);
    show_fields();
}

void Form::blit_text() {
    for (int row = scroll_row_; row < scroll_row_ + view_height_; ++row) {
        for (int column = 0; column < view_width_; ++column) {
            // A window larger than its text shows blanks beside and below it.
            const bool in_text = row < static_cast<int>(text_.rows.size()) && column < text_.width;
            const machine::Cell cell = in_text ? text_.rows[row][column] : machine::Cell{' ', colours().text};
            const machine::CursorPosition at = on_screen(column, row);
            scr_put_cell(cell.character, cell.attribute, at.column, at.row);
        }
    }
}

void Form::scroll_to(int index) {
    // The headings come back into view together with the first row of fields.
    const int row = place(index).row;
    const int wanted = row == place(0).row ? 0 : scroll_row_;
    // Scrolls no further than the row needs: with 5 rows in view from row 0, going to row 9 gives
    // clamp(0, 5, 9) = 5, so rows 5 to 9 show.
    const int first = std::clamp(wanted, row - view_height_ + 1, row);
    if (std::exchange(scroll_row_, first) != first && drawn_)
        draw_text();
}

machine::CursorPosition Form::on_screen(int column, int row) const {
    return {.column = spec_.window.column + margin() + column, .row = spec_.window.row + margin() + row - scroll_row_};
}

void Form::show_fields() {
    for (int index = 0; index < field_count(); ++index)
        show_field(index);
}

void Form::show_field(int index) {
    const FieldPlace& where = place(index);
    if (!drawn_ || where.row < scroll_row_ || where.row >= scroll_row_ + view_height_ || where.column >= view_width_)
        return;
    const FieldState state = field_state(index);
    const FormField::Colouring& colouring = field(index).colouring_;
    const machine::CursorPosition at = on_screen(where.column, where.row);
    scr_write_text_attr(field_text(index).substr(0, static_cast<std::size_t>(view_width_ - where.column)),
                        colouring ? colouring(colours(), state) : colours().attr_default(state), at.column, at.row);
}

FieldState Form::field_state(int index) const {
    const bool marked = field(index).marked_;
    // The current field of a form that rests under another is not highlighted, so it looks like
    // the others.
    if (index != current_ || !highlighted_)
        return marked ? FieldState::Marked : FieldState::Normal;
    if (edit_)
        return FieldState::Edited;
    return marked ? FieldState::CurrentMarked : FieldState::Current;
}

std::string Form::field_text(int index) const {
    const FieldPlace& where = place(index);
    const FormField& shown = field(index);
    const bool edited = edit_ && index == current_;
    // A cover stands in for the value except during an edit; one that returns nothing lets the
    // value through.
    if (const auto cover = shown.cover_ && !edited ? shown.cover_() : std::nullopt)
        return str_pad_blank(*cover, where.width());

    const std::string value = edited ? std::string(edit_->visible_text()) : shown.kind_->show(slot_count(index));
    std::string text = where.text;
    // Only slots are overwritten, so fixed characters stay: in a text with slots 0, 1, 3 and 4 and
    // a colon at 2, the value 1234 shows as 12:34. A shorter value leaves blanks, a longer one is
    // cut.
    for (std::size_t slot = 0; slot < std::min(where.slots.size(), value.size()); ++slot)
        text[where.slots[slot]] = value[slot];
    return text;
}

// Needs edit_ to be set, which place_cursor checks first.
void Form::field_current_cursor() const {
    const FieldPlace& where = place(current_);
    machine::set_cursor_shape(kit_.edit_cursor());
    machine::set_cursor_position(on_screen(where.column + where.slots[edit_->visible_cursor()], where.row));
}

} // namespace nuv
