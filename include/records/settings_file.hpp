#pragma once

#include "records/fields.hpp"

/// The lines of "conf_nuv", which carries the user's working context from one run to the next and from one module of
/// the package to another. Each has 79 characters and CR LF; numbers stand right-aligned in their columns.
namespace nuv {

/// The columns of a text or a number, blank until they are filled.
template <std::size_t Width>
struct Columns : PaddedText<Width> {
    constexpr Columns() : PaddedText<Width>("") {}
    using PaddedText<Width>::operator=;
};

struct LineEnd {
    std::array<char, 2> characters{'\r', '\n'};
};

/// The six lines that every settings file has.
struct SettingsLines {
    Columns<79> job_header;
    LineEnd end1;

    Columns<40> kept_file; ///< This and the module list belong to the other modules.
    Columns<1> kept_file_flag;
    Columns<38> unused2;
    LineEnd end2;

    Columns<40> datafile_name;
    Columns<30> data_directory;
    Columns<9> unused3;
    LineEnd end3;

    Columns<40> condition_name;
    Columns<17> unused4;
    Columns<2> module_count;
    std::array<Columns<2>, 10> modules;
    LineEnd end4;

    Columns<5> swap_mode, output_mode, datafile_state, selection_state, weight_variable, report_style, key_option;
    Columns<5> run_flags, print_flags, fatal_flag, pointer_code;
    Columns<5> screen_rows; ///< The rows of the two screen layouts, one byte each, the front end's in the low one.
    Columns<5> fatal_code;
    Columns<5> resume_flags; ///< 1 while keys come from a file, 2 while they are recorded.
    Columns<9> unused5;
    LineEnd end5;

    Columns<10> swap_directory;
    std::array<Columns<4>, 7> colours;
    Columns<5> line_width, current_line, page_number, page_end, printer_kind, lines_per_page;
    Columns<2> printer_port, spawn_mode, spawn_option;
    Columns<5> unused6;
    LineEnd end6;
};
static_assert(sizeof(SettingsLines) == 6 * 81 && offsetof(SettingsLines, module_count) == 3 * 81 + 57 &&
              offsetof(SettingsLines, resume_flags) == 4 * 81 + 65 &&
              offsetof(SettingsLines, printer_port) == 5 * 81 + 68);

/// A file to go on with. One such line follows while output is on, and one while `resume_flags` is not 0.
struct OpenFileLine {
    Columns<40> name;
    Columns<10> position;
    Columns<29> unused;
    LineEnd end;
};
static_assert(sizeof(OpenFileLine) == 81);

} // namespace nuv
