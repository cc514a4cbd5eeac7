/*
 * Runs the settings menu below the main menu and keeps the data set in step with it. run reads
 * keys and hands chosen items to choose. A newly entered file name only marks the data set as
 * Named; run or refresh then calls load_data_file, which settles the state as Loaded or None.
 * File, weight and selection live in the DataSet and the output mode in the console's settings,
 * and draw_items shows them from there.
 */
#include "grafmenu/shell/panel/front_panel.hpp"

#include "grafmenu/shell/data/file_errors.hpp"
#include "grafmenu/shell/dialogs/file_dialogs.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"
#include "grafmenu/shell/dialogs/number_entry.hpp"
#include "grafmenu/shell/dialogs/text_entry.hpp"
#include "grafmenu/shell/screen/decorations.hpp"
#include "grafmenu/shell/selection/condition_files.hpp"
#include "grafmenu/shell/selection/selection_menu.hpp"

#include <utility>

namespace nuv::grafmenu {
namespace {

constexpr Area panel_box{20, 1, screen_columns, 4};
constexpr int first_row = panel_box.row + 1;
constexpr int second_row = first_row + 1;
// The first row below the box: 20 + 4 = 24.
constexpr int message_row = panel_box.row + panel_box.height;
constexpr int title_column = 50;

/// Places in the menu, which counts its gaps too.
enum Item { DataFileItem = 0, WeightItem = 1, PrinterItem = 3, SelectItem = 5 };

std::string_view printer_text(OutputMode mode) {
    return mode == OutputMode::Off ? "OFF" : mode == OutputMode::Disk ? "DISK" : "ON";
}

// An active condition that was compiled here or has no name does not count; the panel shows ON or
// OFF for it.
bool from_named_file(const CaseSelection& selection) {
    return selection.active && !selection.program.compiled_here && !selection.condition_name.empty();
}

/// A condition from a file shows as the end of that file's name.
std::string selection_text(const CaseSelection& selection) {
    constexpr std::size_t shown = 4;
    const std::string& name = selection.condition_name;
    // ABCDEFG shows as DEFG. The minimum keeps the start from going below zero, so a shorter name
    // shows whole.
    if (from_named_file(selection))
        return name.substr(name.size() - std::min(name.size(), shown));
    return selection.on ? "ON" : "OFF";
}

/// Cases, variables, and N or E for normal or extended precision.
std::string panel_counts(const DataFile& file) {
    // 120 cases and 14 variables in normal precision give "   120c * 14v/N". From 100000 cases on,
    // the number gets seven places and the blanks around the star go.
    constexpr int most_in_short_form = 99999;
    const std::string cases = file.case_count() > most_in_short_form ? formatted("%7dc*", file.case_count())
                                                                     : formatted("%6dc * ", file.case_count());
    return cases + formatted("%dv/%c", file.variable_count(), file.layout().double_precision() ? 'E' : 'N');
}

} // namespace

// Each column has two entries, numbered downwards and then to the right: 0 and 1, 2 and 3, 4 and
// 5. The empty strings at 2 and 4 keep the numbers in line with Item and leave the first row free
// for the file name and the counts.
FrontPanel::FrontPanel(Console& console, DataSet& data)
    : console_(console), data_(data), menu_{.row = first_row,
                                            .columns = {{3, {"F1 - data file:", "F2 - weight:"}},
                                                        {34, {"", "F4 - printer:"}},
                                                        {60, {"", "F8 - select:"}}}} {}

void FrontPanel::draw() {
    draw_items(Highlight::Hidden);
    console_.screen.write({panel_box.row - 1, title_column}, " PgDn; F9-help/options; <esc> ", Ink::Prompt);
}

/// The box has a double frame and the key hint while it has the keys.
void FrontPanel::draw_items(Highlight highlight) {
    Screen& screen = console_.screen;
    const bool active = highlight == Highlight::Shown;
    screen.clear_rect(panel_box);
    screen.frame(panel_box, active ? FrameStyle::Double : FrameStyle::Single);
    if (active) {
        const Place end = screen.write({panel_box.row, title_column}, " PgUp; F9-help/options; <esc> ", Ink::Prompt);
        // The two key hints are equally long, so this line covers exactly the PgDn hint that draw
        // leaves one row above the box.
        screen.repeat({panel_box.row - 1, title_column}, '\xCD', end.column - title_column, Ink::Frame);
    }
    menu_draw(screen, menu_, highlight);

    // The weight can still be on after a file failed to load in refresh. The variable's name comes
    // from the file, so both must hold.
    const bool weighted = data_.weight.on && data_.loaded();
    screen.write({second_row, 17}, weighted ? data_.file->variable_name(data_.weight.variable) : "OFF ", Ink::Item);
    screen.write({second_row, 48}, printer_text(console_.settings.output_mode), Ink::Item);
    screen.write({second_row, 73}, selection_text(data_.selection), Ink::Item);
    // The header goes first because it clears the message row, where draw_data_file may then put
    // the counts.
    draw_header();
    draw_data_file();
}

void FrontPanel::draw_data_file() {
    Screen& screen = console_.screen;
    const Place end = screen.write({first_row, 19}, data_.loaded() ? data_.name : "NONAME", Ink::Item);
    if (!data_.loaded())
        return;
    // Beyond column 66 the counts would not fit behind the name; they go to the message row.
    constexpr int last_counts_column = 66;
    constexpr Place counts_on_message_row{message_row, 9};
    // A name of 8 characters ends before column 27 and puts the counts at 32. With 43 characters
    // they would start at 19 + 43 + 5 = 67, so they move to the message row.
    const Place behind_name{first_row, end.column + 5};
    screen.write(behind_name.column > last_counts_column ? counts_on_message_row : behind_name,
                 panel_counts(*data_.file), Ink::Item);
}

void FrontPanel::draw_header() {
    Screen& screen = console_.screen;
    const CaseSelection& selection = data_.selection;
    screen.clear_rows(message_row);
    // A named condition takes the row before the data file's header does. With neither, the row
    // stays blank.
    if (from_named_file(selection))
        file_header_line(screen, message_row, condition_tag, selection.condition_name, selection.condition_header);
    else if (data_.loaded())
        file_header_line(screen, message_row, "D A T A ", data_.name, data_.file->header());
}

PanelOutcome FrontPanel::refresh() {
    PanelOutcome outcome;
    if (data_.state == DataFileState::Named)
        outcome.file_changed = load_data_file();

    CaseSelection& selection = data_.selection;
    // A selection cannot outlast its data file. One that is on but not yet active is loaded by
    // name, and a false result from condfile_load clears both flags, so the panel then shows OFF.
    if (!data_.loaded())
        selection.switch_off();
    else if (selection.on && !selection.active)
        selection.on = selection.active = condfile_load(console_, data_, selection.condition_name);
    draw();
    return outcome;
}

// A function key may choose an item at once; other keys are then read one at a time. The outcome's
// key stays empty when the panel is left by loading a file, PgUp or Up.
PanelOutcome FrontPanel::run(KeyCode pressed) {
    PanelOutcome outcome;
    menu_.selected = DataFileItem;
    if (pressed == key::page_down)
        pressed = key::f(1);
    bool chosen = menu_select(console_, menu_, pressed) == MenuStep::Chosen;
    for (;;) {
        draw_items(Highlight::Shown);
        if (chosen) {
            choose(outcome);
            // A failed load sets the state back to None, so the panel stays and goes on reading
            // keys.
            if (data_.state == DataFileState::Named && load_data_file()) {
                outcome.file_changed = true;
                break;
            }
            draw_items(Highlight::Shown);
        }
        pressed = console_.keys.read_code();
        if (leaves(pressed, outcome))
            break;
        chosen = pressed == key::space || menu_select(console_, menu_, pressed) == MenuStep::Chosen;
    }
    // Both ways out of the loop come through here, so after a run the selection is active exactly
    // when it is on.
    data_.selection.active = data_.selection.on;
    draw();
    return outcome;
}

// The loop in run asks this before the menu sees the key, so Up leaves only from the first item.
// Letters are passed on in lower case: G gives the key for g. PgUp and Up leave without a key for
// the main menu.
bool FrontPanel::leaves(KeyCode pressed, PanelOutcome& outcome) const {
    const char character = to_lower(static_cast<char>(key::character_of(pressed)));
    if (pressed == key::esc || pressed == key::enter)
        outcome.key = pressed;
    else if (is_digit(character) || (character >= 'a' && character <= 'z'))
        outcome.key = key::typed(character);
    return outcome.key || pressed == key::page_up || (pressed == key::up && menu_.selected == DataFileItem);
}

void FrontPanel::choose(PanelOutcome& outcome) {
    switch (menu_.selected) {
    case DataFileItem:
        // The old file goes before the new name is asked for. Giving up the prompt therefore
        // leaves no data file, and file_changed reports that too.
        if (data_.loaded()) {
            drop_data_file();
            outcome.file_changed = true;
        }
        ask_for_data_file();
        break;
    case WeightItem:
        if (has_data_file())
            weight_select();
        break;
    case PrinterItem: console_.output.set_mode(next_output_mode(console_.settings.output_mode)); break;
    case SelectItem:
        if (!has_data_file())
            break;
        // Set before the menu opens, so the outcome reports the use of the item even when
        // selcond_menu gives false.
        outcome.selection_switched = true;
        if (selcond_menu(console_, data_, panel_box.row - 2)) {
            draw_items(Highlight::Shown);
            selcond_offer_save(console_, data_);
        }
    }
}

// More than a question: without a data file it beeps and shows an error message, so call it only
// when the user has asked for something that needs the file.
bool FrontPanel::has_data_file() {
    if (!data_.loaded()) {
        console_.beep();
        msg_error(console_, Message::SelectDataFileFirst);
    }
    return data_.loaded();
}

void FrontPanel::drop_data_file() {
    // The offer to save must come first, while the file and the condition are still there. The
    // file's name is kept, and ask_for_data_file offers it as the text to edit.
    if (data_.selection.unsaved())
        selcond_offer_save(console_, data_);
    data_.state = DataFileState::None;
    data_.file.reset();
    data_.weight.on = false;
    data_.selection.switch_off();
    console_.keys.hot_keys = console_.keys.hot_keys.without(HotKey::DataSpecs);
    draw_items(Highlight::Shown);
}

void FrontPanel::ask_for_data_file() {
    Screen& screen = console_.screen;
    data_.selection.switch_off();
    hint_line_show(screen, Hint::FileName);
    const auto typed = field_text_input(console_, {.at = {screen.rows() - 1, 2},
                                                   .label = "Enter DATA file name",
                                                   .capacity = file_name_capacity,
                                                   .text = data_.name,
                                                   .cursor = static_cast<int>(data_.name.size()),
                                                   .kind = FieldKind::FileName});
    screen.clear_last_row();
    // Only a name that passes the check replaces the old one and sets the state to Named. Giving
    // up changes neither, and the file itself is opened later by load_data_file.
    if (const auto name = typed ? file_name_check(console_, *typed) : std::nullopt) {
        data_.name = *name;
        data_.state = DataFileState::Named;
    }
}

/// After a failure the name stays, for the next prompt.
bool FrontPanel::load_data_file() {
    // Set before the file is opened, so an error thrown from there cannot leave the state at Named
    // or Loaded.
    data_.state = DataFileState::None;
    try {
        data_.file.emplace(data_.name);
    } catch (const DataFileError& error) {
        datafile_show_error(console_, {message_row, 2}, data_.name, DataFileKind::Raw, error);
        return false;
    }
    data_.state = DataFileState::Loaded;
    // A weight carried over from before stays on only if the new file has its variable: variable
    // 12 goes off with a file of 10 variables.
    data_.weight.on = data_.weight.on && data_.file->has_variable(data_.weight.variable);
    // The review of the data file's variables is there while a data file is loaded.
    console_.keys.hot_keys = console_.keys.hot_keys.with(HotKey::DataSpecs);
    return true;
}

void FrontPanel::weight_select() {
    // The item works as a switch: a weight that is on goes off without a question. Otherwise a
    // number is asked for, and giving up leaves it off.
    if (std::exchange(data_.weight.on, false))
        return;
    Screen& screen = console_.screen;
    const int row = screen.rows() - 1;
    const Window entry(screen, screen.from_row(row));
    const Place after = screen.write({row, 1}, " Enter variable number ");
    // The prompt ends before column 24, so the number takes columns 24..27 and messages start at
    // 30.
    const NumberField field{
        .at = after, .width = 4, .message_at = {row, after.column + 6}, .kind = FieldKind::VariableNumber};
    if (const auto variable = int_entry(console_, field, std::nullopt, {1, data_.variable_count()}))
        data_.weight = {.on = true, .variable = *variable};
}

} // namespace nuv::grafmenu
