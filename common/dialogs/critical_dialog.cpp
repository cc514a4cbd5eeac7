/*
 * Puts a question on the screen when a disk or port fault or Ctrl-Break interrupts the program,
 * and carries out the answer. The constructor installs a handler for each of the two events. A
 * handler calls the replacement from the options if there is one; otherwise it asks through run
 * and passes the answer to obey. Going on means returning to the interrupted work, and aborting
 * means throwing ProgramExit out of the handler.
 */
#include "common/dialogs/critical_dialog.hpp"

#include "common/forms/fields.hpp"
#include "common/forms/form.hpp"
#include "common/text/strings.hpp"
#include "platform/machine/program.hpp"

#include <algorithm>
#include <array>

namespace nuv {

namespace {

/// By the critical-error numbers of DOS.
constexpr std::array<std::string_view, 13> fault_messages = {
    "Diskette write-protected",
    "Unknown unit",
    "Device not ready",
    "Unknown command",
    "Data error",
    "Bad request structure length",
    "Seek error",
    "Unknown media type",
    "Sector not found",
    "Printer out of paper",
    "Write fault",
    "Read fault",
    "General failure",
};

// These are positions in the form's field list, where the message itself is field 0.
constexpr int go_on_field = 1;
constexpr int abort_field = 2;

// Returns true for a key that is dealt with here. R and C both mean going on, whichever of the two
// words the box shows.
bool critdlg_key(Form& form, KeyCode key) {
    switch (to_upper(static_cast<char>(key::character_of(key)))) {
    case 'R':
    case 'C': form.finish(go_on_field); return true;
    case 'A': form.finish(abort_field); return true;
    default: return key == key::esc || key == key::mouse_both; // The question cannot be cancelled.
    }
}

} // namespace

CritDialog::CritDialog(FormKit& kit, Options options) : kit_(kit), options_(std::move(options)) {
    install();
}

void CritDialog::install() {
    // The earlier fault handler is kept and put back at the end. The break handler has no such
    // memory: the destructor simply clears it.
    previous_handler_ = machine::set_critical_error_handler(
        [this](const machine::CriticalError& error) { return error_handler(error); });
    kit_.keys().set_break_handler([this] { break_handler(); });
}

CritDialog::~CritDialog() {
    kit_.keys().set_break_handler({});
    machine::set_critical_error_handler(std::move(previous_handler_));
}

machine::CriticalAnswer CritDialog::error_handler(const machine::CriticalError& error) {
    if (options_.on_error)
        return options_.on_error(*this, error);
    // On Abort this throws, so Retry is returned only when the user chose to go on.
    obey(ask(error.code));
    return machine::CriticalAnswer::Retry;
}

void CritDialog::break_handler() {
    if (options_.on_break)
        options_.on_break(*this);
    else
        obey(ask_break());
}

CritDialog::Answer CritDialog::ask(machine::CriticalError::Code code) {
    // A fault is answered from the keyboard alone, so that a stray movement of the mouse cannot answer it.
    struct KeyboardOnly {
        KeySource& keys;
        // Needs the member above it, which is initialised first. The destructor restores the
        // source even when an exception leaves the question.
        KeySource::Source before = keys.set_source(KeySource::Source::Keyboard);
        ~KeyboardOnly() { keys.set_source(before); }
    } keyboard_only{kit_.keys()};
    // A code beyond the table, 13 or more, is shown as the last message, "General failure".
    return run(fault_messages[std::min(static_cast<std::size_t>(code), fault_messages.size() - 1)], "Retry");
}

CritDialog::Answer CritDialog::ask_break() {
    return run("CtrlBreak pressed", "Continue");
}

CritDialog::Answer CritDialog::run(std::string_view message, std::string_view go_on) {
    // Both choice fields have a single entry, so they can share this index.
    int only_entry = 0;
    Form form(kit_, {.window = {.column = options_.column, .row = options_.row, .frame = Frame::Double},
                     .lines = {"  ^w[29]  ", "     ^w[11]   ^f[   Abort   ]"},
                     .fields = {choice_field(only_entry, {message}).protect(),
                                choice_field(only_entry, {go_on}).read_only(), button()},
                     .on_key = critdlg_key});
    // Any result other than the Abort field counts as going on.
    return form.run() == abort_field ? Answer::Abort : Answer::GoOn;
}

void CritDialog::obey(Answer answer) const {
    if (answer == Answer::Abort)
        throw machine::ProgramExit{options_.exit_code};
}

} // namespace nuv
