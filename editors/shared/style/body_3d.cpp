/*
 * Writes and reads the part of a style file that belongs to 3D graphs. Unlike the 2D body it has
 * one fixed size, with an entry for every plot slot and no count. A single `transfer` lists what
 * the style covers and works in both directions, so saving and retrieving cannot differ in their
 * fields.
 */
#include "editors/shared/style/style_body.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::editors {
namespace {

// Shares its name with the struct of the 2D body; the unnamed namespaces keep the two apart.
struct PlotStyle {
    LineStyle z_line;
    MarkerStyle marker;
};

struct Style3D {
    PageStyle page;
    ViewPoint3D view_point;
    BoxProportions proportions;
    Options3D options;
    EnumArray<Axis3D, AxisLook, 3> axes;
    std::array<PlotStyle, max_plots> plots;
};
// The body is moved as one block, so any change of size or member order changes the file format.
static_assert(sizeof(Style3D) == 185);

// A member that is not named, such as the type of the `x_lines` pen, keeps the initial value of
// its own struct.
constexpr Options3D default_options{
    .gridline = {.type = LineType::Dots, .colour = 3},
    .value_size = 4,
    .value_colour = 6,
    .reserved1 = {8, 0, 0},
    .figures_style = {.colour = 6, .size = 3},
    .legend_style = {.colour = 6, .size = 4},
    .show_hidden_lines = false,
    .top_colour = 9,
    .top_pattern = solid_pattern,
    .bottom_colour = 8,
    .bottom_pattern = solid_pattern,
    .x_lines = {.on = true, .pen = {.colour = 9}},
    .y_lines = {.on = true, .pen = {.colour = 9}},
    .last_shading_level = 7,
    .shading_colours = {4, 12, 6, 3, 11, 5, 10, 2, 8},
    .trace = {.colour = 1},
    .contour = {.colour = 1},
    .wall_colours = {{13, 6, 3, 7, 8, 2}},
    .wall_patterns = {{solid_pattern, solid_pattern, solid_pattern, solid_pattern, solid_pattern, solid_pattern}},
    .border = {.colour = 1},
};

// By slot. Asterisk comes twice, in slots 1 and 8, which `default_style` tells apart by colours 2
// and 9.
constexpr std::array<MarkerType, max_plots> default_markers{
    MarkerType::Circle,       MarkerType::Asterisk,     MarkerType::FilledDiamond, MarkerType::FilledTriangle,
    MarkerType::FilledSquare, MarkerType::FilledCircle, MarkerType::Diamond,       MarkerType::Triangle,
    MarkerType::Asterisk,     MarkerType::Plus,
};

constexpr Style3D default_style() {
    Style3D style{.page = built_in_page_style,
                  .view_point = {-10.0f, -12.0f, 10.0f},
                  .proportions = {1.0f, 1.0f, 1.0f},
                  .options = default_options};
    style.axes.items.fill(default_axis_look(unset_flag));
    for (std::size_t slot = 0; slot < max_plots; ++slot) {
        // Colours count from 1, so slot 0 gets colour 1 and slot 9 colour 10.
        const auto colour = static_cast<u8>(slot + 1);
        style.plots[slot] = {.z_line = {.type = LineType::Dots, .colour = colour},
                             .marker = {.type = default_markers[slot], .colour = colour, .size = 4}};
    }
    return style;
}

void transfer(StyleTransfer move, Style3D& style, SharedRecord& record) {
    Graph3D& graph = record.g3d;
    transfer_page(move, style.page, record);
    // The three coordinates move as one value, and x alone tells whether the graph's are missing.
    // The proportions below are treated alike.
    move.whole(style.view_point, graph.view_point, is_missing_value(graph.view_point.x));
    move.whole(style.proportions, graph.proportions, is_missing_value(graph.proportions.x));
    move.bytes(style.options, graph.options);
    for (const Axis3D axis : all_axes_3d)
        transfer_axis(move, style.axes[axis], graph.axes[axis]);
    for (std::size_t slot = 0; slot < max_plots; ++slot) {
        // Every slot must lead to a plot record, whether or not the plot is in use, because the
        // pointer is not tested here as it is in the 2D body.
        Plot3DRecord& plot = deref(graph.plot_records[slot]);
        move.bytes(style.plots[slot].z_line, plot.z_line);
        move.bytes(style.plots[slot].marker, plot.marker);
    }
}

void write_default(ByteWriter& out) {
    out.write(default_style());
}

void write(ByteWriter& out, SharedRecord record) {
    Style3D style{};
    transfer(StyleTransfer(StyleTransfer::Collect), style, record);
    out.write(style);
}

void read(ByteReader& in, StyleTransfer move, SharedRecord& record) {
    // Not const, because `transfer` takes a style that it can also fill.
    auto style = in.read<Style3D>();
    transfer(move, style, record);
}

} // namespace

const StyleBody body_3d{write_default, write, read};

} // namespace nuv::editors
