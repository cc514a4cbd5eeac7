#pragma once

#include "grafmenu/shell/console.hpp"

namespace nuv::grafmenu {

/// The standard messages, by their numbers.
enum class Message {
    InvalidFileName = 1,
    FileNotFound,
    NotADataFile,
    EmptyFile,
    ReadError,
    WriteError,
    SelectDataFileFirst,
    OutOfWorkSpace,
    OptionNotAvailable,
    NotExecuted,
    InternalError,
    SetPrinter,
    WorkFileNotOpened,
    NoFileToSave,
    DoNotOverwrite,
    EndOfOutput,
    PrintFileNotOpened,
    HelpInfoNotFound,
    NoRoomForWindow,
    NoProgramSelected,
    FileOperationError,
    DiskFull,
    NoRoomForNextFile,
    NoCases,
    PointLengthNotCommon,
    TooManyUserGraphs,
    TooManyVariablesForFunction,
    RedirectionImpossible,
    TooManyCategories,
};

/// The standard questions, by their numbers. Each is asked with "? (Y/N)" after it.
enum class Question {
    Ok = 1,
    InputLost,
    UpdatesLost,
    CopyInstead,
    BreakAction,
    DiskOutputFull,
    ExitProgram,
    OutputLost,
    SaveConditions,
    PrinterNotAvailable,
    Blank,
};

/// Who may answer: anything that `KeyReader::read_code` delivers, or only the person at the keyboard.
enum class AnswerFrom { Reader, Keyboard };

/// The text of a standard message or question, blanks included.
std::string_view message_text(Message message);
std::string_view question_text(Question question);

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

/// Shows "press any key to continue" at a place until one is pressed.
void press_any_key_here(Console& console, Place at, Ink ink = Ink::Normal);

/// Asks a standard question on the last row. Y and Enter are yes, N and Esc are no.
bool msg_question(Console& console, Question question);
/// The same for any text, which brings its own "(Y/N)".
bool dlg_ask_yes_no(Console& console, std::string_view text, AnswerFrom from = AnswerFrom::Reader);
/// Waits for the answer to a question that is on the screen.
bool yes_no_read(Console& console, AnswerFrom from = AnswerFrom::Reader);

} // namespace nuv::grafmenu
