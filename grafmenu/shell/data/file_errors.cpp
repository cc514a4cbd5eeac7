/*
 * Turns the reason for a failed opening into a message on the screen, then beeps and waits for a
 * key. Empty and unreadable files get the shared messages, which are not given the file's name;
 * the other reasons get a line with the name and below it a line of explanation.
 */
#include "grafmenu/shell/data/file_errors.hpp"

#include "grafmenu/shell/dialogs/messages.hpp"

namespace nuv::grafmenu {
namespace {

using Reason = DataFileError::Reason;

constexpr int prompt_column = 67;

/// Empty for a number that is none of the kinds.
std::string kind_name(DataFileKind kind) {
    switch (kind) {
    case DataFileKind::Raw: return "RAW data";
    case DataFileKind::Matrix: return "M A T R I X ";
    case DataFileKind::Select: return "SELECT cond.";
    case DataFileKind::Recode: return "TRANS/RECOD.";
    }
    return {};
}

std::string explanation(DataFileKind expected, const DataFileError& error) {
    if (error.reason == Reason::NotFound)
        return "was not found on specified disk.";
    if (error.reason == Reason::TooManyVariables)
        return "has too many variables - " + std::to_string(error.variable_count);
    // Stays empty for the remaining reasons and for an unknown kind, and then the text says that
    // the file is not a standard one. A matrix file opened as raw data gives "is not a RAW data
    // file; it is a   M A T R I X   file."
    const std::string found = error.reason == Reason::OtherKind ? kind_name(error.found_kind) : "";
    return "is not a " + kind_name(expected) + " file; " +
           (found.empty() ? "it is not a standard NUV" : "it is a   " + found) + "  file.";
}

} // namespace

void datafile_show_error(Console& console, Place at, std::string_view name, DataFileKind expected,
                         const DataFileError& error) {
    constexpr int row_above_the_prompt = 24, prompt_row = 25;
    Screen& screen = console.screen;
    const Window message(screen, screen.from_row(at.row));
    if (error.reason == Reason::Empty) {
        msg_error(console, Message::EmptyFile);
    } else if (error.reason == Reason::Unreadable) {
        msg_read_error(console);
    } else {
        screen.write(screen.write(at, "File "), std::string(name) + "  ", Ink::Prompt);
        screen.write({at.row + 1, at.column}, explanation(expected, error));
    }
    console.beep();
    press_any_key_here(console, {at.row == row_above_the_prompt ? prompt_row : screen.rows(), prompt_column});
}

} // namespace nuv::grafmenu
