#include "common/text/strings.hpp"
#include "grafmenu/shell/dialogs/column_picker.hpp"
#include "grafmenu/shell/dialogs/text_entry.hpp"

#include <algorithm>
#include <utility>

namespace nuv::grafmenu {
namespace {

constexpr std::string_view end_mark = "\x11";

int row_width(const TextField& field) {
    return std::max(field.width > 0 ? field.width : field.capacity, 1);
}

/// Where a character of the field stands. The place behind a full field is still on its last row.
Place place_of(const TextField& field, int index) {
    const int width = row_width(field);
    const int row = std::min(index, std::max(field.capacity - 1, 0)) / width;
    return {field.at.row + row, field.at.column + index - row * width};
}

bool is_printable(std::uint8_t character) {
    return (character >= 1 && character <= 6) || (character >= 14 && character <= 25) || character >= ' ';
}

/// One run of the editor over a field.
class Editor {
public:
    Editor(Console& console, TextField& field) : console_(console), field_(field), text_(field.text) {}

    KeyCode run() {
        const std::string before = text_;
        if (field_.kind == FieldKind::FileName)
            offer_data_directory();
        std::optional<KeyCode> ending;
        while (!ending) {
            show();
            const CursorShape shape = console_.insert_mode ? CursorShape::Insert : CursorShape::Normal;
            console_.screen.cursor_to(place_of(field_, field_.cursor), shape);
            const KeyCode key = console_.keys.read_code();
            console_.screen.park_cursor();
            if (apply_editing_key(key))
                field_.selected = false;
            else
                ending = ending_of(key);
        }
        if (ending == key::esc) {
            text_ = before;
            field_.cursor = 0;
        }
        text_.resize(str_trim_right(text_).size());
        show();
        return *ending;
    }

private:
    int length() const { return static_cast<int>(text_.size()); }

    void show() {
        text_.resize(std::min(length(), field_.capacity));
        field_.cursor = std::clamp(field_.cursor, 0, length());
        text_edit_show(console_.screen, field_);
    }

    void offer_data_directory() {
        constexpr std::string_view all_data_files = "*.nuv";
        const std::string& directory = console_.settings.data_directory;
        if (str_is_blank(text_)) {
            text_ = directory + std::string(all_data_files);
            field_.cursor = 0;
            field_.selected = true;
        } else if (text_.starts_with('*') && !directory.empty()) {
            text_ = directory + text_.substr(0, all_data_files.size());
        }
    }

    /// False for a key that changes neither text nor cursor by itself.
    bool apply_editing_key(KeyCode key) {
        switch (key) {
        case key::home: field_.cursor = 0; break;
        case key::end: field_.cursor = length(); break;
        case key::left: --field_.cursor; break;
        case key::right: ++field_.cursor; break;
        case key::insert: console_.insert_mode = !console_.insert_mode; break;
        case key::del: text_.erase(field_.cursor, 1); break;
        case key::ctrl_backspace: text_.clear(); break;
        case key::backspace:
            if (field_.cursor > 0)
                text_.erase(--field_.cursor, 1);
            break;
        default:
            if (!is_printable(key::character_of(key)))
                return false;
            type(static_cast<char>(key::character_of(key)));
        }
        return true;
    }

    void type(char character) {
        if (field_.selected && field_.cursor == 0)
            text_.clear();
        if (field_.cursor < field_.capacity)
            text_.replace(field_.cursor++, console_.insert_mode ? 0 : 1, 1, character);
    }

    /// The key with which the edit ends; nothing when it goes on.
    std::optional<KeyCode> ending_of(KeyCode key) {
        if (field_.kind == FieldKind::FileName) {
            const bool pattern = text_.find_first_of("*?") != std::string::npos;
            if (key == key::f(1) || (key == key::enter && pattern))
                return take(console_.hooks.file_browser(std::string(str_trim(text_))));
        }
        if (field_.kind == FieldKind::VariableNumber && key == key::f(10)) {
            const std::optional<int> number = pick_variable(console_);
            return number ? take(std::to_string(*number)) : std::nullopt;
        }
        return key == key::up || key == key::down ? key::enter : key;
    }

    /// A text picked from a list ends the edit like Enter.
    std::optional<KeyCode> take(const std::optional<std::string>& picked) {
        if (!picked)
            return std::nullopt;
        if (std::ssize(*picked) > field_.capacity) {
            console_.sound_attention();
            return std::nullopt;
        }
        text_ = *picked;
        field_.cursor = length();
        return key::enter;
    }

    Console& console_;
    TextField& field_;
    std::string& text_;
};

} // namespace

void text_edit_show(Screen& screen, const TextField& field) {
    const std::string text = str_pad_blank(field.text, field.capacity);
    for (int start = 0; start < field.capacity; start += row_width(field))
        screen.write(place_of(field, start), std::string_view(text).substr(start, row_width(field)), Ink::Item);
    screen.write(place_of(field, field.capacity), end_mark, Ink::Frame);
}

KeyCode text_edit(Console& console, TextField& field) {
    std::optional<HotKeyOff> no_options_window;
    if (field.kind != FieldKind::Text)
        no_options_window.emplace(console.keys, HotKey::OptionsWindow);
    return Editor(console, field).run();
}

bool text_accept(Console& console, TextField& field) {
    for (;;) {
        const KeyCode key = text_edit(console, field);
        if (key == key::enter || key == key::esc)
            return key == key::enter;
    }
}

} // namespace nuv::grafmenu
