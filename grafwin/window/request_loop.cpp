#include "grafwin/window/request_loop.hpp"

#include "grafwin/window/files/naming.hpp"
#include "grafwin/window/menu/internal_menu.hpp"
#include "grafwin/window/show_graph.hpp"

namespace nuv::grafwin {
namespace {

constexpr std::string_view graph_files = "*.ngf";

/// Lets the user pick the current name from the list of graph files, and tells whether one was picked.
bool pick_current_name(GraphWindowState& window) {
    const FileSelectionList choice = window.files.pick_one(graph_file_list(), graph_files);
    if (!choice.paths.empty())
        window.current_name = choice.paths.front();
    return !choice.paths.empty();
}

void print_graph(GraphWindowState& window, PrintRun run) {
    window.commands.batch_print(
        window, [&] { show_graph(window); }, run);
}

[[noreturn]] void print_chosen_files(GraphWindowState& window) {
    window.record.print_request = OutputDevice::Printer;
    const FileSelectionList choice =
        window.files.pick_several(graph_file_list("Select a NUV graph files (<esc>-none)"), graph_files);
    for (const std::string& path : choice.paths) {
        window.current_name = path;
        if (window.commands.load_graph_file(window, FileNaming::Typed))
            print_graph(window, PrintRun::Batch);
        if (window.breaks.keys().drain_check(key::esc))
            break;
    }
    exit_program(ExitCode::GraphicsMenu);
}

/// The start without a graph: the user picks a file, which is then printed or shown.
void open_chosen_file(GraphWindowState& window) {
    if (!pick_current_name(window) || !window.commands.load_graph_file(window, FileNaming::Typed)) {
        window.record.request = RequestCode::SelectCancelled;
        exit_program(ExitCode::GraphicsMenu);
    }
    if (window.printing()) {
        print_graph(window, PrintRun::Single);
        exit_program(ExitCode::GraphicsMenu);
    }
    window.record.request = RequestCode::GraphSelected;
    window.session.store();
}

void print_current_graph(GraphWindowState& window) {
    SharedRecord& record = window.record;
    print_graph(window, record.batch_mode ? PrintRun::Batch : PrintRun::Single);
    if (record.batch_mode && window.breaks.keys().drain_check(key::esc))
        record.batch_broken = true;
    record.print_request = OutputDevice::Screen;
    window.session.store();
}

void run_font_tables(GraphWindowState& window) {
    const auto show_tables = [&] {
        window.enter_graphics_mode();
        return window.commands.font_tables_loop(window);
    };
    while (show_tables() == FontTablesEnd::Print) {
        window.leave_graphics_mode();
        window.record.print_request = OutputDevice::Printer;
        window.commands.batch_print(window, show_tables, PrintRun::Single);
        window.record.print_request = OutputDevice::Screen;
    }
}

/// Does the work of a request, short of showing the graph afterwards.
void serve(GraphWindowState& window, const Request& request) {
    const WindowCommands& commands = window.commands;
    switch (request.code) {
    case RequestCode::PrintAndReturn: print_current_graph(window); exit_program(ExitCode::GraphicsMenu);
    case RequestCode::Print: print_current_graph(window); break;
    case RequestCode::LoadGraph: window.pending_bar = !commands.load_graph_file(window, request.naming); break;
    case RequestCode::MergeGraph: window.pending_bar = !commands.merge_graph_file(window, request.naming); break;
    case RequestCode::SelectGraphFile:
        pick_current_name(window);
        window.pending_bar = true;
        break;
    case RequestCode::HelpTutorial: commands.help_tutorial(window, request.tutorial_page); break;
    case RequestCode::FontTables: run_font_tables(window); break;
    default: break;
    }
}

/// What the program was started for. The two requests that begin with a list of files mean something else here than
/// when they come from the menu.
void serve_first_request(GraphWindowState& window) {
    switch (window.record.request) {
    case RequestCode::BatchPrintFiles: print_chosen_files(window);
    case RequestCode::SelectGraphFile: open_chosen_file(window); break;
    default: serve(window, {.code = window.record.request}); break;
    }
}

/// After Ctrl+C: the picture stays as far as it got, and the command bar comes up.
void recover(GraphWindowState& window) {
    if (window.printing() || !window.in_graphics_mode())
        window.abort();
    window.record.edited_object = 0;
    window.record.edited_embedded = 0;
    window.drawing.interrupted.reset();
    window.pending_bar = true;
}

/// Does one round of the loop's work, and then shows the graph. This is the point that a break comes back to.
void work_and_show(GraphWindowState& window, const std::function<void()>& work) {
    try {
        work();
        window.record.print_request = OutputDevice::Screen;
        show_graph(window);
    } catch (const UserBreak&) {
        recover(window);
    }
}

/// The menu draws too, so a break may come from there as well.
Request next_request(GraphWindowState& window) {
    for (;;) {
        try {
            return run_internal_menu(window);
        } catch (const UserBreak&) {
            recover(window);
        }
    }
}

} // namespace

void run_request_loop(GraphWindowState& window) {
    work_and_show(window, [&] { serve_first_request(window); });
    for (;;) {
        const Request request = next_request(window);
        window.session.store();
        if (request.code != RequestCode::ShowGraph)
            window.leave_graphics_mode();
        work_and_show(window, [&] { serve(window, request); });
    }
}

} // namespace nuv::grafwin
