/*
 * Edits the current field's value in place. A line from the field's kind is held in edit_ while a
 * session runs, and one of two key loops feeds it: one offers keys to the field first, the other
 * to the form. Each change of the text is stored in the kind at once, so ending an edit has
 * nothing left to save.
 */
#include "common/forms/form.hpp"

#include "common/scoped_value.hpp"

namespace nuv {

void Form::edit() {
    if (const std::optional<EditLine> line = line_to_edit())
        run_edit(*line, [this] { field_edit_run(); });
}

void Form::edit_afresh(std::optional<KeyCode> first_key) {
    std::optional<EditLine> line = line_to_edit();
    if (!line)
        return;
    line->replace("", 0);
    // The key goes straight to the kind, as edit_ is not set yet. Storing waits for the session,
    // because store_field reads edit_.
    if (first_key)
        field(current_).kind_->key(*line, *first_key, kit_.insert_mode_);
    run_edit(*line, [this] {
        store_field();
        field_edit_run();
    });
}

void Form::place_cursor(int position) {
    if (!edit_)
        return;
    edit_->move_to(position);
    show_field(current_);
    field_current_cursor();
}

std::optional<EditLine> Form::line_to_edit() const {
    if (edit_ || field(current_).read_only_ || slot_count(current_) == 0)
        return std::nullopt;
    return field(current_).kind_->begin_edit(slot_count(current_));
}

void Form::run_edit(EditLine line, const std::function<void()>& session) {
    {
        // The inner block drops edit_ before the last repaint, so the field is then drawn from its
        // stored value and no longer as edited.
        const ScopedValue editing(edit_, std::move(line));
        field_edit_begin_default();
        if (spec_.on_edit_begin)
            spec_.on_edit_begin(*this);
        session();
        if (spec_.on_edit_end)
            spec_.on_edit_end(*this);
    }
    field_edit_end_default();
}

void Form::field_edit_begin_default() {
    show_field(current_);
}

void Form::field_edit_end_default() {
    scr_park_cursor();
    show_field(current_);
}

/// The field sees each key first. A key that the form then takes ends the edit.
void Form::field_edit_run() {
    while (!ended_ && !next_) {
        place_cursor(edit_->cursor());
        const KeyCode key = kit_.keys().read();
        const bool form_first = field(current_).kind_->offered_to_form_first(key);
        if (form_first && dispatch_key(key))
            return;
        // A key that the form has already refused is not dispatched a second time, hence the test
        // of form_first below.
        const EditOutcome outcome = apply_edit_key(key);
        if (outcome == EditOutcome::Ends || (outcome == EditOutcome::NotTaken && !form_first && dispatch_key(key)))
            return;
    }
}

/// The form sees each key first, and the edit lasts as long as the field is current.
void Form::field_edit_auto() {
    while (!ended_ && !next_) {
        place_cursor(edit_->cursor());
        const KeyCode key = kit_.keys().read();
        // The outcome is ignored here: even Ends keeps the edit going until the form ends or
        // another field is asked for.
        if (!dispatch_key(key))
            apply_edit_key(key);
    }
}

EditOutcome Form::apply_edit_key(KeyCode key) {
    const std::string before = edit_->text();
    const EditOutcome outcome = field(current_).kind_->key(*edit_, key, kit_.insert_mode_);
    // Moving the cursor leaves the text as it was and so does not set off the change callbacks.
    if (edit_->text() != before)
        store_field();
    return outcome;
}

void Form::store_field() {
    field(current_).kind_->store(edit_->text());
    value_changed();
}

} // namespace nuv
