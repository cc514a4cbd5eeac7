#pragma once

#include "common/forms/form_kit.hpp"
#include "platform/machine/files.hpp"

#include <functional>

namespace nuv {

/// The box that asks what to do after a fault of a disk or a port, and after Ctrl-Break. It is in charge of both for
/// as long as it lives.
class CriticalDialog {
public:
    struct Options {
        int column = 20, row = 10;
        int exit_code; ///< With which Abort ends the program.
        /// Runs in place of the plain question after a fault. It throws to abort.
        std::function<machine::CriticalAnswer(CriticalDialog&, const machine::CriticalError&)> on_error;
        /// Runs in place of the plain question after Ctrl-Break. It returns to continue and throws to abort.
        std::function<void(CriticalDialog&)> on_break;
    };

    enum class Answer { GoOn, Abort };

    CriticalDialog(FormKit& kit, Options options);
    ~CriticalDialog();
    CriticalDialog(const CriticalDialog&) = delete;
    CriticalDialog& operator=(const CriticalDialog&) = delete;

    /// Names the fault and offers Retry and Abort.
    Answer ask(machine::CriticalError::Code code);

    /// Says "CtrlBreak pressed" and offers Continue and Abort.
    Answer ask_break();

private:
    Answer run(std::string_view message, std::string_view go_on);
    void obey(Answer answer) const;

    FormKit& kit_;
    Options options_;
    machine::CriticalErrorHandler previous_handler_;
};

} // namespace nuv
