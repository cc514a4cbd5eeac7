/*
 * Runs a form: saves the screen under it, draws it, and visits field after field until finish() or
 * cancel() sets ended_. A running form does not switch fields on the spot; goto_field leaves a
 * request in next_, which stops the key loops and is picked up by loop(). A key passes the field's
 * callback, the form's, the kit's hook and the default keys until one takes it. Forms can nest,
 * with kit_.running_ pointing to the innermost.
 */
#include "common/forms/form.hpp"

#include "common/scoped_value.hpp"
#include "common/text/strings.hpp"

#include <algorithm>

namespace nuv {

/// While it lives, a form's current field looks current, or not current while a form run from it has the keys; then
/// it gets its look back.
class Form::Visit {
public:
    // The form is null when no other form is running. The old look must be read before painting,
    // which overwrites highlighted_.
    Visit(Form* form, bool highlighted) : form_(form), previous_(form && form->highlighted_) {
        push_current(highlighted);
    }
    ~Visit() { pop_current(); }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

private:
    void push_current(bool highlighted) const { paint(highlighted); }
    void pop_current() const { paint(previous_); }

    void paint(bool highlighted) const {
        if (form_ && highlighted)
            form_->paint_field_current();
        else if (form_)
            form_->paint_field_normal();
    }

    Form* form_;
    bool previous_;
};

// Gives the index passed to finish(), or nothing after a cancel or for a form without fields.
std::optional<int> Form::run() {
    // kit_.running_ still names the outer form here; loop() replaces it later.
    const Visit outer_form_rests(kit_.running_, false);
    save_under();
    try {
        // ScopedValue puts back what it finds, so false goes in first: after the run the form
        // counts as off the screen, even if draw() was called earlier.
        drawn_ = false;
        const ScopedValue on_the_screen(drawn_, true);
        draw();
        const std::optional<int> result = loop();
        restore_under();
        return result;
    } catch (...) {
        restore_under();
        throw;
    }
}

void Form::save_under() {
    under_.emplace(scr_save_rect(rect()));
}

void Form::restore_under() {
    if (under_)
        under_->restore_rect();
    under_.reset();
}

std::optional<int> Form::loop() {
    if (field_count() == 0)
        return std::nullopt;
    const SavedCursor cursor;
    const ScopedValue innermost(kit_.running_, this);
    const ScopedValue running(running_, true);
    scr_park_cursor();
    kit_.keys().flush();

    ended_ = false;
    next_.reset();
    while (!ended_) {
        select_field(next_.value_or(current_));
        // Cleared before on_enter, so that a jump requested there survives: the key loop then
        // stops at once and the next round goes to that field.
        next_.reset();
        scroll_to(current_);
        // Comes after the field is chosen and scrolled into view, as it paints current_. Its end
        // at the close of each round takes the highlight off that same field.
        const Visit visit(this, true);
        if (spec_.on_enter)
            spec_.on_enter(*this);
        run_field();
        if (spec_.on_leave)
            spec_.on_leave(*this);
    }
    return result_;
}

void Form::paint_field_current() {
    highlighted_ = true;
    show_field(current_);
}

void Form::paint_field_normal() {
    highlighted_ = false;
    show_field(current_);
}

void Form::select_field(int index) {
    current_ = enterable_from(index);
}

// Walks forward and wraps round: of four fields with 2 and 3 protected, asking for 2 gives 0. If
// all are protected, the full circle ends at the index asked for.
int Form::enterable_from(int index) const {
    for (int passed = 0; passed < field_count() && is_protected(index); ++passed)
        index = (index + 1) % field_count();
    return index;
}

void Form::run_field() {
    if (const auto line = field(current_).auto_edit_ ? line_to_edit() : std::nullopt)
        return run_edit(*line, [this] { field_edit_auto(); });
    while (!ended_ && !next_) {
        const KeyCode key = kit_.keys().read();
        // A read-only field still lets the form react to keys, but its kind does not get them.
        if (dispatch_key(key) || field(current_).read_only_)
            continue;
        // A callback may rebind the field while its kind runs.
        const std::shared_ptr<FieldKind> kind = field(current_).kind_;
        kind->run(*this, key);
    }
}

bool Form::dispatch_key(KeyCode key) {
    // The braced list holds copies, so a callback may rebind the field it belongs to while it
    // runs.
    for (const KeyCallback& callback : {field(current_).on_key_, spec_.on_key, kit_.key_hook_})
        if (callback && callback(*this, key))
            return true;
    return default_keys(key);
}

bool Form::default_keys(KeyCode key) {
    switch (key) {
    case key::esc:
    case key::mouse_both: cancel(); return true;
    case key::enter:
    case key::mouse_right: finish(current_); return true;
    case key::up: return move_up();
    case key::down: return move_down();
    case key::left: return move_left();
    case key::right: return move_right();
    // Returns false so that the key still goes on to the field after the mode has changed.
    case key::insert: kit_.insert_mode_ = !kit_.insert_mode_; return false;
    default: return false;
    }
}

void Form::finish(int result) {
    ended_ = true;
    result_ = result;
}

void Form::cancel() {
    ended_ = true;
    result_.reset();
}

void Form::goto_field(int index) {
    // For a form without fields the upper bound is -1, and the outer max turns it into 0.
    index = std::max(std::min(index, field_count() - 1), 0);
    if (running_)
        next_ = index;
    else
        current_ = index;
}

bool Form::move_up() {
    return go_to_neighbour(vertical_neighbour(Direction::Up));
}

bool Form::move_down() {
    return go_to_neighbour(vertical_neighbour(Direction::Down));
}

bool Form::move_left() {
    return go_to_neighbour(neighbour_on_row(Direction::Left));
}

bool Form::move_right() {
    return go_to_neighbour(neighbour_on_row(Direction::Right));
}

std::optional<int> Form::vertical_neighbour(Direction direction) const {
    const auto may_enter = [this](int index) { return !is_protected(index); };
    // Panels are tried in their order, and the general search comes in only when none of them has
    // a field further on in that direction.
    for (const machine::CellRect panel : spec_.panels)
        if (const std::optional<int> neighbour = find_in_panel(text_.fields, current_, direction, panel, may_enter))
            return neighbour;
    return find_neighbour(text_.fields, current_, direction, spec_.vertical_moves, may_enter);
}

std::optional<int> Form::neighbour_on_row(Direction direction) const {
    const auto may_enter = [this](int index) { return !is_protected(index); };
    return find_neighbour(text_.fields, current_, direction, spec_.vertical_moves, may_enter);
}

bool Form::go_to_neighbour(std::optional<int> neighbour) {
    if (neighbour)
        goto_field(*neighbour);
    return neighbour.has_value();
}

void Form::rebind(int index, FormField replacement) {
    field(index) = std::move(replacement);
    // The replacement does not carry the mark-up's protection, so it is added again as in open().
    field(index).protected_ |= place(index).is_protected;
    show_field(index);
}

bool Form::is_protected(int index) const {
    const FormField& asked = field(index);
    // The condition is asked afresh each time, so a field can become protected while the form
    // runs.
    return asked.protected_ || (asked.protected_when_ && asked.protected_when_());
}

void Form::value_changed() {
    show_field(current_);
    for (const FormCallback& callback : {field(current_).on_change_, spec_.on_change})
        if (callback)
            callback(*this);
}

void Form::toggle_mark() {
    field(current_).marked_ = !field(current_).marked_;
    show_field(current_);
}

void Form::follow_hot_key(KeyCode key) {
    if (spec_.hot_keys == HotKeys::Off)
        return;
    const std::optional<int> index = find_hotkey(current_, key);
    if (index && spec_.hot_keys == HotKeys::Choose)
        finish(*index);
    else if (index)
        goto_field(*index);
}

std::optional<int> Form::find_hotkey(int after, KeyCode key) const {
    const char wanted = to_upper(static_cast<char>(key::character_of(key)));
    // Starts behind the given field and comes to it last: with four fields and after = 1 the order
    // is 2, 3, 0, 1. Pressing a letter again thus steps through the fields that share it.
    for (int distance = 1; distance <= field_count(); ++distance) {
        const int index = (after + distance) % field_count();
        const std::string_view label = str_skip_blanks(place(index).text);
        if (field(index).kind_->has_hot_key() && !is_protected(index) && !label.empty() && to_upper(label[0]) == wanted)
            return index;
    }
    return std::nullopt;
}

} // namespace nuv
