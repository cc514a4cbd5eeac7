#pragma once

#include "codes/keys.hpp"

#include <string>

namespace nuv {

/// What a key did to an edit.
enum class EditOutcome { Applied, Ends, NotTaken };

/// Whether a key stands for a character that can be typed into a text.
constexpr bool is_plain_character(KeyCode key) {
    return key::character_of(key) >= ' ' || (key::scan_of(key) == 0 && key != 0);
}

/// A text while it is edited, seen through a field that may be narrower than the text.
class EditLine {
public:
    /// Starts with the cursor at the end of the text, which is cut to the capacity.
    EditLine(std::string_view text, int width, int capacity);

    const std::string& text() const { return text_; }
    int cursor() const { return cursor_; }

    /// The piece of the text that the field shows, and the cursor's place in that.
    std::string_view visible_text() const;
    int visible_cursor() const { return cursor_ - first_shown_; }

    /// Moves the cursor, at most to the end of the text or onto the last character of a full one.
    void move_to(int position);

    /// Sets the whole text, and the cursor.
    void replace(std::string_view text, int cursor);

    /// Inserts or overwrites a character at the cursor.
    void type(char character, bool insert);

    /// Acts on the keys that move, delete and end an edit. Characters are left to the caller.
    EditOutcome control(KeyCode key);

private:
    EditOutcome step(int distance);
    void erase_before_cursor();

    std::string text_;
    int width_;
    int capacity_;
    int cursor_ = 0;
    int first_shown_ = 0;
};

} // namespace nuv
