/*
 * Sends report lines to a printer port or a disk file and keeps count of lines and pages in the
 * console's settings. `select_unit` must open the unit that the mode names before disk output
 * starts. After that `line_flush` and `advance_lines` hand bytes to `send_line`, which watches for
 * a stop by the user and picks the printer or disk routine. `advance_lines` turns to `page_break`
 * when the page is full. A failure leads to another try, a new disk file or mode Off, while
 * `position` and `resume` let a later Output go on in the same file.
 */
#include "grafmenu/shell/output/output.hpp"

#include "common/text/strings.hpp"
#include "grafmenu/shell/dialogs/fatal.hpp"
#include "grafmenu/shell/dialogs/file_dialogs.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"
#include "grafmenu/shell/output/page_text.hpp"

#include <algorithm>
#include <utility>

namespace nuv::grafmenu {
namespace {

/// The line count of a page that has only its header.
constexpr int header_lines = 4;
constexpr int last_page_number = 999;
constexpr int no_output_file_error = 1;

bool printer_ok(std::uint8_t status) {
    constexpr std::uint8_t time_out = 0x01, io_error = 0x08, selected = 0x10, out_of_paper = 0x20, acknowledge = 0x40,
                           not_busy = 0x80;
    // One good bit is enough, but no bad bit may be set: 0x90 passes, 0x30 fails because of
    // out_of_paper, and 0x00 fails because no good bit is there.
    return (status & (selected | acknowledge | not_busy)) != 0 && (status & (time_out | io_error | out_of_paper)) == 0;
}

machine::Result<machine::File> open_printer_port(int port) {
    constexpr int ports = 3;
    // Ports count from 0: 1 opens "lpt2" and 2 opens "lpt3", while 0 and numbers out of range fall
    // back to "prn".
    return machine::File::create(port > 0 && port < ports ? formatted("lpt%d", port + 1) : "prn");
}

} // namespace

OutputMode next_output_mode(OutputMode mode) {
    switch (mode) {
    case OutputMode::Off: return OutputMode::Disk;
    case OutputMode::Disk: return OutputMode::Printer;
    default: return OutputMode::Off;
    }
}

void Output::set_mode(OutputMode mode) {
    // Setting the mode that is already in force keeps the unit open; a change closes it.
    if (std::exchange(console_.settings.output_mode, mode) != mode)
        close();
}

void Output::close() {
    if (file_.is_open() && failed(file_.close()))
        msg_write_error(console_);
}

bool Output::is_on() const {
    // The mode alone is not enough: between `set_mode` and `select_unit` it is on with no unit
    // open.
    return console_.settings.output_mode != OutputMode::Off && file_.is_open();
}

void Output::select_unit() {
    // A unit that is open is kept, and so is its line count.
    if (console_.settings.output_mode == OutputMode::Off || file_.is_open())
        return;
    // Keeps the options window's hot key off during the dialogues below, so the mode tested here
    // still holds when they return.
    const HotKeyOff mode_stays(console_.keys, HotKey::OptionsWindow);
    if (console_.settings.output_mode == OutputMode::Printer)
        open_printer();
    else
        open_disk_file();
    if (file_.is_open()) {
        console_.settings.paging.current_line = 1;
        hold_ = OutputHold::Released;
    } else {
        // No unit was opened, so the mode goes back to Off instead of naming a unit that is not
        // there.
        set_mode(OutputMode::Off);
    }
}

void Output::open_printer() {
    do {
        if (auto port = open_printer_port(console_.settings.printer_port)) {
            file_ = *std::move(port);
            return;
        }
    } while (dlg_ask_yes_no(console_, " Is printer ok?"));
}

void Output::open_disk_file() {
    FrontState& settings = console_.settings;
    if (str_is_blank(settings.job_header))
        settings.job_header = str_trim_right(console_.hooks.data_file_header());
    // Left with a created file or when the dialogue is cancelled; a name that cannot be created
    // asks again.
    while (const auto target = save_file_dialog(console_, " Enter name of output for PRINTER ", 'd')) {
        if (auto file = machine::File::create(target->name)) {
            file_ = *std::move(file);
            settings.output_file_name = target->name;
            settings.job_header = target->header;
            return;
        }
        console_.beep();
        msg_error(console_, Message::InvalidFileName);
    }
}

bool Output::resume(std::int64_t position) {
    const FrontState& settings = console_.settings;
    if (settings.output_mode == OutputMode::Printer) {
        // A port that does not open is no failure here, because `printer_ready` tries again before
        // anything is printed.
        if (auto port = open_printer_port(settings.printer_port))
            file_ = *std::move(port);
    } else if (settings.output_mode == OutputMode::Disk) {
        auto file = machine::File::open(settings.output_file_name, machine::Access::ReadWrite);
        if (!file || position < 0) {
            set_mode(OutputMode::Off);
            return false;
        }
        file_ = *std::move(file);
        // The file may have become shorter: position 5000 in a file of 3000 bytes goes on at 3000.
        file_.seek(std::min(static_cast<std::uint64_t>(position), file_.size()));
    }
    return true;
}

std::int64_t Output::position() const {
    if (file_.is_open() && !file_.is_port())
        return static_cast<std::int64_t>(file_.position());
    // With no disk file open, the end of the last named file is the place to go on from; 0 if
    // there is none.
    const auto former = machine::File::open(console_.settings.output_file_name);
    return former && !former->is_port() ? static_cast<std::int64_t>(former->size()) : 0;
}

void Output::line_flush(std::string_view text) {
    // The text goes out without its line end, which `advance_lines` adds or replaces by a page
    // break.
    if (hold_ == OutputHold::Released && send_line(printed_line(text, console_.settings.paging)))
        advance_lines(1);
}

void Output::advance_lines(int count) {
    if (hold_ == OutputHold::Held)
        return;
    OutputPaging& paging = console_.settings.paging;
    paging.current_line += count;
    if (paging.current_line >= paging.lines_per_page && paging.current_line != header_lines)
        return page_break();
    while (count-- > 0 && send_line(line_end)) {
    }
}

void Output::page_break() {
    OutputPaging& paging = console_.settings.paging;
    // The first break of this object, while the page number is still 1, sends a line end, as there
    // is no earlier page to eject.
    const bool first = !std::exchange(page_ended_, true) && paging.page_number == 1;
    const std::string_view page_end = first || paging.page_end == PageEnd::LineFeed ? line_end : "\r\f";
    // The header is built before the number advances, and if it cannot be sent, the page number
    // and line count stay as they were.
    if (!send_line(std::string(page_end) + page_header(console_.settings)))
        return;
    // Runs from 1 to 999 and starts again: 41 becomes 42, 999 becomes 1.
    paging.page_number = paging.page_number % last_page_number + 1;
    paging.current_line = header_lines;
}

/// False when output is off, was switched off on the way, or is held.
bool Output::send_line(std::string_view bytes) {
    // The mode is read anew in each round, because a failure may have moved output from the
    // printer to a disk file or turned it off. The same bytes then go to the new unit.
    while (console_.settings.output_mode != OutputMode::Off) {
        if (console_.keys.poll_stop()) {
            stop();
            return false;
        }
        if (console_.settings.output_mode == OutputMode::Disk && !file_.is_open())
            shell_fatal_box(console_, no_output_file_error);
        const bool sent =
            console_.settings.output_mode == OutputMode::Printer ? send_to_printer(bytes) : unit_write_output(bytes);
        if (sent)
            return true;
    }
    return false;
}

/// After a failure the user may have chosen another file, which the caller tries next.
bool Output::unit_write_output(std::string_view bytes) {
    if (!failed(file_.write(bytes)))
        return true;
    msg_write_error(console_);
    output_failure_recover();
    // False even when a new file is ready, since these bytes have not been written to it yet.
    return false;
}

/// A character at a time, each followed by the printer's status. A character that the printer rejects starts the
/// whole line again, once the printer is ready.
bool Output::send_to_printer(std::string_view bytes) {
    for (;;) {
        if (!printer_ready()) {
            if (!dlg_ask_yes_no(console_, " Printer not ready. Try again? (Y/N)")) {
                set_mode(OutputMode::Off);
                return false;
            }
            continue;
        }
        // Stops at the first rejected character. The next round starts from the beginning of
        // `bytes`, so characters that were already printed appear again.
        const auto rejected =
            std::ranges::find_if_not(bytes, [&](char character) { return print_character(character); });
        if (rejected == bytes.end())
            return true;
        // A closed port means that the write itself failed. With the port still open just the
        // status was bad, and the loop goes back to waiting for the printer.
        if (!file_.is_open()) {
            output_failure_recover();
            return false;
        }
    }
}

/// False when the printer's status after the character is bad. A port that cannot take it at all is closed.
bool Output::print_character(char character) {
    if (failed(file_.write(std::string_view(&character, 1)))) {
        file_ = {};
        return false;
    }
    return printer_ok(machine::printer_status(console_.settings.printer_port));
}

bool Output::printer_ready() {
    if (!printer_ok(machine::printer_status(console_.settings.printer_port)))
        return false;
    // Opens the port on demand, so a closed one is picked up again as soon as the status is good.
    if (!file_.is_open())
        if (auto port = open_printer_port(console_.settings.printer_port))
            file_ = *std::move(port);
    return file_.is_open();
}

/// The report that is going out ends here, but output stays on for the next one.
void Output::stop() {
    // From here on lines are dropped; `select_unit` lifts the hold when it opens a unit.
    hold_ = OutputHold::Held;
    // Written straight to the unit, because `send_line` would poll for the stop key again.
    if (failed(file_.write(line_end)) || failed(file_.write("Terminated by user")))
        set_mode(OutputMode::Off);
}

/// After a failed write: goes on in a new disk file, ends the program, or leaves output off.
void Output::output_failure_recover() {
    // Noted first, because the mode is Off by the time the question is chosen.
    const bool disk = console_.settings.output_mode == OutputMode::Disk;
    // Dropped before the mode changes, so that `set_mode` finds nothing to close and reports no
    // second error.
    file_ = {};
    set_mode(OutputMode::Off);
    if (msg_question(console_, disk ? Question::DiskOutputFull : Question::PrinterNotAvailable)) {
        set_mode(OutputMode::Disk);
        // If the user cancels the file dialogue, this sets the mode back to Off, which ends the
        // loop in `send_line`.
        select_unit();
    } else if (msg_question(console_, Question::ExitProgram)) {
        shell_fatal_exit(console_);
    }
}

} // namespace nuv::grafmenu
