/*
 * Carries the state of this program in and out of a memory block shared with others. The
 * constructor finds the parts of the block and takes over or resets what it holds; methods then
 * change either the block itself or members kept here. conclude turns the user's choice into a
 * request in the record and an exit code. The destructor writes the kept members to the record, so
 * it has to run after conclude and device_setup.
 */
#include "grafmenu/shell/program/hand_over.hpp"

#include "common/devices/cgi_config.hpp"
#include "grafmenu/shell/devices/font_scan.hpp"
#include "grafmenu/shell/tools/modules.hpp"
#include "platform/machine/screen.hpp"

namespace nuv::grafmenu {

HandOver::HandOver(FarPtr<SharedBlock> block)
    : block_(deref(block)), areas_(areas_of(block)), shared_(lay_out_shared_arena(areas_.arena)),
      record_(deref(shared_.record)),
      kept_value_(fresh_start() ? SharedRecord::default_kept_value : record_.kept_value.get()) {
    // On a fresh start the record head and the setup area are emptied and the kept value is the
    // default. Otherwise all three carry on from what the block holds.
    if (fresh_start()) {
        clear_record_head();
        block_.setup_area = {};
    }
}

HandOver::~HandOver() {
    exit_handler();
}

void HandOver::exit_handler() {
    // The record refers to the colours and the file name by pointer, so they are first put into
    // the shared arena, where they outlast this object.
    deref(shared_.screen_colours) = colours_;
    deref(shared_.graph_file_name) = "";
    record_.screen_colours = shared_.screen_colours;
    record_.graph_file_name = shared_.graph_file_name;
    record_.device_records = areas_.devices;
    record_.device_setup = areas_.setup;
    record_.colour_patterns = areas_.colour_patterns;
    record_.page_options = areas_.page_options;
    record_.arena_state = shared_.arena.state();
    record_.print_request = to_printer_ ? OutputDevice::Printer : OutputDevice::Screen;
    record_.colour_display = !machine::is_monochrome();
    record_.batch_broken = false;
    record_.batch_mode = batch_mode_;
    record_.kept_value = kept_value_;
}

void HandOver::clear_record_head() {
    std::ranges::fill(stored_bytes(record_).first(record_head_size), 0);
}

// Puts back the saved contents of the arena together with the state in the record. That state is
// still the earlier one only until exit_handler writes a new one, so this must come before it.
void HandOver::bring_earlier_graph_back() {
    block_.arena = earlier_arena_;
    shared_.arena = Arena(record_.arena_state);
}

SettingsArea& HandOver::settings_area() {
    // The area is raw bytes seen as a SettingsArea, so the sizes must agree. Changes through the
    // reference reach the block at once, not in exit_handler.
    static_assert(Stored<SettingsArea> && sizeof(SettingsArea) == sizeof block_.settings_area);
    return *reinterpret_cast<SettingsArea*>(block_.settings_area.data());
}

bool HandOver::font_scan() {
    return setup_font_scan(block_.setup_area);
}

std::vector<FontChoice> HandOver::fonts() const {
    const DeviceSetupState& setup = block_.setup_area;
    std::vector<FontChoice> fonts;
    // The limits keep the index inside the arrays, and a count of 0 still gives one font.
    for (int i = 0; i < std::clamp<int>(setup.font_count, 1, DeviceSetupState::max_fonts); ++i)
        fonts.push_back({setup.font_names[i].str(), setup.font_indexes[i]});
    return fonts;
}

void HandOver::set_cgi_path(std::string_view directory) {
    block_.setup_area.cfg_dir = directory;
}

DeviceSetupResult HandOver::device_setup(const OutputRequest& output) {
    // Both flags are set before the name is checked, so exit_handler records them even when
    // redirection is refused. The printer is requested for DISK too: any mode but OFF counts when
    // the graph is to be printed.
    batch_mode_ = output.print_and_return;
    to_printer_ = output.print_and_return && output.mode != OutputMode::Off;
    if (output.mode == OutputMode::Disk && output.file_name.size() > decltype(DeviceChoice::output_name)::capacity)
        return DeviceSetupResult::RedirectionImpossible;

    const OutputAsked asked = output.mode == OutputMode::Disk      ? OutputAsked::DiskFile
                              : output.mode == OutputMode::Printer ? OutputAsked::Printer
                                                                   : OutputAsked::None;
    return devices_.sync_devices(block_, asked, output.file_name);
}

void HandOver::restore_cgi_cfg() {
    cgicfg_restore_kit_file(block_.setup_area);
}

void HandOver::set_screen_colours(const ColourTable& colours) {
    // The colours wait in colours_ until exit_handler copies them to the arena.
    std::ranges::copy(colours, stored_bytes(colours_).begin());
}

ExitCode HandOver::conclude(MenuResult result) {
    block_.setup_area.devices_checked = false;
    const GraphFamily family = family_of(record_.graph_kind);
    const auto ask = [&](RequestCode request, ExitCode code) {
        record_.request = request;
        return code;
    };
    // Neither choice goes on with the graph in the record. The head is cleared before ask writes
    // the request, so the clearing cannot wipe it out.
    if (result == MenuResult::LoadGraphFile || result == MenuResult::BatchPrinting)
        clear_record_head();
    if (result == MenuResult::SaveStyle)
        bring_earlier_graph_back();

    // clang-format off
    switch (result) {
    case MenuResult::ShowGraph:        return ask(RequestCode::ShowGraph,       prepare_exit_code(family));
    case MenuResult::PrintAndReturn:   return ask(RequestCode::PrintAndReturn,  prepare_exit_code(family));
    case MenuResult::GeneralLayout:    return ask(RequestCode::GeneralLayout,   edit_exit_code(family));
    case MenuResult::SaveStyle:        return ask(RequestCode::SaveStyle,       edit_exit_code(family));
    case MenuResult::LoadGraphFile:    return ask(RequestCode::SelectGraphFile, ExitCode::ShowGraph);
    case MenuResult::BatchPrinting:    return ask(RequestCode::BatchPrintFiles, ExitCode::ShowGraph);
    // This choice and Leave write no request; the exit code alone tells them apart.
    case MenuResult::AnalysisDiagrams: return module_exit_code(analysis_diagrams_module.number);
    case MenuResult::Leave:            break;
    }
    // clang-format on
    return ExitCode::ModuleBase;
}

} // namespace nuv::grafmenu
