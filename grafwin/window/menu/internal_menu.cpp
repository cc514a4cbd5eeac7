/*
 * Waits over the drawn graph for a key, shows the command bar and carries out the choice, round
 * after round, until a command has left a request in loop_request. That request goes back to the
 * request loop, which serves it and draws the graph again. The flag pending_bar decides how a
 * round starts: when set, the bar comes up at once; when clear, the picture stays bare until a key
 * is pressed. Choices that need a settings editor end the program instead.
 */
#include "grafwin/window/menu/internal_menu.hpp"

#include "grafwin/window/menu/command_bar.hpp"
#include "grafwin/window/object_lists.hpp"

#include <utility>

namespace nuv::grafwin {
namespace {

/// A record that the page keeps of the graph before it. One that was loaded from a file lies in the graph's memory,
/// and so has to be put there again.
template <class T>
class Survivor {
public:
    // The range runs from buf up to, but not including, buf + len. A record outside it is not
    // copied, and move_into then leaves its pointer as it is.
    Survivor(FarPtr<T>& pointer, const ArenaState& arena) : pointer_(pointer) {
        if (pointer.linear() >= arena.buf.linear() && pointer.linear() < (arena.buf + arena.len).linear())
            value_ = deref(pointer);
    }

    void move_into(Arena& arena) const {
        if (value_)
            pointer_ = arena.add_low(*value_);
    }

private:
    FarPtr<T>& pointer_;
    std::optional<T> value_;
};

/// Makes the graph an empty page.
void clear_graph_page(GraphSession& session) {
    SharedRecord& record = session.record();
    // Both copies must be taken before clear_arena, while the pointers still lead to the old
    // records.
    const Survivor page_options(record.page_options, session.arena().state());
    const Survivor colour_patterns(record.colour_patterns, session.arena().state());
    session.clear_arena();
    page_options.move_into(session.arena());
    colour_patterns.move_into(session.arena());

    record.graph_kind = GraphKind::Page;
    // Items added by append lie in the cleared memory, so the list heads must not keep pointing
    // there.
    draw_objects_of(record).clear();
    embedded_graphs_of(record).clear();
}

class InternalMenu {
public:
    // The family is read once. clear_graph changes the kind to Page, but its redraw request ends
    // this run, and the next run builds a new menu.
    explicit InternalMenu(GraphWindowState& window) : window_(window), family_(family_of(window.record.graph_kind)) {}

    Request run() {
        while (!window_.loop_request) {
            // The graph is shown without the bar until a key is pressed.
            if (!std::exchange(window_.pending_bar, false))
                window_.forms.keys().read();
            carry_out(run_command_bar(window_.dialog_screen(), family_,
                                      {.current_name = window_.current_name, .meta_name = window_.meta_name}));
        }
        // The flag outlives this run only for ShowGraph. For other requests it is dropped here and
        // serve decides anew: a LoadGraph that fails sets it again.
        window_.pending_bar = window_.pending_bar && window_.loop_request->code == RequestCode::ShowGraph;
        return *std::exchange(window_.loop_request, std::nullopt);
    }

private:
    void carry_out(MenuChoice choice) {
        using enum InternalMenuCommand;
        const WindowCommands& commands = window_.commands;
        switch (choice.command) {
        case None: return;
        case Printer: return print(OutputDevice::Printer);
        case Plotter: return print(OutputDevice::Plotter);
        case Metafile: return print(OutputDevice::Metafile);
        case OutputOptions: leave_for_editor(RequestCode::OutputOptions);
        case File: return file(choice.file_action, FileNaming::Typed);
        case FileReview: return file(choice.file_action, FileNaming::Review);
        case GeneralLayout: return general_layout();
        case DataLayout: leave_for_editor(RequestCode::DataLayout);
        case Rotate: return rotate();
        case DrawEnter: return bar_again_unless(commands.draw_enter_object(window_));
        case DrawModify: return redraw_if(commands.select_drawing_object(window_, ObjectAction::Modify));
        case DrawCancel: return redraw_if(commands.select_drawing_object(window_, ObjectAction::Cancel));
        case Embed: return bar_again_unless(commands.embed_graph_file(window_, FileNaming::Typed));
        case EmbedReview: return bar_again_unless(commands.embed_graph_file(window_, FileNaming::Review));
        case MetaModify: return redraw_if(commands.select_embedded_graph(window_, ObjectAction::Modify));
        case MetaCancel: return redraw_if(commands.select_embedded_graph(window_, ObjectAction::Cancel));
        case ClearGraph: return clear_graph();
        case Help: return help(choice.topic);
        case Redraw: return finish_or_redraw();
        case Leave: exit_program(ExitCode::GraphicsMenu);
        }
    }

    void bar_again() { window_.pending_bar = true; }
    // A command that has drawn leaves the bar away, so that its result stays in view until a key
    // is pressed.
    void bar_again_unless(bool drew) { window_.pending_bar = !drew; }
    void redraw_if(bool changed) { changed ? redraw() : bar_again(); }

    /// A request that a help window has queued meanwhile goes first, and the graph is drawn after that too.
    void redraw() { window_.loop_request = window_.loop_request.value_or(Request{}); }

    void print(OutputDevice device) {
        window_.record.print_request = device;
        window_.loop_request = {.code = RequestCode::Print};
    }

    // The request stays in the record, and the exit code names the family's editor: 206 for a 2D
    // graph, 207 for a 3D one.
    [[noreturn]] void leave_for_editor(RequestCode screen) {
        window_.record.request = screen;
        exit_program(edit_exit_code(family_));
    }

    void general_layout() {
        if (family_ != GraphFamily::Page)
            leave_for_editor(RequestCode::GeneralLayout);
        bar_again();
    }

    // Save with a typed name is done at once and sets no request here. Save with Review only asks
    // for a file to be picked as the current name; serve then brings the bar back without saving.
    void file(FileAction action, FileNaming naming) {
        if (action == FileAction::Load)
            window_.loop_request = {.code = RequestCode::LoadGraph, .naming = naming};
        else if (action == FileAction::Merge)
            window_.loop_request = {.code = RequestCode::MergeGraph, .naming = naming};
        else if (naming == FileNaming::Review)
            window_.loop_request = {.code = RequestCode::SelectGraphFile};
        else
            window_.commands.save_graph_file(window_);
    }

    void rotate() {
        if (window_.commands.g3d_rotate_view(window_.graph()))
            redraw();
    }

    void clear_graph() {
        clear_graph_page(window_.session);
        // The request ends the loop in run, and the flag then brings up the bar over the empty
        // page.
        redraw();
        bar_again();
    }

    void help(HelpTopic topic) {
        window_.commands.show_menu_help(window_, topic);
        bar_again();
    }

    void finish_or_redraw() {
        // If the drawing stopped early, only the data are drawn again, and no request is set here.
        if (window_.drawn.strata_stopped)
            window_.commands.g3d_redraw_data(window_.graph());
        else
            redraw();
    }

    GraphWindowState& window_;
    GraphFamily family_;
};

} // namespace

Request run_internal_menu(GraphWindowState& window) {
    return InternalMenu(window).run();
}

} // namespace nuv::grafwin
