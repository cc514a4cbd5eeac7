#pragma once

#include "common/dialogs/clocks.hpp"
#include "common/dialogs/critical_dialog.hpp"
#include "common/dialogs/file_selector.hpp"
#include "common/graph/graph_session.hpp"
#include "grafwin/window/commands.hpp"
#include "grafwin/window/dialog/dialog_screen.hpp"
#include "grafwin/window/drawing/drawing_state.hpp"

#include <optional>
#include <string>

namespace nuv::grafwin {

/// What the commands of the graph window share: the graph, the names, the device and the text-mode dialogs.
class GraphWindowState {
public:
    /// Throws `FatalError` with `InvalidFile` when the record asks for a device that does not exist.
    GraphWindowState(GraphSession& graph_session, WindowCommands window_commands);
    /// Hands the current name on. An output that was not finished is dropped.
    ~GraphWindowState();
    GraphWindowState(const GraphWindowState&) = delete;
    GraphWindowState& operator=(const GraphWindowState&) = delete;

    GraphSession& session;
    SharedRecord& record;
    const WindowCommands commands;
    FormKit forms;
    FileSelector files;
    BreakCheck breaks;

    std::string current_name; ///< The graph file to save, load or merge.
    std::string meta_name;    ///< The graph file to embed.
    DrawnGraph drawn;
    DrawingState drawing;
    /// The command bar is to come up without waiting for a key.
    bool pending_bar = false;
    /// What a help window has asked for. The menu hands it to the request loop before it does anything else.
    std::optional<Request> loop_request;
    /// The time of day, kept while a graph is printed. It comes before the timers and ends after them.
    std::optional<TimeOfDayClock> clock;

    /// Opens the device of `print_request`, unless one is open, and clears it to the graph's background.
    Canvas& enter_graphics_mode();
    /// Delivers the output, or brings a blank text screen back. Throws `kit::Failure` when the output is lost.
    void leave_graphics_mode();
    bool in_graphics_mode() const { return canvas_.has_value(); }
    bool printing() const { return record.print_request != OutputDevice::Screen; }

    /// These are for graphics mode only, and what they give ends with it.
    Canvas& canvas() { return canvas_.value(); }
    GraphContext graph();
    DialogScreen dialog_screen() { return gdlg_setup(canvas(), record); }

    /// Shows three clock faces that turn on the text screen while a graph is printed, and stops them.
    void timers_start(Attribute attribute);
    void timers_stop();

    /// Ends the program after a break or a fault, and leaves the shared record as it was last stored.
    [[noreturn]] void abort();

private:
    bool showing_graphics() const { return in_graphics_mode() && !printing(); }
    machine::CriticalAnswer window_crit_handler(CritDialog& dialog, const machine::CriticalError& error);
    void window_break_handler(CritDialog& dialog);
    void ask_to_go_on(const std::function<CritDialog::Answer()>& ask);

    CritDialog critical_dialog_;
    std::optional<Clocks> timers_;
    Attribute timer_attribute_ = 0;
    std::optional<Canvas> canvas_;
};

} // namespace nuv::grafwin
