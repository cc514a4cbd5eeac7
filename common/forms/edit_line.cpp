/*
 * Keeps a text, its cursor and the first character shown in step while keys alter them.
 */
#include "common/forms/edit_line.hpp"

#include <algorithm>

namespace nuv {

EditLine::EditLine(std::string_view text, int width, int capacity)
    : width_(std::max(width, 1)), capacity_(std::max(capacity, 1)) {
    replace(text, capacity_);
}

std::string_view EditLine::visible_text() const {
    return std::string_view(text_).substr(first_shown_, width_);
}

void EditLine::move_to(int position) {
    // In a full text of capacity 8 the cursor stops at 7, so there is always a slot to type into.
    cursor_ = std::clamp(position, 0, std::min(static_cast<int>(text_.size()), capacity_ - 1));
    // Scrolls just far enough to show the cursor: with width 5 and cursor 7, a first character of
    // 0 becomes 3.
    first_shown_ = std::clamp(first_shown_, cursor_ - width_ + 1, cursor_);
}

void EditLine::replace(std::string_view text, int cursor) {
    text_ = std::string(text.substr(0, capacity_));
    move_to(cursor);
}

void EditLine::type(char character, bool insert) {
    // Inserting into a full text drops its last character: with capacity 4, x typed at 1 in "abcd"
    // gives "axbc".
    replace(std::string(text_).replace(cursor_, insert ? 0 : 1, 1, character), cursor_ + 1);
}

EditOutcome EditLine::control(KeyCode key) {
    switch (key) {
    case key::esc:
    case key::enter:
    case key::mouse_right:
    case key::mouse_both: return EditOutcome::Ends;
    case key::left: return step(-1);
    case key::right: return step(1);
    case key::home: move_to(0); break;
    case key::end: move_to(capacity_); break;
    // Needs no `move_to`: the cursor stays within the text, and at its end nothing is erased.
    case key::del: text_.erase(cursor_, 1); break;
    case key::backspace: erase_before_cursor(); break;
    case key::ctrl_backspace: replace("", 0); break;
    default: return EditOutcome::NotTaken;
    }
    return EditOutcome::Applied;
}

EditOutcome EditLine::step(int distance) {
    // A step that cannot move the cursor ends the edit, so Left at the start leaves it.
    const int before = cursor_;
    move_to(cursor_ + distance);
    return cursor_ == before ? EditOutcome::Ends : EditOutcome::Applied;
}

void EditLine::erase_before_cursor() {
    if (cursor_ == 0)
        return;
    // Scrolls back along with the cursor, which so keeps its place in the field while text is
    // hidden on the left.
    first_shown_ = std::max(first_shown_ - 1, 0);
    text_.erase(cursor_ - 1, 1);
    move_to(cursor_ - 1);
}

} // namespace nuv
