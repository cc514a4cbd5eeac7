#pragma once

#include "grafmenu/shell/front_state.hpp"
#include "platform/machine/files.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace nuv::grafmenu {

class Console;

/// Whether the user has stopped a report: no further line goes out until the next key read or output selection.
enum class OutputHold : bool { Released, Held };

/// The reports that go to a disk file or the printer, as `FrontState::output_mode` says, counted into pages.
class Output {
public:
    explicit Output(Console& console) : console_(console) {}

    /// Changes the mode and closes the target of the old one. `select_unit` opens the new target.
    void set_mode(OutputMode mode);

    /// Opens the target of the current mode unless it is open, asking for the name of a disk file. When the user
    /// gives up, the mode is OFF afterwards.
    void select_unit();

    /// Whether lines go anywhere.
    bool is_on() const;

    /// Sends one line, with a page break after it when the page is full.
    void line_flush(std::string_view text);

    /// Leaves lines empty, or starts a new page when they do not fit.
    void advance_lines(int count);

    /// Goes on, at a position, with the output that the settings name. A disk file that cannot be opened switches
    /// output off and gives false.
    bool resume(std::int64_t position);

    /// Where the next run is to go on in the disk file. For one that was closed it is the end, so nothing is lost.
    std::int64_t position() const;

    /// Closes the target at the end of the run, where no failure can be reported any more.
    void close_unit() { file_ = machine::File(); }

    /// Lets lines go out again after the user has stopped a report. Every key read does it.
    void release_hold() { hold_ = OutputHold::Released; }

private:
    void open_printer();
    void open_disk_file();
    void close();
    void page_break();
    bool send_line(std::string_view bytes);
    bool unit_write_output(std::string_view bytes);
    bool send_to_printer(std::string_view bytes);
    bool print_character(char character);
    bool printer_ready();
    void stop();
    void output_failure_recover();

    Console& console_;
    machine::File file_;
    /// A page has been ended in this run.
    bool page_ended_ = false;
    OutputHold hold_ = OutputHold::Released;
};

/// The mode after this one: OFF, DISK, PRINTER and round again.
OutputMode next_output_mode(OutputMode mode);

} // namespace nuv::grafmenu
