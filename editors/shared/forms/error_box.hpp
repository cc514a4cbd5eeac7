#pragma once

#include "codes/error_number.hpp"
#include "common/forms/form.hpp"

#include <optional>
#include <string_view>

namespace nuv::editors {

/// The words of an error, on one line or two.
struct ErrorText {
    std::string_view first, second;
};

/// Whether the box ends in "Press any key.". The 2D editor's does not.
enum class KeyHint { Shown, Omitted };

/// Where every numbered error box stands.
Placement error_box_window(std::string title);

/// The mark-up of a numbered error box. A text of one line gets a full stop.
FormMarkup error_box_lines(ErrorNumber number, const ErrorText& text, KeyHint hint);

/// The text of an error that the settings checks know.
std::optional<std::string_view> settings_error_text(ErrorNumber number);

/// Beeps and shows a settings error until a key is pressed. Ctrl-C leaves for the graphics menu. A number that is no
/// settings error is fatal, and so goes to errbox.
void show_settings_error(FormKit& kit, ErrorNumber number, KeyHint hint = KeyHint::Shown);

/// Beeps and shows that a file could not be created or written, until a key is pressed.
void show_file_error(FormKit& kit, ErrorNumber number, KeyHint hint);

} // namespace nuv::editors
