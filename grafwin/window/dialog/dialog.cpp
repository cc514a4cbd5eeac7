/*
 * Runs a dialog from the keyboard: the loop in `run` opens the panel and goes round until `finish`
 * or the outcome of a pull-up sets `result_`. A key read for a field passes through the caller's
 * handler, then the keys common to all dialogs, then the field itself. A key that nobody takes
 * ends the run, except on a text field, which ignores it. `fields_` and the panel's places share
 * one index, and `current_` carries over from one run to the next.
 */
#include "grafwin/window/dialog/dialog.hpp"

#include "common/math/cycle.hpp"
#include "common/text/strings.hpp"

#include <algorithm>

namespace nuv::grafwin {
namespace {

using How = DialogResult::How;

bool is_capital(char character) {
    return character >= 'A' && character <= 'Z';
}

// The capital may stand anywhere, so "save As" gives 'A', while "save" gives 'S'. A blank label
// gives '\0', which `hot_key` never looks for.
char hot_key_of(std::string_view label) {
    if (const auto capital = std::ranges::find_if(label, is_capital); capital != label.end())
        return *capital;
    label = str_skip_blanks(label);
    return label.empty() ? '\0' : to_upper(label.front());
}

bool is_printable(KeyCode key) {
    // Space is left out, so as the first key of an edit it does not clear the old text.
    return key::character_of(key) > ' ' && key::character_of(key) <= '~';
}

bool starts_edit(KeyCode key) {
    return is_printable(key) || key == key::space || key == key::left || key == key::right || key == key::home ||
           key == key::end || key == key::del || key == key::backspace || key == key::ctrl_backspace;
}

std::optional<Direction> direction_of(KeyCode key) {
    switch (key) {
    case key::up: return Direction::Up;
    case key::down: return Direction::Down;
    case key::left: return Direction::Left;
    case key::right: return Direction::Right;
    default: return std::nullopt;
    }
}

// False leaves the key to `hot_key`. An empty list takes no key, as it has no index to go to.
bool turn_choice(const DialogChoice& field, KeyCode key) {
    const bool forward = key == key::space || key == key::mouse_left;
    if (field.choices.empty() || (!forward && key != key::backspace))
        return false;
    *field.index = cycled(*field.index, forward ? 1 : -1, static_cast<int>(field.choices.size()));
    return true;
}

} // namespace

GDialog::GDialog(const DialogScreen& screen, DialogSpec spec)
    : screen_(screen), panel_(screen, spec.lines, spec.frame), fields_(std::move(spec.fields)),
      on_key_(std::move(spec.on_key)) {
    // Added fields become buttons, the first alternative of the variant, and surplus ones are
    // dropped, so that an index is valid in both lists.
    fields_.resize(panel_.fields().size());
    panel_.place(spec.top_left);
    while (current_ + 1 < field_count() && panel_.fields()[current_].is_protected)
        ++current_;
}

void GDialog::open() {
    panel_.open();
    // The panel has drawn only the text of the mark-up; this puts the present values in the
    // fields.
    for (int field = 0; field < field_count(); ++field)
        paint(field, FieldState::Normal);
}

std::string GDialog::shown_text(int field) const {
    if (const auto* choice = std::get_if<DialogChoice>(&fields_[field]))
        return *choice->index >= 0 && *choice->index < std::ssize(choice->choices) ? choice->choices[*choice->index]
                                                                                   : "";
    if (const auto* text = std::get_if<DialogText>(&fields_[field]))
        return *text->text;
    return panel_.fields()[field].text;
}

void GDialog::paint(int field, FieldState state) {
    panel_.paint_field(field, shown_text(field), screen_.colours.attr_default(state));
}

DialogResult GDialog::run() {
    open();
    result_.reset();
    while (!result_) {
        if (fields_.empty())
            take_key(screen_.keys.read());
        else
            run_field();
    }
    panel_.close();
    return *result_;
}

void GDialog::finish(How how) {
    result_ = DialogResult{.how = how, .field = current_, .key = screen_.keys.last_key(), .entry = 0};
}

void GDialog::choose(int field) {
    current_ = field;
    finish(How::Chosen);
}

bool GDialog::step(Direction direction) {
    const auto& places = panel_.fields();
    if (places.empty())
        return false;
    const std::optional<int> next = find_neighbour(places, current_, direction, VerticalMoves::ByOrder,
                                                   [&](int field) { return !places[field].is_protected; });
    current_ = next.value_or(current_);
    // On false, `common_key` passes the arrow on. Left in a menu of buttons with nothing beside
    // them thus ends its run with `How::OtherKey`, and `run_pull_up` of the outer dialog can move
    // along.
    return next.has_value();
}

void GDialog::run_field() {
    // Kept because the key may change `current_`, and the field to repaint is the one being left.
    const int field = current_;
    if (const auto* pull_up = std::get_if<DialogPullUp>(&fields_[field]))
        return run_pull_up(*pull_up->menu);

    paint(field, FieldState::Current);
    take_key(screen_.keys.read());
    paint(field, FieldState::Normal);
}

// The menu reads the keys while it runs, so this dialog's handler does not see them. Left and
// Right leave `result_` empty, and the loop in `run` goes on with the new current field. A hot key
// of this dialog does the same if it belongs to a pull-up. Any other outcome, Esc included, ends
// both dialogs.
void GDialog::run_pull_up(GDialog& menu) {
    const DialogResult inner = menu.run();
    if (inner.how == How::OtherKey) {
        if (inner.key == key::left || inner.key == key::right) {
            current_ = cycled(current_, inner.key == key::left ? -1 : 1, field_count());
            return;
        }
        if (hot_key(inner.key))
            return;
    }
    result_ = DialogResult{.how = inner.how, .field = current_, .key = inner.key, .entry = inner.field};
}

void GDialog::take_key(KeyCode key) {
    if ((on_key_ && on_key_(*this, key)) || common_key(key))
        return;
    if (fields_.empty())
        return give_up();

    // Letters start an edit here instead of acting as hot keys. Left and Right get this far only
    // when there is no field to step to on that side.
    if (const auto* text = std::get_if<DialogText>(&fields_[current_])) {
        if (starts_edit(key))
            run_edit(*text->text, key);
        return;
    }
    const auto* choice = std::get_if<DialogChoice>(&fields_[current_]);
    if (!(choice && turn_choice(*choice, key)) && !hot_key(key))
        give_up();
}

bool GDialog::common_key(KeyCode key) {
    if (key == key::esc || key == key::mouse_both)
        finish(How::Cancelled);
    else if (key == key::enter || key == key::mouse_right)
        finish(How::Chosen);
    else if (const std::optional<Direction> direction = direction_of(key))
        return step(*direction);
    else
        return false;
    return true;
}

bool GDialog::hot_key(KeyCode key) {
    const char wanted = to_upper(static_cast<char>(key::character_of(key)));
    if (!is_capital(wanted) && !is_digit(wanted))
        return false;
    // The search starts at the current field, so that one wins when two share a hot key. The label
    // compared is the mark-up's, not the choice now shown.
    for (int offset = 0; offset < field_count(); ++offset) {
        const int field = cycled(current_, offset, field_count());
        const FieldPlace& place = panel_.fields()[field];
        if (place.is_protected || hot_key_of(place.text) != wanted)
            continue;
        // A pull-up is only made current; the loop in `run` then opens it.
        if (std::holds_alternative<DialogPullUp>(fields_[field]))
            current_ = field;
        else
            choose(field);
        return true;
    }
    return false;
}

/// A text that is longer than its field scrolls in it, so that editing never cuts it.
void GDialog::run_edit(std::string& text, KeyCode first_key) {
    const int field = current_, width = panel_.fields()[field].width();
    const Attribute colours = screen_.colours.current_field;
    if (is_printable(first_key))
        text.clear();
    // One cell is kept for the cursor: a field 10 wide takes 9 characters, but a text that already
    // has 14 may stay at 14.
    const int longest = std::max(width - 1, static_cast<int>(text.size()));
    EditLine line(text, width, longest + 1);

    for (KeyCode key = first_key;; key = screen_.keys.read()) {
        if (is_printable(key)) {
            if (std::ssize(text) < longest)
                line.type(static_cast<char>(key::character_of(key)), /*insert=*/true);
        } else if (line.control(key) != EditOutcome::Applied) {
            // The handler sees only keys that the line has not applied. Left or Right ends just
            // the edit, without a step; a key that nobody takes leaves it going.
            if (key == key::left || key == key::right || (on_key_ && on_key_(*this, key)) || common_key(key))
                return;
        }
        // Written back after each key, so the caller's string changes before the dialog ends.
        text = line.text();
        panel_.paint_field(field, line.visible_text(), colours);
        panel_.paint_cursor(field, line.visible_cursor(), colours);
    }
}

} // namespace nuv::grafwin
