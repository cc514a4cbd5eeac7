/*
 * Runs the F9 options window and plugs it into the console's hooks, together with the file
 * browser, the macro list and the look-ups in the data file. The window draws its fixed parts
 * once, then loops: show the current values, read a key, move the highlight or run the marked
 * entry. A new output mode is held back in the window and reaches the console's output after the
 * loop, whereas the report style and the job header change the settings at once. `output_required`
 * opens the window through its hook, so `install_data_hooks` must have run before.
 */
#include "grafmenu/shell/tools/options_window.hpp"

#include "grafmenu/shell/dialogs/file_dialogs.hpp"
#include "grafmenu/shell/dialogs/menu.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"
#include "grafmenu/shell/panel/variable_list.hpp"
#include "grafmenu/shell/screen/decorations.hpp"
#include "grafmenu/shell/tools/children.hpp"
#include "grafmenu/shell/tools/file_browser.hpp"
#include "grafmenu/shell/tools/help_viewer.hpp"
#include "grafmenu/shell/tools/macro_list.hpp"

namespace nuv::grafmenu {
namespace {

constexpr int window_column = 48;
// With the column above, 48 + 32 = 80: the window takes the columns 48 to 79.
constexpr int window_width = 32;
constexpr int window_height = 24;

// A menu item and the hot key it stands for. The index of the highlight picks the key from
// `entries`, so the menu must be filled in the order of that table.
struct Entry {
    std::string_view text;
    HotKey key;
};

/// A line of the reminder below the menu, its row counted from the window's top.
struct Reminder {
    int row;
    // The length of the part that names the key, counted from the start of the text: 11 for
    // `<Ctrl+Home>`. With 0 no part of the line stands out.
    int key_length;
    std::string_view text;
};

/// A line across the window, its title's column counted from the window's left edge.
struct Heading {
    int row;
    int column;
    std::string_view title;
};

// clang-format off
constexpr Entry entries[] = {
    {"F1  - Quick Editor",      HotKey::QuickEditor},
    {"F3  - call NUV:GRAPH",    HotKey::CallGraph},
    {"F4  - output:",           HotKey::Output},
    {"F5  - report style:",     HotKey::ReportStyle},
    {"F6  - edit job header",   HotKey::JobHeader},
    {"F8  - DOS commands",      HotKey::DosCommand},
    {"F9  - more help",         HotKey::MoreHelp},
    {"F10 - review data specs", HotKey::DataSpecs},
};
// The rows interlock with the other tables: the eight menu items take the rows 1 to 8, the
// reminders 10 to 14, 16 to 18, 20 and 22. One more menu item would run into the first heading.
constexpr Heading headings[] = {
    { 9, 11, " M O U S E "},
    {15, 10, " M A C R O S "},
    {19, 12, " S T O P "},
    {21,  0, ""},
};
constexpr Reminder reminders[] = {
    {10, 10, " 1*LEFT    - choose/select  "},
    {11, 10, " 1*RIGHT   - accept/<cr>/Yes"},
    {12, 10, "Left+Right - exit/<esc>/No  "},
    {13, 10, " 2*LEFT    - PgDn/window    "},
    {14, 10, " 2*RIGHT   - PgUp           "},
    {16, 11, "<Ctrl+Home> - record macro   "},
    {17, 11, "<Ctrl+End>  - review macros  "},
    {18, 11, "<Alt> Fx   - execute macro x "},
    {20, 21, "<Ctrl>C, <Ctrl+Break> - stop"},
    {22,  0, "<space> runs the marked item"},
};
// clang-format on

constexpr int more_help_entry = 6;
// Stops the build when the table is rearranged and the index no longer points at this entry, where
// the highlight starts.
static_assert(entries[more_help_entry].key == HotKey::MoreHelp);

// Both name tables are indexed by the enum's value less one, so they must follow the order of
// their enums.
constexpr std::string_view output_names[] = {"OFF", "DISK", "PRINTER"};
constexpr std::string_view style_names[] = {"BRIEF", "SHORT", "MEDIUM", "LONG"};

/// The F9 window. It remembers its highlight from one opening to the next.
class OptionsWindow {
public:
    OptionsWindow(Console& console, DataSet& data) : console_(console), data_(data) {
        // The row is left open here, because it depends on the height of the screen; `draw` sets
        // it at each opening.
        menu_.columns.push_back({.column = window_column + 2});
        for (const Entry& entry : entries)
            menu_.columns.front().items.emplace_back(entry.text);
        menu_.selected = more_help_entry;
    }

    void operator()() {
        // Lives until the window closes, so that F9 pressed inside the window does not open a
        // second one.
        const HotKeyOff not_twice(console_.keys, HotKey::OptionsWindow);
        // The window sits at the bottom of the screen: with 25 rows its top is row 1.
        const Area area{console_.screen.rows() - window_height, window_column, window_width, window_height};
        const Window window = Window::open_plain(console_.screen, area);
        console_.screen.park_cursor();
        draw(area);

        // A working copy, which `run` steps through the modes. It is compared with the setting
        // after the loop, so going through the modes and back to the first one does not touch the
        // output.
        output_mode_ = console_.settings.output_mode;
        while (handle_key(area)) {
        }
        if (output_mode_ != console_.settings.output_mode) {
            console_.output.set_mode(output_mode_);
            console_.output.select_unit();
        }
    }

private:
    void draw(Area area) {
        Screen& screen = console_.screen;
        for (const Heading& heading : headings) {
            screen.hline_ends({area.row + heading.row, area.column}, area.width, FrameStyle::Single);
            screen.write({area.row + heading.row, area.column + heading.column}, heading.title, Ink::Prompt);
        }
        for (const Reminder& reminder : reminders)
            screen.write_hotkey({area.row + reminder.row, area.column + 2}, reminder.text, reminder.key_length);
        screen.write({area.last_row(), area.column + 19}, " <cr>/<esc> ", Ink::Prompt);
        menu_.row = area.row + 1;
        menu_draw(screen, menu_);
    }

    // Writes the values behind the F4 and F5 items. These are the third and fourth items of a menu
    // that starts at window row 1, hence the rows 3 and 4. While output is off, the style reads
    // OFF too, but its setting keeps its value.
    void draw_values(Area area) {
        const int mode = static_cast<int>(output_mode_) - 1;
        const int style = static_cast<int>(console_.settings.report_style) - 1;
        win_list_item(console_.screen, {area.row + 3, area.column + 16}, 9, output_names[mode]);
        win_list_item(console_.screen, {area.row + 4, area.column + 22}, 8,
                      output_mode_ == OutputMode::Off ? "OFF" : style_names[style]);
    }

    /// False when the key closes the window.
    bool handle_key(Area area) {
        // Comes before each key, because the key before it may have changed a value.
        draw_values(area);
        const KeyCode pressed = console_.keys.read_code();
        if (pressed == key::esc || pressed == key::enter)
            return false;
        // Only keys without a character go to the menu. A typed letter therefore changes nothing
        // and leaves the window open.
        const bool extended = key::character_of(pressed) == 0;
        if (pressed == key::space || (extended && menu_select(console_, menu_, pressed) == MenuStep::Chosen))
            run(entries[menu_.selected].key);
        return true;
    }

    void run(HotKey entry) {
        // An entry is refused while its hot key is switched off, so the menu cannot open what the
        // key itself could not. The data specs also need a loaded file.
        if (!console_.keys.hot_keys.has(entry) || (entry == HotKey::DataSpecs && !data_.loaded()))
            return msg_error(console_, Message::OptionNotAvailable);
        switch (entry) {
        case HotKey::QuickEditor: file_view_prompt(console_, data_.loaded() ? data_.name : "*.nuv"); break;
        case HotKey::Output: output_mode_ = next_output_mode(output_mode_); break;
        case HotKey::ReportStyle: next_report_style(); break;
        case HotKey::JobHeader: edit_job_header(); break;
        case HotKey::DosCommand: shell_dos_prompt(console_); break;
        case HotKey::MoreHelp: help_show(console_, console_.help_topic); break;
        case HotKey::DataSpecs: data_specs_review(console_, data_); break;
        default: break;
        }
    }

    // Moves on to the next style, and from `Long` back to `Brief`. It tests the window's own
    // output mode, so once F4 has switched output on, the style can be changed without closing the
    // window first.
    void next_report_style() {
        ReportStyle& style = console_.settings.report_style;
        if (output_mode_ == OutputMode::Off)
            console_.beep();
        else
            style = style == ReportStyle::Long ? ReportStyle::Brief : ReportStyle{static_cast<int>(style) + 1};
    }

    void edit_job_header() {
        std::string& header = console_.settings.job_header;
        // An entry that gives nothing back leaves the header as it was.
        header = file_header_entry(console_, console_.screen.rows() - 4, header, "").value_or(header);
    }

    Console& console_;
    DataSet& data_;
    MenuRecord menu_;
    OutputMode output_mode_ = OutputMode::Off;
};

} // namespace

void install_data_hooks(Console& console, DataSet& data) {
    ConsoleHooks& hooks = console.hooks;
    hooks.options_window = OptionsWindow(console, data);
    hooks.macro_list = [&console] { mac_list_window(console); };
    hooks.file_browser = [&console](const std::string& text) { return file_browser(console, text); };
    // `data` is captured by reference, so a file loaded later is seen as well. Without a loaded
    // file `data.file` is not touched and the list is empty.
    hooks.variable_names = [&data] { return data.loaded() ? data.file->variable_names() : std::vector<std::string>(); };
    hooks.data_file_name = [&data] { return data.name; };
    hooks.data_file_header = [&data] { return data.loaded() ? data.file->header() : std::string(); };
}

bool output_required(Console& console) {
    if (console.settings.output_mode == OutputMode::Off) {
        console.beep();
        msg_error(console, Message::SetPrinter);
        console.hooks.options_window();
    }
    // Read anew, because the user may close the window with output still off.
    return console.settings.output_mode != OutputMode::Off;
}

} // namespace nuv::grafmenu
