#include "grafmenu/shell/selection/editor.hpp"

#include "grafmenu/shell/dialogs/messages.hpp"
#include "grafmenu/shell/dialogs/text_entry.hpp"
#include "grafmenu/shell/panel/variable_list.hpp"
#include "grafmenu/shell/selection/compiler.hpp"

#include <algorithm>

namespace nuv::grafmenu {
namespace {

constexpr std::string_view hints[] = {
    "Type CASE SELECTION CONDITION.  <cr>-accept condition  <esc>-abandon",
    "Example 1: V1=0 OR V1=1     Example 2: (V1=0 OR V2='Yes') AND V12=V1",
    "Variables are denoted by their number, preceded with letter V (or v)",
    "V0 is case number, constants are denoted as usual with decimal point",
    "Relations are: =  #  <  >  <=  >=, instead of # you can use <> or ><",
    "Logical operators:  NOT  AND  OR     instead you can use  ~  &  !   ",
    "You can use brackets. To edit use cursor keys Left, Right, Home, End",
    "Del and Bksp delete one character, Ctrl/Bksp deletes entire line    ",
};

constexpr int frame_height = 4;
constexpr int line_width = 76;

class ConditionEditor {
public:
    ConditionEditor(Console& console, DataSet& data)
        : console_(console), screen_(console.screen), data_(data),
          program_(data.selection.program), frame_{screen_.rows() - frame_height, 1, screen_columns, frame_height},
          list_(varlist_rows_above(data, frame_.row)), field_{.at = {frame_.row + 1, 3},
                                                              .capacity = condition_text_length,
                                                              .width = line_width,
                                                              .text = program_.text} {}

    /// The accepted condition; nothing after Esc.
    std::optional<CompiledCondition> run() {
        const Window window(screen_, screen_.from_row(list_.top));
        const HotKeyOff f9_shows_hints(console_.keys, HotKey::OptionsWindow);
        varlist_draw(console_, data_, list_);
        draw_frame();
        show_hint();
        for (;;) {
            switch (text_edit(console_, field_)) {
            case key::esc: return std::nullopt;
            case key::enter:
                if (auto condition = compile(); condition && confirmed()) {
                    program_.text = field_.text;
                    return condition;
                }
                break;
            case key::f(1):
            case key::f(9):
                hint_ = (hint_ + 1) % std::size(hints);
                show_hint();
                break;
            case key::f(8):
                program_.include = !program_.include;
                draw_frame();
                break;
            case key::f(10): varlist_window(console_, data_, list_); break;
            }
        }
    }

private:
    void draw_frame() {
        const int row = frame_.row;
        screen_.frame(frame_, FrameStyle::Double);
        screen_.write({row, 3}, program_.include ? " INCLUDE if: " : " exclude IF: ", Ink::Prompt);
        screen_.write_hotkey({row, 21}, " F8 - (in/exclude) ", 3);
        screen_.write_hotkey({row, 42}, " F9 - help ", 3);
        screen_.write_hotkey({row, 55}, " F10 - review var.names ", 4);
    }

    void show_hint() {
        screen_.clear_last_row();
        screen_.write(screen_.write({screen_.rows(), 1}, hints[hint_]), "   [F1-more]");
    }

    /// An error is shown below the text, with the cursor on its cause.
    std::optional<CompiledCondition> compile() {
        try {
            return selcond_compile(field_.text, *data_.file);
        } catch (const ConditionError& error) {
            screen_.clear_last_row();
            screen_.write({screen_.rows(), 1}, ' ' + std::string(error.message()) + ' ', Ink::Prompt);
            screen_.write({screen_.rows(), 47}, "edit logical expression or ESCape");
            // On the last character read before the scan stopped.
            field_.cursor = std::max(error.position - 1, 0);
            return std::nullopt;
        }
    }

    bool confirmed() {
        screen_.clear_last_row();
        screen_.write(screen_.write({screen_.rows(), 5}, " OK? ", Ink::Prompt), " (y/n) ", Ink::Hotkey);
        const bool yes = yes_no_read(console_);
        field_.cursor = 0;
        show_hint();
        return yes;
    }

    Console& console_;
    Screen& screen_;
    DataSet& data_;
    SelectionProgram& program_;
    Area frame_;
    VariableListRows list_;
    TextField field_;
    std::size_t hint_ = 0;
};

} // namespace

bool selcond_edit(Console& console, DataSet& data) {
    const auto condition = ConditionEditor(console, data).run();
    SelectionProgram& program = data.selection.program;
    program.condition = condition.value_or(CompiledCondition{});
    program.compiled_here = condition.has_value();
    program.recompile = false;
    // Otherwise the next session would load that file's condition in place of this one.
    if (condition)
        data.selection.condition_name.clear();
    return condition.has_value();
}

} // namespace nuv::grafmenu
