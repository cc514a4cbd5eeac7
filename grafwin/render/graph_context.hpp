#pragma once

#include "common/graph/arena.hpp"
#include "grafwin/render/canvas.hpp"

#include <optional>

namespace nuv::grafwin {

/// How a graph's main frame maps world coordinates onto the device: origin + (value - minimum) * factor.
struct GraphScaling {
    float x_min = 0, y_min = 0;
    float x_factor = 1, y_factor = 1;
    Point origin;
};

/// What a renderer leaves for the menu and the drawing objects. It fills this in as it goes, so a break loses nothing.
struct DrawnGraph {
    std::optional<GraphScaling> scaling; ///< What dynamic drawing objects are attached to.
    bool strata_stopped = false;         ///< The user has stopped an animated 3D graph before its last stratum.
};

/// What a renderer's entry gets, for the window's graph and for an embedded one alike. The background is laid, and the
/// view scale and the graph's font are set. The entry draws the whole graph, titles included.
struct GraphContext {
    Canvas& canvas;
    SharedRecord& record;
    Arena& arena; ///< The one that holds the graph's records.
    Rect box;     ///< What the graph is to fill.
    DrawnGraph& drawn;
};

} // namespace nuv::grafwin
