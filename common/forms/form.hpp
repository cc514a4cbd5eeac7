#pragma once

#include "common/forms/field.hpp"
#include "common/forms/form_kit.hpp"
#include "common/forms/markup.hpp"
#include "common/forms/navigation.hpp"
#include "common/screen/frame.hpp"

#include <optional>
#include <string>
#include <vector>

namespace nuv {

/// Where a window stands and what surrounds it. Without a size of its own it is as large as its text, as far as the
/// screen allows.
struct Placement {
    int column = 0, row = 0;   ///< The top left corner, frame included.
    int width = 0, height = 0; ///< Frame included; 0 takes the text's.
    Frame frame = Frame::None;
    std::string title; ///< Centred in the top of the frame.
};

/// What typing a button's first letter does: go to the button, choose it and end the form, or nothing.
enum class HotKeys { Move, Choose, Off };

/// The description of a form:
///
///     Form form(kit, {.window = {.column = 25, .row = 7, .frame = Frame::Double},
///                     .lines = {" Name: ^w[20]  Legend: ^f[___] "},
///                     .fields = {text_field(name), choice_field(plot.legend, {"OFF", "ON"})}});
///     if (form.run()) ...
struct FormSpec {
    Placement window;
    FormMarkup lines;
    std::vector<FormField> fields; ///< One for each field of the mark-up, in reading order.
    VerticalMoves vertical_moves = VerticalMoves::ByOrder;
    /// Parts of the text in which Up and Down stop on every row, before `vertical_moves` takes them out.
    std::vector<machine::CellRect> panels;
    HotKeys hot_keys = HotKeys::Move;
    std::optional<FormColours> colours; ///< The form's own; else the kit's.
    KeyCallback on_key;                 ///< Sees each key before the kit's hook and the default keys.
    FormCallback on_change;             ///< The current field's value has changed; the new value is stored already.
    FormCallback on_enter;              ///< The cursor has come to a field.
    FormCallback on_leave;              ///< The cursor leaves the current field, or the form ends on it.
    FormCallback on_edit_begin;         ///< An edit of the current field has begun; the field shows as edited.
    FormCallback on_edit_end;           ///< The edit ends; the value is stored and still shows as edited.
    FormCallback on_draw;               ///< Draws what the mark-up cannot, after the text and before the fields.
};

/// A text-mode window of fields that are bound to values. A value changes as the user types, and Esc keeps it.
/// Callbacks may run other forms, and may throw: the kit and the screen are then put back on the way out.
class Form {
public:
    /// Lays the form out. It can then be run any number of times, and remembers its current field.
    Form(FormKit& kit, FormSpec spec);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    /// Draws the form, runs `loop` and puts back what was under it.
    std::optional<int> run();

    /// Keeps what lies under the window, and puts it back. Going, the form puts it back too.
    void save_under();
    void restore_under();

    /// Draws frame, text and fields. From a callback, it draws the running form afresh.
    void draw();

    /// Reads keys until the form ends. Gives the index of the field on which Enter was pressed or what `finish` was
    /// given, and nothing after Esc or `cancel`.
    std::optional<int> loop();

    /// Moves a form that is not on the screen, no further than keeps it whole.
    void move_to(int column, int row);

    /// The cells that the window covers.
    machine::CellRect rect() const;

    FormKit& kit() const { return kit_; }
    const FormColours& colours() const { return spec_.colours ? *spec_.colours : kit_.colours(); }
    int field_count() const { return static_cast<int>(spec_.fields.size()); }
    int current() const { return current_; }

    /// Ends the loop with a result, or with none, once the present key has been dealt with.
    void finish(int result);
    void cancel();

    /// Makes a field the current one: at once, or from a callback once the present key has been dealt with. Any
    /// number is safe; from a protected field the cursor goes on to the next that is not.
    void goto_field(int index);

    /// Go to the neighbouring field, passing over protected ones, and tell whether there is one. Up and Down look
    /// within the current field's panel first.
    bool move_up();
    bool move_down();
    /// Along the current field's row only.
    bool move_left();
    bool move_right();

    /// Shows values again that a callback has changed. Nothing happens while the form is not drawn.
    void show_field(int index);
    void show_fields();

    /// Puts another field in a field's place, to show another value or another kind.
    void rebind(int index, FormField field);

    /// Whether the cursor passes over a field.
    bool is_protected(int index) const;

    /// Whether the user has marked a markable entry.
    bool is_marked(int index) const { return field(index).marked_; }

    /// Edits the current field from the end of its text, if it is one that is typed into.
    void edit();

    /// Empties the current field and edits it, starting with a key if one is given.
    void edit_afresh(std::optional<KeyCode> first_key);

    /// Puts the cursor of the edit in progress on a character of the text.
    void place_cursor(int position);

    /// For field kinds: shows the current field's new value and tells the callbacks.
    void value_changed();

    /// For field kinds: marks the current field, or takes its mark off.
    void toggle_mark();

    /// For field kinds: follows the hot key that a key stands for, if there is one.
    void follow_hot_key(KeyCode key);

private:
    class Visit;

    /// Lays the text out and checks it against the fields.
    void open();

    FormField& field(int index) { return spec_.fields.at(static_cast<std::size_t>(index)); }
    const FormField& field(int index) const { return spec_.fields.at(static_cast<std::size_t>(index)); }
    const FieldPlace& place(int index) const { return text_.fields.at(static_cast<std::size_t>(index)); }
    int slot_count(int index) const { return static_cast<int>(place(index).slots.size()); }
    int margin() const { return frame_margin(spec_.window.frame); }

    /// The text, what `on_draw` adds, and the fields.
    void draw_text();
    /// Copies the rows of the text that show onto the screen.
    void blit_text();
    void scroll_to(int index);
    std::string field_text(int index) const;
    FieldState field_state(int index) const;
    machine::CursorPosition on_screen(int column, int row) const;
    /// Puts the cursor, in the shape of the insert mode, on the character of the current field that is being edited.
    void field_current_cursor() const;

    /// The first field after `after`, going round, whose hot key the key is.
    std::optional<int> find_hotkey(int after, KeyCode key) const;

    int enterable_from(int index) const;
    /// Paints the current field as current, or as one that is not.
    void paint_field_current();
    void paint_field_normal();
    /// Makes a field current, or the first after it that the cursor does not pass over.
    void select_field(int index);
    std::optional<int> vertical_neighbour(Direction direction) const;
    std::optional<int> neighbour_on_row(Direction direction) const;
    bool go_to_neighbour(std::optional<int> neighbour);
    void run_field();
    bool dispatch_key(KeyCode key);
    bool default_keys(KeyCode key);

    std::optional<EditLine> line_to_edit() const;
    void run_edit(EditLine line, const std::function<void()>& session);
    /// Shows the field as edited, before `on_edit_begin`.
    void field_edit_begin_default();
    /// Hides the cursor and shows the field as it is without the edit, after `on_edit_end`.
    void field_edit_end_default();
    void field_edit_run();
    void field_edit_auto();
    EditOutcome apply_edit_key(KeyCode key);
    void store_field();

    FormKit& kit_;
    FormSpec spec_;
    FormText text_;
    int view_width_ = 0, view_height_ = 0;
    int scroll_row_ = 0; ///< The first row of the text that shows.
    bool drawn_ = false;

    bool running_ = false;
    bool highlighted_ = false; ///< Whether the current field looks current.
    int current_ = 0;
    std::optional<int> next_; ///< Where the cursor goes after the present key.
    bool ended_ = false;
    std::optional<int> result_;
    std::optional<EditLine> edit_;
    std::optional<SaveUnder> under_;
};

} // namespace nuv
