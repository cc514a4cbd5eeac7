/*
 * Wraps the drawing of one graph in what its output device needs. For the screen it draws and
 * waits for a key. For a hard-copy device it puts up a text screen with heading, clock and
 * destination, turns the paper where needed, draws, and then restores the text screen and logs
 * output that went to a file.
 */
#include "grafwin/window/printing/batch_print.hpp"

#include "common/devices/device_set.hpp"
#include "common/devices/outputs.hpp"
#include "common/text/strings.hpp"
#include "platform/machine/sound.hpp"

namespace nuv::grafwin {
namespace {

constexpr Attribute colour_heading = 0x30, monochrome_heading = 0x70, information = 0x03, notice = 0x0A;
constexpr ClockPlace clock_place = {.column = 70, .row = 0, .attribute = 0x70};

// The start column is the screen width less the text length: on 80 columns, the 8 letters of
// PRINTING start at 72.
void write_at_right(std::string_view text, int row, Attribute attribute) {
    scr_write_text_attr(text, attribute, machine::text_columns - static_cast<int>(text.size()), row);
}

void show_heading(const SharedRecord& record, PrintRun run) {
    const Attribute heading = record.colour_display ? colour_heading : monochrome_heading;
    machine::clear_screen();
    scr_park_cursor();
    // The padding colours the whole row, so this must come before PRINTING, which is written over
    // its right end.
    scr_write_text_attr(str_pad_blank("NUV:GRAPHICS", machine::text_columns), heading, 0, 0);
    write_at_right("PRINTING", 0, heading);
    if (run == PrintRun::Batch)
        scr_write_text_attr("Press <esc> to break batch processing", notice, 0, 1);
}

void show_destination(const DeviceRecord& device, DriverClass driver_class) {
    write_at_right("Driver: " + device.choice.driver_name.str(), 1, information);
    if (device.choice.output_mode != OutputKind::StandardPort)
        write_at_right("Output to file: " + str_upper(cgicfg_current_output(device, driver_class)), 2, information);
}

/// The kit takes the orientation from its configuration file.
void turn_paper(const SharedRecord& record) {
    DeviceSet& devices = deref(record.device_records);
    const Orientation wanted = deref(record.page_options).orientation;
    if (wanted == devices.orientation)
        return;
    // A fixed orientation skips the write to the configuration file. Either failure only puts up a
    // warning, and printing goes on.
    if (devices.orientation_fixed || !cgicfg_write_orientation(devices, deref(record.device_setup), wanted)) {
        const std::string name = wanted == Orientation::Portrait ? "PORTRAIT" : "LANDSCAPE";
        write_at_right("WARNING : Orientation cannot be " + name, 3, notice);
    }
}

/// A batch whose output is off is shown on the screen, graph by graph.
void show_until_key(GraphWindowState& window, const std::function<void()>& draw) {
    draw();
    // Esc breaks a batch, but has no such effect on a single graph, where batch_mode is false.
    if (window.forms.keys().read() == key::esc)
        window.record.batch_broken = window.record.batch_mode;
    window.leave_graphics_mode();
}

} // namespace

void batch_print(GraphWindowState& window, const std::function<void()>& draw, PrintRun run) {
    if (!window.printing())
        return show_until_key(window, draw);

    const SharedRecord& record = window.record;
    // The screen has no driver class, so it must be dealt with above. Plotter is 2, less 1 for
    // Printer, which gives class 1.
    const DriverClass driver_class = driver_class_of(record.print_request);
    DeviceSet& devices = deref(record.device_records);
    window.clock.emplace();
    show_heading(record, run);
    window.clock->show({.shown = false}, clock_place);
    window.timers_start(deref(record.screen_colours).border);
    show_destination(devices.devices[driver_class], driver_class);
    if (driver_class != DriverClass::Metafile)
        turn_paper(record);

    draw();
    // The drawing enters graphics mode itself, so that has to be left before the text screen can
    // be cleared.
    window.leave_graphics_mode();
    window.timers_stop();
    window.clock.reset();
    machine::clear_screen();

    const bool to_file = devices.devices[driver_class].choice.output_mode == OutputKind::File;
    // The output already exists by now, so a failed log entry costs no more than a beep.
    if (to_file && !cgicfg_log_job(devices, deref(record.device_setup), driver_class))
        machine::beep();
}

} // namespace nuv::grafwin
