#include "grafmenu/shell/dialogs/messages.hpp"

#include "common/text/strings.hpp"

#include <algorithm>

namespace nuv::grafmenu {
namespace {

enum class Sound { None, Attention };

struct MessageEntry {
    Message message;
    Sound sound;
    std::string_view text;
};

// clang-format off
constexpr MessageEntry message_table[] = {
    {Message::InvalidFileName,             Sound::Attention, " Invalid file name "},
    {Message::EmptyFile,                   Sound::Attention, " Empty file "},
    {Message::ReadError,                   Sound::Attention, " Internal read error "},
    {Message::WriteError,                  Sound::Attention, " Internal write error "},
    {Message::SelectDataFileFirst,         Sound::None,      " First select a data file  "},
    {Message::OptionNotAvailable,          Sound::None,      " This option not available now "},
    {Message::InternalError,               Sound::Attention, " Internal NUV error "},
    {Message::SetPrinter,                  Sound::Attention, " Set printer (or disk file) "},
    {Message::FileOperationError,          Sound::Attention, " File operation error"},
    {Message::NoCases,                     Sound::None,      " NO CASES in this subset "},
    {Message::TooManyUserGraphs,           Sound::Attention, " Too many user defined graphs "},
    {Message::TooManyVariablesForFunction, Sound::Attention, " Too many variables to display custom function "},
    {Message::RedirectionImpossible,       Sound::None,      " Redirection impossible "},
    {Message::TooManyCategories,           Sound::None,      " Too many categories"},
};
// clang-format on

constexpr std::string_view any_key_prompt = "press any key to continue";

std::string_view question_text(Question question) {
    switch (question) {
    case Question::BreakAction: return " Break current action";
    case Question::DiskOutputFull: return " Disk output file full, redirect output to a NEW file";
    case Question::ExitProgram: return " Do you want to exit this program";
    case Question::SaveConditions: return " Do you want to save the selection conditions";
    case Question::PrinterNotAvailable: return " Printer is not available, redirect output to a disk file";
    }
    return {};
}

/// The last row with a text on it.
Window message_line(Screen& screen, std::string_view text) {
    return Window::label(screen, {screen.rows(), 1}, str_pad_blank(text, screen_columns), Ink::HotkeyInverse);
}

KeyCode read_answer(Console& console, AnswerFrom from) {
    return from == AnswerFrom::Reader ? console.keys.read() : console.keys.read_keyboard();
}

void key_wait_any(Console& console, AnswerFrom from) {
    console.keys.flush();
    console.keys.check_pending_error();
    read_answer(console, from);
}

/// As much of the prompt as has room beside a message.
std::string_view prompt_beside(std::string_view text) {
    constexpr std::size_t gap = 2;
    for (const std::string_view prompt : {any_key_prompt, {"press any key"}, {"press"}})
        if (str_trim_right(text).size() + gap + prompt.size() <= screen_columns)
            return prompt;
    return {};
}

/// Writes at the right end of the message line.
void write_prompt(Screen& screen, std::string_view prompt) {
    screen.write({screen.rows(), screen_columns + 1 - static_cast<int>(prompt.size())}, prompt, Ink::HotkeyInverse);
}

void msg_box_wait(Console& console, std::string_view text, AnswerFrom from) {
    const Window line = message_line(console.screen, text);
    write_prompt(console.screen, prompt_beside(text));
    key_wait_any(console, from);
}

} // namespace

void msg_error(Console& console, Message message, AnswerFrom from) {
    const MessageEntry& entry = *std::ranges::find(message_table, message, &MessageEntry::message);
    if (entry.sound == Sound::Attention)
        console.sound_attention();
    msg_box_wait(console, entry.text, from);
}

void msg_box(Console& console, std::string_view text) {
    msg_box_wait(console, text, AnswerFrom::Reader);
}

void msg_read_error(Console& console) {
    console.beep();
    msg_error(console, Message::ReadError);
}

void msg_write_error(Console& console) {
    console.beep();
    msg_error(console, Message::WriteError);
}

void dlg_message_wait(Console& console, std::string_view text, AnswerFrom from) {
    constexpr std::size_t longest_beside_prompt = 61;
    const Window line = message_line(console.screen, text);
    write_prompt(console.screen, text.size() <= longest_beside_prompt ? " Press any key..." : " ... ");
    key_wait_any(console, from);
}

void file_gone_warning(Console& console, std::string_view name) {
    dlg_message_wait(console, "WARNING: file " + std::string(str_trim_right(name)) + " can no longer be accessed");
}

void press_any_key_here(Console& console, Place at, Ink ink) {
    const Window prompt = Window::label(console.screen, at, any_key_prompt, ink);
    key_wait_any(console, AnswerFrom::Reader);
}

bool msg_question(Console& console, Question question) {
    return dlg_ask_yes_no(console, std::string(question_text(question)) + "? (Y/N)");
}

bool dlg_ask_yes_no(Console& console, std::string_view text, AnswerFrom from) {
    const Window line = message_line(console.screen, text);
    return yes_no_read(console, from);
}

bool yes_no_read(Console& console, AnswerFrom from) {
    console.keys.flush();
    for (;;) {
        const KeyCode key = read_answer(console, from);
        const char letter = to_lower(static_cast<char>(key::character_of(key)));
        if (letter == 'y' || key == key::enter)
            return true;
        if (letter == 'n' || key == key::esc)
            return false;
    }
}

} // namespace nuv::grafmenu
