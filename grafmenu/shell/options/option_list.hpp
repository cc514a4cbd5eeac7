#pragma once

#include "grafmenu/shell/dialogs/menu.hpp"
#include "grafmenu/shell/dialogs/number_entry.hpp"
#include "grafmenu/shell/menu/graph_menu_state.hpp"
#include "grafmenu/shell/options/option_table.hpp"

namespace nuv::grafmenu {

/// The window that lists the options of a graph with their values, and edits them one at a time.
class OptionList {
public:
    /// The request must offer at least one option.
    OptionList(Console& console, DataSet& data, const GraphRequest& request);

    /// Moves the highlight to an option.
    void select(Option option);

    /// Opens the highlighted option: a number or a text is asked for, a switch toggles, a choice steps on.
    void open_selected();

    /// Takes keys until Enter (true) or Esc (false). The window stays on the screen.
    bool numeric_options();

    /// What the bottom of the frame says.
    std::string_view hint = " F9/<esc>/<cr>-OK  ";

private:
    Option selected() const { return options_[menu_.selected]; }
    Place value_place(int item) const;
    void draw(FrameStyle style);
    KeyCode next_key();

    NumberField number_field(int width);
    void edit(Flag* on);
    void edit(ChoiceRef choice);
    void edit(ShortOption* number);
    void edit(LongOption* number);
    void edit(RealOption* number);
    void edit(TextOption* text);

    Console& console_;
    DataSet& data_;
    const GraphRequest& request_;
    std::vector<Option> options_;
    Area area_;
    MenuRecord menu_;
};

} // namespace nuv::grafmenu
