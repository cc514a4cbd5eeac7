/*
 * Writes and reads the part of a style file that belongs to 2D graphs: one `FrameStyle`, then as
 * many `PlotStyle` entries as its count says. The same transfer functions serve both directions,
 * and the `StyleTransfer` they are given decides which way the values go. Saving collects from the
 * record and then writes; retrieving reads everything and then transfers. The built-in style is
 * written in the same form, with an entry for every possible plot.
 */
#include "editors/shared/style/style_body.hpp"
#include "platform/machine/memory.hpp"

#include <algorithm>
#include <vector>

namespace nuv::editors {
namespace {

/// The start of the body; `plot_count` plot styles follow.
struct FrameStyle {
    PageStyle page;
    TextStyle figures;
    EnumArray<AxisId, AxisLook, 4> axes;
    LineStyle gridline;
    std::array<LineStyle, 4> limits;
    u8 plot_count;
};
// The struct is written and read as a whole, so its size is part of the file format. With ten
// plots the body takes 75 + 10 * 23 = 305 bytes.
static_assert(sizeof(FrameStyle) == 75);

struct PlotStyle {
    LineStyle fit_line;
    TextStyle figures;
    MarkerStyle marker;
    FillStyle fill;
    LineStyle line;
    LineStyle connecting_line;
    TextStyle x_captions;
    TextStyle y_captions;
    LineStyle ellipse_line;
};
static_assert(sizeof(PlotStyle) == 23);

constexpr TextStyle default_figures{.colour = 6, .size = 2};

/// Also what is written for a plot that has no categories.
constexpr TextStyle default_captions{.colour = 2, .size = 3};

/// What tells one plot from the next in the built-in style.
struct PlotLook {
    // Used for the marker, the fill and the line alike.
    u8 colour;
    MarkerType marker;
    u8 pattern;
    LineType line;
};

// clang-format off
constexpr std::array<PlotLook, max_plots> default_plot_looks{{
    { 1, MarkerType::Circle,         3, LineType::Solid},
    { 5, MarkerType::Triangle,       4, LineType::LongDashes},
    {15, MarkerType::Square,         5, LineType::Dots},
    {10, MarkerType::Circle,         6, LineType::DashDot},
    {14, MarkerType::Plus,           7, LineType::Dashes},
    {11, MarkerType::Asterisk,       0, LineType::DashDotDot},
    {12, MarkerType::FilledDiamond,  1, LineType::ShortDashes},
    { 8, MarkerType::FilledTriangle, 2, LineType::Solid},
    { 9, MarkerType::FilledSquare,   3, LineType::LongDashes},
    {13, MarkerType::FilledCircle,   4, LineType::Dots},
}};
// clang-format on

constexpr FrameStyle default_frame_style() {
    FrameStyle frame{.page = built_in_page_style,
                     .figures = default_figures,
                     .gridline = {.type = LineType::Dots, .colour = 3},
                     .plot_count = max_plots};
    frame.axes.items.fill(default_axis_look(true));
    frame.limits.fill({.type = LineType::Solid, .colour = 5});
    return frame;
}

// Slot 1, for example, gets triangles, fill pattern 4 and long dashes, all in colour 5. Only the
// captions of slot 0 depart from `default_captions`, with colour 1 in place of 2.
constexpr PlotStyle default_plot_style(std::size_t slot) {
    const PlotLook& look = default_plot_looks[slot];
    const TextStyle captions = slot == 0 ? TextStyle{.colour = 1, .size = 3} : default_captions;
    return {.fit_line = {.type = LineType::Solid, .colour = 10},
            .figures = default_figures,
            .marker = {.type = look.marker, .colour = look.colour, .size = 2},
            .fill = {.pattern = look.pattern, .colour = look.colour},
            .line = {.type = look.line, .colour = look.colour},
            .connecting_line = {.type = LineType::Solid, .colour = 15},
            .x_captions = captions,
            .y_captions = captions,
            .ellipse_line = {.type = LineType::Solid, .colour = 10}};
}

// Leaves `plot_count` alone, since the number of plots is no part of the look; `write` sets it and
// `read` uses it.
void transfer_frame(StyleTransfer move, FrameStyle& frame, SharedRecord& record) {
    GeneralRecord2D& general = deref(record.g2d.general_record);
    transfer_page(move, frame.page, record);
    move.bytes(frame.figures, record.g2d.figures.style);
    for (const AxisId axis : all_axes_2d)
        transfer_axis(move, frame.axes[axis], general.axes[axis]);
    move.bytes(frame.gridline, general.gridline);
    for (std::size_t i = 0; i < frame.limits.size(); ++i)
        move.bytes(frame.limits[i], general.limits.items[i].line);
}

void transfer_plot(StyleTransfer move, PlotStyle& style, PlotRecord2D& plot) {
    move.bytes(style.fit_line, plot.fit.line);
    move.bytes(style.figures, plot.figures.style);
    move.bytes(style.marker, plot.marker);
    move.bytes(style.fill, plot.fill);
    move.bytes(style.line, plot.line);
    move.bytes(style.connecting_line, plot.connecting_line);
    // Caption styles live in the category records, which a plot need not have. Without one the
    // style's captions stay untouched: in `write` they keep the defaults set beforehand, and in
    // `read` the file's captions are passed over.
    if (plot.x_categories)
        move.bytes(style.x_captions, deref(plot.x_categories).caption_style);
    if (plot.y_categories)
        move.bytes(style.y_captions, deref(plot.y_categories).caption_style);
    move.bytes(style.ellipse_line, plot.ellipse_line);
}

void write_default(ByteWriter& out) {
    out.write(default_frame_style());
    for (std::size_t slot = 0; slot < max_plots; ++slot)
        out.write(default_plot_style(slot));
}

// The record is taken by value because the transfer functions need one that is not const. What its
// pointers lead to is not copied with it.
void write(ByteWriter& out, SharedRecord record) {
    const StyleTransfer collect(StyleTransfer::Collect);
    FrameStyle frame{.plot_count = static_cast<u8>(record.g2d.plots().size())};
    transfer_frame(collect, frame, record);
    out.write(frame);
    for (const FarPtr<PlotRecord2D> plot : record.g2d.plots()) {
        PlotStyle style{.x_captions = default_captions, .y_captions = default_captions};
        transfer_plot(collect, style, deref(plot));
        out.write(style);
    }
}

void read(ByteReader& in, StyleTransfer move, SharedRecord& record) {
    auto frame = in.read<FrameStyle>();
    // The count is a byte from the file and may exceed the slots of a graph, so it is capped: a
    // count of 12 gives ten styles. The cap also keeps `slot` within `plot_records` below.
    std::vector<PlotStyle> styles(std::min<std::size_t>(frame.plot_count, max_plots));
    // All reading comes before the first transfer, so a read that does not return leaves the
    // record as it was.
    in.read_array(std::span(styles));

    transfer_frame(move, frame, record);
    // Styles go to plots by slot. With three styles in the file, plots from the fourth slot on
    // keep what they have; a style whose slot holds no plot is dropped.
    for (std::size_t slot = 0; slot < styles.size(); ++slot)
        if (PlotRecord2D* plot = try_deref(record.g2d.plot_records[slot]))
            transfer_plot(move, styles[slot], *plot);
}

} // namespace

const StyleBody body_2d{write_default, write, read};

} // namespace nuv::editors
