#pragma once

#include "codes/keys.hpp"
#include "grafmenu/shell/data/data_set.hpp"
#include "grafmenu/shell/dialogs/menu.hpp"

#include <optional>

namespace nuv::grafmenu {

/// What happened while the front panel had the keys.
struct PanelOutcome {
    bool file_changed = false;       ///< A data file was dropped or loaded.
    bool selection_switched = false; ///< The CASE SELECTION item was used.
    std::optional<KeyCode> key;      ///< The Enter, Esc, letter or digit that left the panel, for the main menu.
};

/// The four items below the main menu that set the data up: data file, weight, printer and case selection.
/// It stands in the lower box of the main screen, rows 20..23, and has its messages on rows 24 and 25.
class FrontPanel {
public:
    FrontPanel(Console& console, DataSet& data);

    /// Draws the items and their values, none highlighted.
    void draw();

    /// The pass without a key at the start of a run: loads the named data file and the condition file in use.
    PanelOutcome refresh();

    /// Acts on one of F1..F10, or PgDn, which is F1, and goes on reading keys until one leaves the panel or a data
    /// file is loaded.
    PanelOutcome run(KeyCode pressed);

private:
    void draw_items(Highlight highlight);
    void draw_data_file();
    void draw_header();
    bool leaves(KeyCode pressed, PanelOutcome& outcome) const;
    void choose(PanelOutcome& outcome);
    void drop_data_file();
    void ask_for_data_file();
    bool load_data_file();
    void weight_select();
    bool has_data_file();

    Console& console_;
    DataSet& data_;
    MenuRecord menu_;
};

} // namespace nuv::grafmenu
