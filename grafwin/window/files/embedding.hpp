#pragma once

#include "grafwin/window/files/naming.hpp"

namespace nuv::grafwin {

/// Asks for the graph file that is to be embedded, starting from `meta_name`, and gives the name to store with it.
/// Nothing when the user cancels or, with a beep, when the graph has no room for it or its path is too long.
/// A list of files leaves graphics mode and shows the graph anew, so take the canvas only afterwards.
std::optional<std::string> choose_file_to_embed(GraphWindowState& window, FileNaming naming);

/// A graph file and where it goes.
struct Embedding {
    std::string_view file_name;
    Rect box;            ///< Inside the frame.
    bool opaque = false; ///< The box is first filled with the file's background colour.
};

/// Draws a graph file into a box, and then calls `draw_objects` with that graph, at the host's view scale, to draw its
/// drawing objects. The host graph, its font and its patterns are as before afterwards. Throws as `draw_graph` does.
void draw_embedded_file(const GraphContext& host, const Embedding& embedding,
                        const std::function<void(const GraphContext&)>& draw_objects);

} // namespace nuv::grafwin
