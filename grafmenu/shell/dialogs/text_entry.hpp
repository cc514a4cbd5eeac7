#pragma once

#include "grafmenu/shell/console.hpp"

namespace nuv::grafmenu {

/// No entry takes a number beyond this, so that each fits a float.
inline constexpr double largest_entered_number = 3.0E38;

/// What is being typed. F1 picks a file name from a list, and F10 a variable number.
enum class FieldKind { Text, FileName, VariableNumber };

/// A text and the place where it is edited. A small triangle behind the field shows where it ends.
struct TextField {
    Place at{};
    /// The most characters it can hold.
    int capacity = 0;
    /// Characters to a row; 0 puts all on one row.
    int width = 0;
    /// After editing it has no trailing blanks.
    std::string text{};
    /// The number of characters before the cursor; more than the text has means its end.
    int cursor = 0;
    /// With the cursor at the start, the first character typed replaces the whole text. Editing clears this.
    bool selected = false;
    FieldKind kind = FieldKind::Text;
};

/// Edits a field until a key that the editor has no use for, and returns that key. Up and Down end like Enter
/// (`KeyReader::current` tells them apart); Esc puts the old text back.
KeyCode text_edit(Console& console, TextField& field);

/// Edits a field until Enter (true) or Esc (false).
bool text_accept(Console& console, TextField& field);

/// Draws a field.
void text_edit_show(Screen& screen, const TextField& field);

/// A field on one line of the screen, with what stands round it.
struct LabelledField {
    /// Where the label begins, or the field if there is none.
    Place at{};
    /// Followed by ": ".
    std::string_view label{};
    int capacity = 0;
    std::string text{};
    /// As in `TextField`. At 0, the first character typed replaces the text.
    int cursor = 0;
    FieldKind kind = FieldKind::Text;
    std::string_view hint{};
    Place hint_at{};
    /// Where the editor's keys are shown.
    std::optional<Place> keys_at{};
};

/// Asks for a text on one line and blanks the line afterwards. Nothing after Esc.
std::optional<std::string> field_text_input(Console& console, const LabelledField& field);

/// A field in a window of its own, on two rows when it holds more than 76 characters.
struct TextWindow {
    /// The window's top left corner.
    Place at{};
    std::string_view title{};
    int capacity = 0;
    std::string text{};
    /// As in `TextField`. At 0, the first character typed replaces the text.
    int cursor = 0;
};

/// Asks for a text in a window. Nothing after Esc, or when the text is empty.
std::optional<std::string> text_entry_window(Console& console, const TextWindow& window);

} // namespace nuv::grafmenu
