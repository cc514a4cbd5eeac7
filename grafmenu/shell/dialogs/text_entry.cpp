#include "grafmenu/shell/dialogs/text_entry.hpp"

#include <algorithm>

namespace nuv::grafmenu {
namespace {

/// Shows the editor's keys, if there is a place for them, until the result goes.
std::optional<Window> show_edit_keys(Screen& screen, std::optional<Place> at) {
    if (!at)
        return std::nullopt;
    Window window(screen, {at->row, at->column, edit_keys_hint_width, 1});
    win_edit_keys_hint(screen, *at);
    return window;
}

} // namespace

std::optional<std::string> field_text_input(Console& console, const LabelledField& field) {
    Screen& screen = console.screen;
    const Window hint = Window::label(screen, field.hint_at, field.hint);
    const std::optional<Window> keys = show_edit_keys(screen, field.keys_at);
    const Place at = field.label.empty() ? field.at : screen.write(field.at, std::string(field.label) + ": ");

    TextField edited{.at = at,
                     .capacity = field.capacity,
                     .text = field.text,
                     .cursor = field.cursor,
                     .selected = true,
                     .kind = field.kind};
    const bool accepted = text_accept(console, edited);
    screen.blank_row(field.at, at.column - field.at.column + field.capacity + 1);
    return accepted ? std::optional(edited.text) : std::nullopt;
}

std::optional<std::string> text_entry_window(Console& console, const TextWindow& window) {
    constexpr int widest_row = 76;
    const int rows = window.capacity > widest_row ? 2 : 1;
    const int row_width = (window.capacity + rows - 1) / rows;
    const int width = std::min(row_width + 5, screen_columns);
    const Area area{.row = std::min(window.at.row, console.screen.rows() - rows - 1),
                    .column = std::min(window.at.column, screen_columns + 1 - width),
                    .width = width,
                    .height = rows + 2};
    const Window frame = Window::open_plain(console.screen, area, FrameStyle::Double);
    console.screen.write({area.row, area.column + 1}, window.title, Ink::Prompt);

    TextField field{.at = {area.row + 1, area.column + 2},
                    .capacity = window.capacity,
                    .width = row_width,
                    .text = window.text,
                    .cursor = window.cursor,
                    .selected = true};
    if (!text_accept(console, field) || field.text.empty())
        return std::nullopt;
    return field.text;
}

} // namespace nuv::grafmenu
