#pragma once

#include "common/forms/edit_line.hpp"
#include "common/forms/navigation.hpp"
#include "grafwin/window/dialog/dialog_panel.hpp"

#include <functional>
#include <variant>

namespace nuv::grafwin {

class GDialog;

/// Shows its own text. Enter chooses it, and so does its hot key: its first capital, or else its first character.
struct DialogButton {};

/// A button that opens another dialog for as long as it is the current field.
struct DialogPullUp {
    GDialog* menu;
};

/// One of a list of texts. Space goes on to the next and Backspace back.
struct DialogChoice {
    int* index;
    std::vector<std::string> choices;
};

/// A text that typing replaces and the editing keys change.
struct DialogText {
    std::string* text;
};

/// What a field of the mark-up is. The values that it points to must outlive the dialog.
using GDialogField = std::variant<DialogButton, DialogPullUp, DialogChoice, DialogText>;

/// How the run of a dialog ended.
struct DialogResult {
    enum class How {
        Chosen,    ///< By Enter, the right mouse button or a hot key.
        Cancelled, ///< By Esc or both mouse buttons.
        OtherKey,  ///< By a key that means nothing to the dialog.
    };

    How how;
    int field;   ///< The one chosen, or else the current one; fields count from 0 in reading order.
    KeyCode key; ///< The last one read.
    int entry;   ///< When that field is a pull-up: the same as `field`, within it.

    bool chose(int wanted) const { return how == How::Chosen && field == wanted; }
};

/// The description of a dialog.
struct DialogSpec {
    FormMarkup lines;
    std::vector<GDialogField> fields{}; ///< In reading order; those left out at the end are buttons.
    Point top_left;
    DialogFrame frame = DialogFrame::Line;
    /// Sees each key before the dialog does, save those that an edit in progress takes, and tells whether it took it.
    std::function<bool(GDialog&, KeyCode)> on_key{};
};

/// A command bar, prompt, status line or text window over the graph. One without fields ends its run at any key.
/// It must not outlive graphics mode.
class GDialog {
public:
    /// Lays a dialog out from its mark-up, with its upper left corner at the point of the description.
    static GDialog place(const DialogScreen& screen, DialogSpec spec) { return {screen, std::move(spec)}; }

    /// Opens the dialog, lets the user work its fields from the current one, and closes it.
    DialogResult run();

    /// For a dialog that stays on the screen without running. The destructor puts the screen back.
    void open();
    /// Gives a closed dialog another place, as near to the point as keeps it on the screen.
    void move(Point top_left) { panel_.place(top_left); }
    Rect rect() const { return panel_.rect(); }

    /// Goes to the neighbouring field that is not protected; false when there is none.
    bool step(Direction direction);

    /// For key handlers: end the run as if a field had been chosen, or with `How::OtherKey`.
    void choose(int field);
    void give_up() { finish(DialogResult::How::OtherKey); }

private:
    GDialog(const DialogScreen& screen, DialogSpec spec);

    int field_count() const { return static_cast<int>(fields_.size()); }
    std::string shown_text(int field) const;
    void paint(int field, FieldState state);
    void finish(DialogResult::How how);

    void run_field();
    void run_pull_up(GDialog& menu);
    void run_edit(std::string& text, KeyCode first_key);
    void take_key(KeyCode key);
    bool common_key(KeyCode key);
    bool hot_key(KeyCode key);

    DialogScreen screen_;
    DialogPanel panel_;
    std::vector<GDialogField> fields_;
    std::function<bool(GDialog&, KeyCode)> on_key_;
    int current_ = 0;
    std::optional<DialogResult> result_;
};

} // namespace nuv::grafwin
