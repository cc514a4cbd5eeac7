#pragma once

#include "codes/request_code.hpp"
#include "grafwin/render/graph_context.hpp"

#include <functional>

namespace nuv::grafwin {

class GraphWindowState;

/// Whether a command takes the file name as typed, or first shows the list of graph files.
enum class FileNaming { Typed, Review };

/// What is to happen to the drawing object or embedded graph that the user picks.
enum class ObjectAction { Modify, Cancel };

/// Whether a print is one of a series, which Esc ends.
enum class PrintRun { Single, Batch };

/// How one showing of the font tables ended.
enum class FontTablesEnd { Leave, Printed, Print };

/// The texts of the help window.
enum class HelpTopic { Bar3D, Bar2D, BarMultivariate, Print, File, Draw, Meta, Object, Text, MetaBox, FontTables };

/// A piece of work for the request loop.
struct Request {
    RequestCode code = RequestCode::ShowGraph;
    FileNaming naming = FileNaming::Typed; ///< For loading and merging.
    int tutorial_page = 0;                 ///< For the tutorial.
};

/// The routines that the request loop and the menu hand their work to. The program sets them all; the tests of the
/// loop put their own in their place.
struct WindowCommands {
    /// These work on `current_name`, in text mode. False: the user cancelled, and the graph is as it was.
    std::function<bool(GraphWindowState&, FileNaming)> load_graph_file{};
    std::function<bool(GraphWindowState&, FileNaming)> merge_graph_file{};
    /// Saves the graph under `current_name`, in graphics mode.
    std::function<void(GraphWindowState&)> save_graph_file{};

    /// Runs `draw`, which enters graphics mode, for the device of `print_request`, and leaves graphics mode.
    std::function<void(GraphWindowState&, const std::function<void()>& draw, PrintRun)> batch_print{};

    /// Shows a help window, which may leave a request in `loop_request`.
    std::function<void(GraphWindowState&, HelpTopic)> show_menu_help{};
    /// Runs the tutorial from a page, in text mode.
    std::function<void(GraphWindowState&, int page)> help_tutorial{};
    /// Shows the font tables on the open device.
    std::function<FontTablesEnd(GraphWindowState&)> font_tables_loop{};

    /// Draws the embedded graphs and the drawing objects.
    std::function<void(GraphWindowState&)> redraw_page_objects{};
    /// These add to the picture. False: nothing was added.
    std::function<bool(GraphWindowState&)> draw_enter_object{};
    std::function<bool(GraphWindowState&, FileNaming)> embed_graph_file{};
    /// These tell whether the graph must be drawn again.
    std::function<bool(GraphWindowState&, ObjectAction)> select_drawing_object{};
    std::function<bool(GraphWindowState&, ObjectAction)> select_embedded_graph{};

    /// Lets the user turn a 3D graph, and tells whether it must be drawn again.
    std::function<bool(const GraphContext&)> g3d_rotate_view{};
    /// Draws the strata that a stopped animation has left out.
    std::function<void(const GraphContext&)> g3d_redraw_data{};
};

} // namespace nuv::grafwin
