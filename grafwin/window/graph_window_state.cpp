/*
 * Holds what the commands of the graph window work on and switches between the text screen and one
 * open device. enter_graphics_mode and leave_graphics_mode create and destroy canvas_, and its
 * state helps to decide how faults and breaks are met: over graphics on the screen nothing is
 * asked, elsewhere ask_to_go_on stops the clocks and puts the question. When the program has to
 * end, abort brings the session's stored record into order first.
 */
#include "grafwin/window/graph_window_state.hpp"

#include "common/forms/program_colours.hpp"
#include "common/graph/fatal_error.hpp"
#include "platform/machine/sound.hpp"

namespace nuv::grafwin {

namespace {

/// Green and red behind the marked fields of the graph window's dialogs.
constexpr FieldMarks window_field_marks{.marked = 0x20, .current_marked = 0x40};

} // namespace

// If the check in the body throws, the destructor does not run, so print_request is left as it was
// found.
GraphWindowState::GraphWindowState(GraphSession& graph_session, WindowCommands window_commands)
    : session(graph_session), record(session.record()), commands(std::move(window_commands)),
      forms(form_colours_of(record, window_field_marks)), files(forms), breaks(forms.keys()),
      current_name(deref(record.graph_file_name).view()),
      critical_dialog_(forms, {.exit_code = static_cast<int>(ExitCode::GraphicsMenu),
                               .on_error = std::bind_front(&GraphWindowState::window_crit_handler, this),
                               .on_break = std::bind_front(&GraphWindowState::window_break_handler, this)}) {
    // The request picks one of the three device records, so a number past them means the block is damaged.
    if (record.print_request.get() > OutputDevice::Metafile)
        fatal_error(ErrorNumber::InvalidFile);
}

// Both the working and the stored record go back to the screen. canvas_ is the last member and so
// is destroyed first, while breaks, which it was given, still exists.
GraphWindowState::~GraphWindowState() {
    if (GraphFileName* name = try_deref(record.graph_file_name))
        *name = current_name;
    record.print_request = OutputDevice::Screen;
    session.stored_record().print_request = OutputDevice::Screen;
}

Canvas& GraphWindowState::enter_graphics_mode() {
    if (!canvas_)
        canvas_.emplace(record, breaks);
    Device& device = canvas_->device;
    // The ratio of the largest coordinates: 479 / 639 gives about 0.75. The casts come before the
    // division, which in integers would give 0.
    if (device.on_screen())
        record.kept_value = static_cast<float>(device.info().max_y) / static_cast<float>(device.info().max_x);
    device.set_clip_rect(device.bounds());
    device.clear_screen(record.background_colour);
    return *canvas_;
}

void GraphWindowState::leave_graphics_mode() {
    if (!canvas_)
        return;
    if (canvas_->device.on_screen())
        machine::clear_screen();
    // Closing before the reset lets the failure of a lost output reach the caller as an exception.
    canvas_->device.close_workstation();
    canvas_.reset();
}

GraphContext GraphWindowState::graph() {
    return {.canvas = canvas(), .record = record, .arena = session.arena(), .box = canvas().area.rect, .drawn = drawn};
}

void GraphWindowState::timers_start(Attribute attribute) {
    struct Face {
        int column, period;
    };
    constexpr Face faces[] = {
        {.column = 0, .period = 25}, {.column = 10, .period = 300}, {.column = 20, .period = 3600}};

    if (timers_)
        return;
    timers_.emplace();
    timer_attribute_ = attribute;
    for (const Face face : faces)
        timers_->busy_clock_start({.column = face.column, .row = 3, .attribute = attribute}, face.period);
}

void GraphWindowState::timers_stop() {
    timers_.reset();
}

void GraphWindowState::abort() {
    SharedRecord& stored = session.stored_record();
    if (stored.request == RequestCode::GraphSelected)
        stored.request = RequestCode::ShowGraph;
    // A plot may by now point to a fitted curve, whose memory must not be given out again.
    session.arena().store_marks(stored.arena_state);
    session.abandon();

    // The two printing requests end with GraphicsMenu, all others with ShowGraph. The request is
    // read from the working record, not from the stored one changed above.
    const bool came_to_print =
        record.request == RequestCode::PrintAndReturn || record.request == RequestCode::BatchPrintFiles;
    exit_program(came_to_print ? ExitCode::GraphicsMenu : ExitCode::ShowGraph);
}

machine::CriticalAnswer GraphWindowState::window_crit_handler(CritDialog& dialog, const machine::CriticalError& error) {
    // While a graph is printed the canvas is open too, but showing_graphics is false, so the
    // question is asked.
    if (showing_graphics()) {
        machine::beep();
        return machine::CriticalAnswer::Fail;
    }
    ask_to_go_on([&] { return dialog.ask(error.code); });
    // Reached only if the user did not abort, since abort does not return.
    return machine::CriticalAnswer::Retry;
}

void GraphWindowState::window_break_handler(CritDialog& dialog) {
    if (showing_graphics())
        abort();
    ask_to_go_on([&] { return dialog.ask_break(); });
}

void GraphWindowState::ask_to_go_on(const std::function<CritDialog::Answer()>& ask) {
    // Noted before timers_stop, which empties timers_. The clocks come back only if they ran, with
    // the attribute they had.
    const bool timers_ran = timers_.has_value();
    timers_stop();
    if (ask() == CritDialog::Answer::Abort)
        abort();
    if (timers_ran)
        timers_start(timer_attribute_);
}

} // namespace nuv::grafwin
