/*
 * Carries one run of the front end from the settings file through the main menu and back to the
 * file. The file is read first, and unless this is a fresh start the settings area of the shared
 * block is then laid over what it gave. After the menu, its result decides whether the state goes
 * back into the block before the file is written. A fatal exit and a power-off pass through the
 * same shutdown.
 */
#include "grafmenu/shell/program/run_driver.hpp"

#include "common/devices/device_set.hpp"
#include "grafmenu/shell/dialogs/fatal.hpp"
#include "grafmenu/shell/menu/main_menu.hpp"
#include "grafmenu/shell/program/settings_area.hpp"
#include "grafmenu/shell/program/settings_file.hpp"
#include "grafmenu/shell/tools/options_window.hpp"
#include "platform/machine/files.hpp"

#include <tuple>

namespace nuv::grafmenu {
namespace {

/// Reports the outputs that the graph window has made since the last run.
void print_job_list(Console& console) {
    constexpr std::size_t entry_length = 70;
    constexpr std::size_t entry_distance = 73;
    // With output off the list is neither printed nor removed here.
    if (console.settings.output_mode == OutputMode::Off)
        return;
    console.output.select_unit();
    const auto list = machine::read_file(job_list_name);
    if (!list)
        return;
    // The three bytes between entries are skipped and a cut-off entry is left out: 143 bytes give
    // two lines, 142 only one.
    for (std::size_t at = 0; at + entry_length <= list->size(); at += entry_distance)
        console.output.line_flush("-" + list->substr(at, entry_length));
    std::ignore = machine::remove_file(job_list_name);
}

[[noreturn]] void leave_graphics(Console& console, HandOver& hand_over) {
    hand_over.restore_cgi_cfg();
    std::ignore = machine::remove_file(job_list_name);
    shell_fatal_exit(console);
}

MenuResult run_menu(FrontEnd front, HandOver& hand_over, const GraphPreparer& prepare_graph) {
    front.console.keys.hot_keys = main_menu_hot_keys;
    if (!hand_over.fresh_start()) {
        load_settings_area(front, hand_over.settings_area());
        print_job_list(front.console);
    }

    const MenuResult result = gmenu_main_loop(front, hand_over, prepare_graph);
    if (result == MenuResult::Leave)
        leave_graphics(front.console, hand_over);
    // This result leaves the settings area untouched, and the selection goes into the file as it
    // stands.
    if (result == MenuResult::AnalysisDiagrams)
        return result;

    store_settings_area(front, hand_over.settings_area());
    // The selection travels in the block now. Left on in the file, it would be loaded from a condition file instead.
    front.data.selection.on = false;
    return result;
}

} // namespace

MenuResult shell_run(Console& console, DataSet& data, HandOver& hand_over, const GraphPreparer& prepare_graph) {
    GraphMenuState state;
    SettingsFile settings(console, data);
    install_data_hooks(console, data);
    try {
        settings.startup();
        const MenuResult result = run_menu({console, data, state}, hand_over, prepare_graph);
        settings.shutdown();
        return result;
    } catch (const FatalExit& fatal) {
        settings.shutdown();
        fatal.finish(console.screen);
        return MenuResult::Leave;
    } catch (const machine::PowerOff&) {
        // The settings are written first, then the caller still gets the exception.
        settings.shutdown();
        throw;
    }
}

} // namespace nuv::grafmenu
