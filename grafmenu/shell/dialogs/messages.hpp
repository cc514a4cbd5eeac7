#pragma once

#include "grafmenu/shell/console.hpp"

namespace nuv::grafmenu {

/// The standard messages.
enum class Message {
    InvalidFileName = 1,
    FileNotFound = 2,
    NotADataFile = 3,
    EmptyFile = 4,
    ReadError = 5,
    WriteError = 6,
    SelectDataFileFirst = 7,
    OutOfWorkSpace = 8,
    OptionNotAvailable = 9,
    NotExecuted = 10,
    InternalError = 11,
    SetPrinter = 12,
    CannotOpenWorkFile = 13,
    NoFileToSave = 14,
    DoNotOverwrite = 15,
    EndOfOutput = 16,
    CannotOpenPrintFile = 17,
    HelpNotFound = 18,
    NoSpaceForWindow = 19,
    NoProgramSelected = 20,
    FileOperationError = 21,
    DiskFull = 22,
    NoSpaceForFile = 23,
    NoCases = 24,
    PointLengthNotCommon = 25,
    TooManyUserGraphs = 26,
    TooManyVariablesForFunction = 27,
    RedirectionImpossible = 28,
    TooManyCategories = 29,
};

/// The standard questions.
enum class Question {
    BreakAction,
    DiskOutputFull,
    ExitProgram,
    SaveConditions,
    PrinterNotAvailable,
};

/// Who may answer: anything that `KeyReader::read` delivers, or only the person at the keyboard.
enum class AnswerFrom { Reader, Keyboard };

/// Shows a standard message on the last row until a key is pressed.
void msg_error(Console& console, Message message, AnswerFrom from = AnswerFrom::Reader);
/// Shows any text in the manner of the standard messages.
void msg_box(Console& console, std::string_view text);
/// Sounds an error and shows `Message::ReadError` or `Message::WriteError`.
void msg_read_error(Console& console);
void msg_write_error(Console& console);

/// Shows a text on the last row with " Press any key..." until a key is pressed.
void dlg_message_wait(Console& console, std::string_view text, AnswerFrom from = AnswerFrom::Reader);
/// Warns that a file can no longer be accessed.
void file_gone_warning(Console& console, std::string_view name);

/// Writes "press any key to continue" at a place, waits for one and blanks the prompt.
void press_any_key_here(Console& console, Place at, Ink ink = Ink::Normal);

/// Asks a standard question on the last row. Y and Enter are yes, N and Esc are no.
bool msg_question(Console& console, Question question);
/// The same for any text, which brings its own "(Y/N)".
bool dlg_ask_yes_no(Console& console, std::string_view text, AnswerFrom from = AnswerFrom::Reader);
/// Waits for the answer to a question that is on the screen.
bool yes_no_read(Console& console, AnswerFrom from = AnswerFrom::Reader);

} // namespace nuv::grafmenu
