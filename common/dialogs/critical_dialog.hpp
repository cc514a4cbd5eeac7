#pragma once

#include "common/forms/form_kit.hpp"
#include "platform/machine/files.hpp"

#include <functional>

namespace nuv {

/// The box that asks what to do after a fault of a disk or a port, and after Ctrl-Break. It is in charge of both for
/// as long as it lives.
class CritDialog {
public:
    struct Options {
        int column = 20, row = 10;
        int exit_code; ///< With which Abort ends the program.
        /// Runs in place of the plain question after a fault. It throws to abort.
        std::function<machine::CriticalAnswer(CritDialog&, const machine::CriticalError&)> on_error;
        /// Runs in place of the plain question after Ctrl-Break. It returns to continue and throws to abort.
        std::function<void(CritDialog&)> on_break;
    };

    enum class Answer { GoOn, Abort };

    CritDialog(FormKit& kit, Options options);
    ~CritDialog();
    CritDialog(const CritDialog&) = delete;
    CritDialog& operator=(const CritDialog&) = delete;

    /// Names the fault and offers Retry and Abort.
    Answer ask(machine::CriticalError::Code code);

    /// Says "CtrlBreak pressed" and offers Continue and Abort.
    Answer ask_break();

private:
    /// Takes charge of faults and of Ctrl-Break.
    void install();
    /// Answers a fault: the question, or what runs in its place. Abort ends the program.
    machine::CriticalAnswer error_handler(const machine::CriticalError& error);
    /// Answers Ctrl-Break in the same way.
    void break_handler();

    Answer run(std::string_view message, std::string_view go_on);
    void obey(Answer answer) const;

    FormKit& kit_;
    Options options_;
    machine::CriticalErrorHandler previous_handler_;
};

} // namespace nuv
