#include "grafmenu/shell/selection/selection_menu.hpp"

#include "grafmenu/shell/dialogs/menu.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"
#include "grafmenu/shell/selection/compiler.hpp"
#include "grafmenu/shell/selection/condition_files.hpp"
#include "grafmenu/shell/selection/editor.hpp"

namespace nuv::grafmenu {
namespace {

/// In the order of the menu.
enum class Source { Editor, File };

std::optional<Source> choose_source(Console& console, int row) {
    const Area area{row, 50, 30, 4};
    const Window window = Window::open_plain(console.screen, area, FrameStyle::Double);
    console.screen.write({row, area.column + 2}, " CASE SELECTION: ", Ink::Prompt);
    MenuRecord menu{.row = row + 1, .columns = {{area.column + 3, {"e - enter Edit", "l - Load from a file"}}}};
    menu_draw(console.screen, menu);
    for (;;) {
        const KeyCode pressed = console.keys.read_code();
        if (pressed == key::esc)
            return std::nullopt;
        if (pressed == key::enter || pressed == key::space || menu_select(console, menu, pressed) == MenuStep::Chosen)
            return static_cast<Source>(menu.selected);
    }
}

} // namespace

bool selcond_menu(Console& console, DataSet& data, int row) {
    CaseSelection& selection = data.selection;
    if (selection.unsaved())
        selcond_offer_save(console, data);
    if (selection.on || !data.loaded()) {
        selection.switch_off();
        return false;
    }

    // A review of values from within the editor is to see every case.
    selection.active = false;
    const auto source = choose_source(console, row);
    if (source == Source::File)
        selection.condition_name = no_condition_name;
    if (source)
        selection.active = source == Source::Editor ? selcond_edit(console, data) : condfile_load(console, data);
    selection.on = selection.active;
    return selection.on && source == Source::Editor;
}

void selcond_offer_save(Console& console, DataSet& data) {
    if (data.selection.active && data.loaded() && msg_question(console, Question::SaveConditions))
        condfile_save(console, data);
}

bool selcond_recompile(DataSet& data) {
    CaseSelection& selection = data.selection;
    SelectionProgram& program = selection.program;
    program.recompile = false;
    try {
        program.condition = data.loaded() ? selcond_compile(program.text, *data.file) : CompiledCondition{};
    } catch (const ConditionError&) {
        program.condition = {};
    }
    selection.on = selection.active = program.compiled_here = !program.condition.codes.empty();
    return selection.active;
}

} // namespace nuv::grafmenu
