/*
 * Shows messages and questions on the last row of the screen and waits for the answer. Standard
 * texts come from two constant tables indexed by the number of the message or question; other
 * texts are passed in directly. A message takes any key, while a question reads on until it gets a
 * yes or a no. The line is held in a local `Window` during the wait, and earlier key presses are
 * flushed before the answer is read.
 */
#include "grafmenu/shell/dialogs/messages.hpp"

#include "common/text/strings.hpp"

#include <algorithm>
#include <array>

namespace nuv::grafmenu {
namespace {

enum class Sound { None, Attention };

// A text and whether `msg_error` sounds the attention signal before showing it.
struct MessageEntry {
    std::string_view text;
    Sound sound;
};

/// The standard messages, in the order of their numbers.
using MessageTable = std::array<MessageEntry, static_cast<std::size_t>(Message::TooManyCategories)>;
/// The standard questions, in the order of their numbers.
using QuestionTable = std::array<std::string_view, static_cast<std::size_t>(Question::Blank)>;

// clang-format off
constexpr MessageTable message_table = {{
    {" Invalid file name ",                                                          Sound::Attention},
    {" File not found on specified disk ",                                           Sound::Attention},
    {" This file is not a standard NUV data file",                                   Sound::Attention},
    {" Empty file ",                                                                 Sound::Attention},
    {" Internal read error ",                                                        Sound::Attention},
    {" Internal write error ",                                                       Sound::Attention},
    {" First select a data file  ",                                                  Sound::None},
    {" Out of DOS work space ",                                                      Sound::Attention},
    {" This option not available now ",                                              Sound::None},
    {" NOT Executed ",                                                               Sound::None},
    {" Internal NUV error ",                                                         Sound::Attention},
    {" Set printer (or disk file) ",                                                 Sound::Attention},
    {" Unable to open work file ",                                                   Sound::Attention},
    {" No file to save ",                                                            Sound::Attention},
    {" Do not overwrite ",                                                           Sound::Attention},
    {" You will see the end of current output, press <ESC> to cont. ",               Sound::None},
    {" File for print cannot be opened ",                                            Sound::Attention},
    {" File HELP.INF was not found ",                                                Sound::None},
    {" Insufficient space for next window ",                                         Sound::None},
    {" No program selected ",                                                        Sound::None},
    {" File operation error",                                                        Sound::Attention},
    {" Disk full",                                                                   Sound::Attention},
    {" Insufficient disk space for next file.  Save current file and try again ",    Sound::Attention},
    {" NO CASES in this subset ",                                                    Sound::None},
    {" Data Point length not common ",                                               Sound::Attention},
    {" Too many user defined graphs ",                                               Sound::Attention},
    {" Too many variables to display custom function ",                              Sound::Attention},
    {" Redirection impossible ",                                                     Sound::None},
    {" Too many categories",                                                         Sound::None},
}};
// A row too few would leave the last entry empty, and a row too many does not compile. Swapped
// rows go unnoticed, so the order has to be kept by hand.
static_assert(!message_table.back().text.empty());

constexpr QuestionTable question_table = {
    " OK",
    " All input will be lost",
    " All updates will be lost",
    " \"Rename\" not executed. Copy",
    " Break current action",
    " Disk output file full, redirect output to a NEW file",
    " Do you want to exit this program",
    " All your output will be lost",
    " Do you want to save the selection conditions",
    " Printer is not available, redirect output to a disk file",
    " ",
};
// The last question is a single blank, which still counts as not empty; a missing row would fail
// here.
static_assert(!question_table.back().empty());
// clang-format on

const MessageEntry& entry_of(Message message) {
    // Numbers start at 1 and the table at 0. A value of 0 would wrap round to a huge index, so it
    // must not be passed.
    return message_table[static_cast<std::size_t>(message) - 1];
}

constexpr std::string_view any_key_prompt = "press any key to continue";

/// The last row with a text on it.
Window message_line(Screen& screen, std::string_view text) {
    // Padding to the full width covers whatever stood on the rest of the row.
    return Window::label(screen, {screen.rows(), 1}, str_pad_blank(text, screen_columns), Ink::HotkeyInverse);
}

KeyCode read_answer(Console& console, AnswerFrom from) {
    // The caller chooses the source, and the same choice is handed down through the whole wait.
    return from == AnswerFrom::Reader ? console.keys.read_code() : console.keys.read_keyboard();
}

void key_wait_any(Console& console, AnswerFrom from) {
    // The flush must come before the read, or a key typed ahead would dismiss the message before
    // it is seen.
    console.keys.flush();
    console.keys.check_pending_error();
    read_answer(console, from);
}

/// As much of the prompt as has room beside a message.
std::string_view prompt_beside(std::string_view text) {
    constexpr std::size_t gap = 2;
    // The prompts are tried from longest to shortest, with trailing blanks of the message ignored.
    // On 80 columns the 25 characters of the full prompt fit beside a message of up to 53. The
    // message about insufficient disk space has 72, which leaves room for "press" only: 72 + 2 + 5
    // = 79.
    for (const std::string_view prompt : {any_key_prompt, {"press any key"}, {"press"}})
        if (str_trim_right(text).size() + gap + prompt.size() <= screen_columns)
            return prompt;
    // An empty prompt means that the message fills the line; the wait for a key is the same.
    return {};
}

/// Writes at the right end of the message line.
void write_prompt(Screen& screen, std::string_view prompt) {
    // The last character falls in the last column: on 80 columns a prompt of 25 starts at column
    // 56.
    screen.write({screen.rows(), screen_columns + 1 - static_cast<int>(prompt.size())}, prompt, Ink::HotkeyInverse);
}

void msg_box_wait(Console& console, std::string_view text, AnswerFrom from) {
    const Window line = message_line(console.screen, text);
    // The prompt goes on after the line, because the padded line would otherwise cover it.
    write_prompt(console.screen, prompt_beside(text));
    key_wait_any(console, from);
}

} // namespace

std::string_view message_text(Message message) {
    // The view points into a constant table and stays valid for the whole run.
    return entry_of(message).text;
}

std::string_view question_text(Question question) {
    return question_table[static_cast<std::size_t>(question) - 1];
}

void msg_error(Console& console, Message message, AnswerFrom from) {
    const MessageEntry& entry = entry_of(message);
    if (entry.sound == Sound::Attention)
        console.sound_attention();
    msg_box_wait(console, entry.text, from);
}

void msg_box(Console& console, std::string_view text) {
    msg_box_wait(console, text, AnswerFrom::Reader);
}

void msg_read_error(Console& console) {
    // This beep comes on top of any sound that the table gives the message.
    console.beep();
    msg_error(console, Message::ReadError);
}

void msg_write_error(Console& console) {
    console.beep();
    msg_error(console, Message::WriteError);
}

void dlg_message_wait(Console& console, std::string_view text, AnswerFrom from) {
    // The long prompt has 17 characters, so with 61 of text the line comes to 78. Unlike
    // `prompt_beside`, this counts trailing blanks too.
    constexpr std::size_t longest_beside_prompt = 61;
    const Window line = message_line(console.screen, text);
    // On a longer text the short mark is written over the last five columns, whatever stands
    // there.
    write_prompt(console.screen, text.size() <= longest_beside_prompt ? " Press any key..." : " ... ");
    key_wait_any(console, from);
}

void file_gone_warning(Console& console, std::string_view name) {
    // Trailing blanks of the name are dropped so that no gap opens in the middle of the sentence.
    dlg_message_wait(console, "WARNING: file " + std::string(str_trim_right(name)) + " can no longer be accessed");
}

void press_any_key_here(Console& console, Place at, Ink ink) {
    // The prompt stands at the given place instead of the last row, so it can go inside a box that
    // the caller has drawn.
    const Window prompt = Window::label(console.screen, at, any_key_prompt, ink);
    key_wait_any(console, AnswerFrom::Reader);
}

bool msg_question(Console& console, Question question) {
    // The table texts carry no question mark; " OK" is shown as " OK? (Y/N)".
    return dlg_ask_yes_no(console, std::string(question_text(question)) + "? (Y/N)");
}

bool dlg_ask_yes_no(Console& console, std::string_view text, AnswerFrom from) {
    const Window line = message_line(console.screen, text);
    return yes_no_read(console, from);
}

bool yes_no_read(Console& console, AnswerFrom from) {
    // Flushed once, before the loop, so that a key typed ahead cannot answer a question not yet
    // seen, while keys pressed during the loop are all read.
    console.keys.flush();
    for (;;) {
        const KeyCode key = read_answer(console, from);
        // Lowering the letter lets "Y" and "y" count alike. Enter means yes and Esc means no;
        // other keys are passed over without a sound, and the loop has no other way out.
        const char letter = to_lower(static_cast<char>(key::character_of(key)));
        if (letter == 'y' || key == key::enter)
            return true;
        if (letter == 'n' || key == key::esc)
            return false;
    }
}

} // namespace nuv::grafmenu
