#include "common/forms/form.hpp"

#include "common/scoped_value.hpp"
#include "common/text/strings.hpp"

#include <algorithm>

namespace nuv {

/// While it lives, a form's current field is painted as current, or as not current.
class Form::Visit {
public:
    Visit(Form* form, bool highlighted) : form_(form), previous_(form && form->highlighted_) { paint(highlighted); }
    ~Visit() { paint(previous_); }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

private:
    void paint(bool highlighted) {
        if (!form_)
            return;
        form_->highlighted_ = highlighted;
        form_->show_field(form_->current_);
    }

    Form* form_;
    bool previous_;
};

std::optional<int> Form::run() {
    const Visit outer_form_rests(kit_.running_, false);
    const SaveUnder under = scr_save_rect(rect());
    drawn_ = false;
    const ScopedValue on_the_screen(drawn_, true);
    draw();
    return loop();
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
        current_ = enterable_from(next_.value_or(current_));
        next_.reset();
        scroll_to(current_);
        const Visit visit(this, true);
        if (spec_.on_enter)
            spec_.on_enter(*this);
        run_field();
        if (spec_.on_leave)
            spec_.on_leave(*this);
    }
    return result_;
}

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
        if (dispatch_key(key) || field(current_).read_only_)
            continue;
        // A callback may rebind the field while its kind runs.
        const std::shared_ptr<FieldKind> kind = field(current_).kind_;
        kind->run(*this, key);
    }
}

bool Form::dispatch_key(KeyCode key) {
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
    case key::up: return move(Direction::Up);
    case key::down: return move(Direction::Down);
    case key::left: return move(Direction::Left);
    case key::right: return move(Direction::Right);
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
    index = std::max(std::min(index, field_count() - 1), 0);
    if (running_)
        next_ = index;
    else
        current_ = index;
}

bool Form::move(Direction direction) {
    const auto may_enter = [this](int index) { return !is_protected(index); };
    std::optional<int> neighbour;
    for (const machine::CellRect panel : spec_.panels)
        if (!neighbour)
            neighbour = find_in_panel(text_.fields, current_, direction, panel, may_enter);
    if (!neighbour)
        neighbour = find_neighbour(text_.fields, current_, direction, spec_.vertical_moves, may_enter);
    if (neighbour)
        goto_field(*neighbour);
    return neighbour.has_value();
}

void Form::rebind(int index, FormField replacement) {
    field(index) = std::move(replacement);
    field(index).protected_ |= place(index).is_protected;
    show_field(index);
}

bool Form::is_protected(int index) const {
    const FormField& asked = field(index);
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
    for (int distance = 1; distance <= field_count(); ++distance) {
        const int index = (after + distance) % field_count();
        const std::string_view label = str_skip_blanks(place(index).text);
        if (field(index).kind_->has_hot_key() && !is_protected(index) && !label.empty() && to_upper(label[0]) == wanted)
            return index;
    }
    return std::nullopt;
}

} // namespace nuv
