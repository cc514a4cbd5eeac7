/*
 * Sketches the chosen graph type in text characters. The type, or the presence of a second
 * surface, selects both a ready-made drawing and a matching table of axis edges. The edges that
 * are switched on are then put behind the drawing, cell by cell, with their tick marks. Drawings
 * and tables share one grid of columns and rows, so moving something in one means moving it in the
 * other.
 */
#include "editors/spec3d/type_picture.hpp"

#include "editors/shared/layout/sketch.hpp"

namespace nuv::editors {

namespace {

// clang-format off
constexpr SketchArt type_art[] = {
   {"z        •      •",
    "     •   │  •   │",
    "     │ • │  │ • │",
    "       │    │ │",
    "       │      │     y",
    "  └",
    "          x"},

   {"z      •       •",
    "       │    •  │",
    "       │    │  │",
    "     │   │   │      y",
    "     │   │   •",
    "     •   •     x",
    ""},

   {"z          •   •",
    "              •   •",
    "    •",
    "      •    •",
    "    •    •          y",
    "  └",
    "        x"},

   {"z      •       •",
    "     • │   •   │",
    "    ·│·│·│·│·│·│·│·",
    "         •   │   •",
    "             •      y",
    "  └",
    "          x"},

   {"z       ┌────•──┐",
    "     •──┘  •─┐  •",
    "     │     │ └──┘",
    "     └─•───┘",
    "                    y",
    "  └",
    "          x"},

   {"z            ▄▀▀▄▄",
    "       ▄▄▀▀▀▀",
    "           ▄▄   ▄▀",
    "     ▄▀▀▄▄▀  ▀▀▀",
    "                    y",
    "  └",
    "          x"},

   {"z         █   ▄",
    "        ▄ █ ▄ █",
    "      ▄ █ █ █ █ █",
    "    ▄ █ █ █ █ █",
    "    █ █   █   █     y",
    "  └",
    "          x"},

   {"z         ▄▄▄",
    "      ▄▄▄ ▓▓█",
    "      ▓▓█ ▓▓█ ▄▄▄",
    "      ▓▓█ ▓▓█ ▓▓█",
    "      ▓▓█ ▓▓█ ▓▓█   y",
    "  └",
    "          x"},

   {"z        ▄███▄",
    "       ▓▓▓▓▓▓▓▓▓",
    "      ▒▒▒▒▒▒▒▒▒▒▒▒",
    "    ░░░░░░░░░░░░░",
    "                    y",
    "  └",
    "          x"},

   {"",
    "      ░░▒▒▒▒▒▒▒░░░",
    "y    ░▒▒▓▓███▓▓▒▒░░",
    "     ░░▒▒▓▓██▓▓▒▒▒░",
    "      ░░░▒▒▒▒▒▒░░░",
    "  └",
    "           x"},
};

// Two views in one picture, the right one 12 columns after the left, as in pair_edges.
constexpr SketchArt scatter_pair_art =
   {"z           z",
    "    •  •         •",
    "   •│ •│       • │ •",
    "   ││ │        │•  │",
    "   │  │        ││",
    " └       y   └       y",
    "    x           x"};

constexpr SketchArt surface_pair_art =
   {"z           z",
    "    ▄█▄            ▄█",
    "   ▒▒▒▒▒▒       ▒▒▒▒▒",
    "  ░░░  ░      ░░░░░░",
    "",
    " └       y   └       y",
    "    x           x"};
// clang-format on

enum class Course { Across, Down, Slanting };

/// Where one of an axis' four edges runs in a picture: from its left end, or from its top if it is upright.
struct Edge {
    Axis3D axis;
    // Also the second index into the graph's edge switches.
    int number; ///< 0 is the scale line, which has the tick marks.
    Course course;
    // Counted from the top left of the sketch, not of the screen.
    int column, row, length;
};

using enum Axis3D;
using enum Course;

// clang-format off
constexpr Edge box_edges[] = {
    {X, 0, Across,    3, 5, 14},
    {Y, 0, Slanting, 17, 5,  4},
    {Z, 0, Down,      2, 0,  6},
    {X, 1, Across,    6, 2, 14},
    {Y, 1, Slanting,  3, 4,  3},
};
// The floor lies one row higher than in box_edges, and the Z line is one cell longer.
constexpr Edge space_edges[] = {
    {X, 0, Across,    3, 4, 14},
    {Y, 0, Slanting, 17, 4,  4},
    {Z, 0, Down,      2, 0,  7},
    {X, 1, Across,    6, 1, 14},
    {Y, 1, Slanting,  3, 3,  3},
};
// Here the back is marked by an upright at column 8, and the rear X edge starts beside it at
// column 9. No second Y edge is drawn, even if it is switched on.
constexpr Edge spectral_edges[] = {
    {X, 0, Across,    3, 5, 14},
    {Y, 0, Slanting, 17, 5,  4},
    {Z, 0, Down,      2, 0,  6},
    {X, 1, Across,    9, 2, 11},
    {Z, 1, Down,      8, 0,  3},
};
// A flat frame: Y stands upright and Z has no edge, so the Z switches have no effect on this
// picture.
constexpr Edge contour_edges[] = {
    {X, 0, Across,    3, 5, 18},
    {Y, 0, Down,      2, 0,  6},
    {X, 1, Across,    3, 0, 18},
    {Y, 1, Down,     21, 0,  6},
};
// Each scale line is listed twice, the second time 12 columns further right, so one switch shows
// or hides it in both views. Other edges are not drawn for pairs.
constexpr Edge pair_edges[] = {
    {X, 0, Across,    2, 5,  6},
    {Y, 0, Slanting,  8, 5,  3},
    {Z, 0, Down,      1, 0,  6},
    {X, 0, Across,   14, 5,  6},
    {Y, 0, Slanting, 20, 5,  3},
    {Z, 0, Down,     13, 0,  6},
};

/// How a line goes on, and its characters by `TickKind`. There is none for a slanting line with a tick.
struct Stroke {
    // A slanting line goes one column right and one row up per cell; a column step of 0 makes a
    // line upright.
    int column_step, row_step;
    int tick_spacing;
    std::array<std::string_view, 4> characters;
};
// The entries stand in the order of Course. In each, the first character is the plain line and the
// last has ticks on both sides.
constexpr EnumArray<Course, Stroke, 3> strokes = {{{
    {1,  0, 3, {"─", "┬", "┴", "┼"}},
    {0,  1, 2, {"│", "┤", "├", "┼"}},
    {1, -1, 2, {"/", "/", "/", "/"}},
}}};
// clang-format on

const SketchArt& art_of(const Graph3D& graph) {
    if (graph.second_surface)
        return graph.type == PlotType3D::Scatter ? scatter_pair_art : surface_pair_art;
    // The remainder keeps an unknown type inside the table: with 10 drawings, code 12 would show
    // drawing 2.
    return type_art[static_cast<std::size_t>(graph.type) % std::size(type_art)];
}

std::span<const Edge> edges_of(const Graph3D& graph) {
    // Tested before the type, as in art_of, so that a pair's drawing gets the pair's edges.
    if (graph.second_surface)
        return pair_edges;
    switch (graph.type) {
    case PlotType3D::Space: return space_edges;
    case PlotType3D::Spectral: return spectral_edges;
    case PlotType3D::Contour: return contour_edges;
    default: return box_edges;
    }
}

// Makes up for the missing slanting characters with ticks: a dash goes to the left for Inside, to
// the right for Outside, and on both sides for Crossed. Off adds nothing.
void draw_ticks_beside(Sketch& sketch, TickKind kind, int column, int row) {
    if (kind == TickKind::Inside || kind == TickKind::Crossed)
        sketch.put_behind("-", column - 1, row);
    if (kind == TickKind::Outside || kind == TickKind::Crossed)
        sketch.put_behind("-", column + 1, row);
}

void draw_edge(Sketch& sketch, const Edge& edge, TickKind ticks) {
    const Stroke& stroke = strokes[edge.course];
    for (int cell = 0; cell < edge.length; ++cell) {
        // Ticks begin at the second cell, which leaves the corner plain. An edge of 14 cells with
        // spacing 3 has them at cells 1, 4, 7, 10 and 13; from column 3 these are columns 4, 7,
        // 10, 13 and 16.
        const TickKind kind = cell % stroke.tick_spacing == 1 ? ticks : TickKind::Off;
        // The slanting Y edge from column 17, row 5 runs through (18, 4) and (19, 3) to (20, 2).
        const int column = edge.column + cell * stroke.column_step, row = edge.row + cell * stroke.row_step;
        sketch.put_behind(stroke.characters[static_cast<std::size_t>(kind) % stroke.characters.size()], column, row);
        if (edge.course == Slanting)
            draw_ticks_beside(sketch, kind, column, row);
    }
}

/// The edges of the axis box that are switched on; the first edge of an axis carries its major ticks.
void spec3d_box_picture(Sketch& sketch, const Graph3D& graph) {
    // An edge that is missing from the table stays undrawn whatever its switch says.
    for (const Edge& edge : edges_of(graph))
        if (graph.edges[edge.axis][edge.number])
            draw_edge(sketch, edge, edge.number == 0 ? graph.axes[edge.axis].major_kind : TickKind::Off);
}

} // namespace

void spec3d_type_picture(const Graph3D& graph) {
    Sketch sketch(art_of(graph), type_picture_width);
    spec3d_box_picture(sketch, graph);
    // The sketch begins at screen row 2, so its row 5 appears in row 7.
    sketch.draw({.column = 0, .row = 2}, black_sketch);
}

} // namespace nuv::editors
