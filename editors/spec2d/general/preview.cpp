/*
 * Draws a small sketch of the graph in character cells from the current settings, anew at each
 * call. Axis lines, ticks and values come from one table that describes the four axes, and they
 * meet at shared marked columns and rows. Later steps overwrite earlier ones, so the order of
 * drawing decides what is seen: blank paper, axes, layers, gridlines and finally the picture of
 * the graph type.
 */
#include "editors/spec2d/general/preview.hpp"

#include "editors/shared/layout/sketch.hpp"
#include "editors/spec2d/general/type_pictures.hpp"
#include "platform/machine/code_page.hpp"

namespace nuv::editors {

namespace {

// 24 columns by 10 rows, within the 25 columns that the screen leaves blank beside the axis block.
constexpr machine::CellRect paper{.left = 0, .top = 1, .right = 23, .bottom = 10};
/// The cells of the four axes; the plots lie between them.
constexpr machine::CellRect frame{.left = 2, .top = 3, .right = 19, .bottom = 9};
/// The layers of a layered graph reach so far.
constexpr int layer_top = 1, layer_right = 22;

/// Where ticks, values and gridlines stand.
constexpr std::array marked_columns{9, 16};
constexpr std::array marked_rows{5, 7};

/// How an axis is sketched.
struct AxisSketch {
    bool upright;
    int place;                 ///< its column or row
    int value_place;           ///< that of its values
    // The first character is the bare line; it is never drawn as a tick, since kind 0 is passed
    // over.
    std::u32string_view ticks; ///< for each `TickKind`
};

// The entries are found by AxisId: left Y, lower X, right Y, top X. Outside and inside ticks are
// mirrored between opposite axes, so that outside points away from the frame on each side.
constexpr EnumArray<AxisId, AxisSketch, 4> sketches{{{
    {true, frame.left, frame.left - 1, U"│┤├┼"},
    {false, frame.bottom, frame.bottom + 1, U"─┬┴┼"},
    {true, frame.right, frame.right + 1, U"│├┤┼"},
    {false, frame.top, frame.top - 1, U"─┴┬┼"},
}}};

// A character that the code page lacks becomes a blank.
void put(char32_t character, int column, int row, Attribute attribute = black_sketch) {
    scr_put_cell(machine::from_unicode(character).value_or(' '), attribute, column, row);
}

void fill(char32_t character, machine::CellRect cells) {
    for (int row = cells.top; row <= cells.bottom; ++row)
        for (int column = cells.left; column <= cells.right; ++column)
            put(character, column, row);
}

/// Puts two characters at the marked places of an axis, in the given column or row.
void put_marks(const AxisSketch& sketch, int place, char32_t lower, char32_t higher) {
    // Rows count downwards, so the higher mark of an upright axis goes to the first marked row, 5,
    // and the lower one to 7. Columns grow to the right and need no such exchange.
    if (sketch.upright) {
        put(higher, place, marked_rows.front());
        put(lower, place, marked_rows.back());
    } else {
        put(lower, marked_columns.front(), place);
        put(higher, marked_columns.back(), place);
    }
}

void preview_axis_line(const AxisSketch& sketch, bool on) {
    // The ends stop one cell short of the corners, which are drawn separately and need both of
    // their lines.
    if (on && sketch.upright)
        fill(U'│', {sketch.place, frame.top + 1, sketch.place, frame.bottom - 1});
    else if (on)
        fill(U'─', {frame.left + 1, sketch.place, frame.right - 1, sketch.place});
}

void preview_ticks(const AxisSketch& sketch, TickKind major_kind) {
    // The upper bound keeps a stored kind outside the four known ones from reading past the
    // string.
    if (const auto kind = static_cast<std::size_t>(major_kind); kind != 0 && kind < sketch.ticks.size())
        put_marks(sketch, sketch.place, sketch.ticks[kind], sketch.ticks[kind]);
}

// The two marks merely stand for a lower and a higher value; numbers and texts from the graph are
// not read.
void preview_scale_values(const AxisSketch& sketch, ValuesMode mode) {
    if (mode == ValuesMode::Numeric)
        put_marks(sketch, sketch.value_place, U'¼', U'½');
    else if (mode == ValuesMode::Text)
        put_marks(sketch, sketch.value_place, sketch.upright ? U'º' : U'²', sketch.upright ? U'ª' : U'ⁿ');
}

void preview_corners(const GeneralRecord2D& general) {
    const auto corner = [&](char32_t character, AxisId upright, AxisId level) {
        if (general.axes[upright].line_on && general.axes[level].line_on)
            put(character, sketches[upright].place, sketches[level].place);
    };
    corner(U'┌', AxisId::LeftY, AxisId::TopX);
    corner(U'┐', AxisId::RightY, AxisId::TopX);
    corner(U'└', AxisId::LeftY, AxisId::LowerX);
    corner(U'┘', AxisId::RightY, AxisId::LowerX);
}

void preview_layered() {
    fill(U'─', {frame.left, layer_top, layer_right, layer_top});
    fill(U'│', {layer_right, layer_top, layer_right, frame.bottom});
    // The marks go to the layer's own edge instead of the place in the axis table. Corners follow
    // the lines and replace their ends.
    put_marks(sketches[AxisId::TopX], layer_top, U'┬', U'┬');
    put_marks(sketches[AxisId::RightY], layer_right, U'┤', U'┤');
    put(U'┌', frame.left, layer_top);
    put(U'┐', layer_right, layer_top);
    put(U'┘', layer_right, frame.bottom);
}

// The lines run between the axes at the same places as the ticks and leave the axis cells
// untouched.
void preview_gridlines(GridMode mode) {
    if (mode == GridMode::X || mode == GridMode::Both)
        for (const int column : marked_columns)
            fill(U'·', {column, frame.top + 1, column, frame.bottom - 1});
    if (mode == GridMode::LeftY || mode == GridMode::Both)
        for (const int row : marked_rows)
            fill(U'·', {frame.left + 1, row, frame.right - 1, row});
}

void preview_graph_type(const TypePicture& picture, Attribute attribute) {
    for (int row = 0; row < std::ssize(picture); ++row)
        for (int column = 0; column < std::ssize(picture[row]); ++column)
            if (picture[row][column] != U' ')
                put(picture[row][column], frame.left + 1 + column, frame.top + 1 + row, attribute);
}

} // namespace

void gen2d_preview(const Editor2D& editor) {
    const bool layered = editor.graph.mode == Graph2DMode::Layered;
    // Clears what the last call drew; otherwise a line that was switched off would remain.
    fill(U' ', paper);
    for (const AxisId axis : all_axes_2d) {
        const AxisStyle& style = editor.general.axes[axis];
        // The line comes before the ticks, which replace single cells of it. Ticks are drawn even
        // when the line is off.
        preview_axis_line(sketches[axis], style.line_on);
        preview_ticks(sketches[axis], style.major_kind);
        if (!layered || axis == AxisId::LeftY || axis == AxisId::LowerX)
            preview_scale_values(sketches[axis], style.values_mode);
    }
    preview_corners(editor.general);
    if (layered)
        preview_layered();
    preview_gridlines(editor.general.grid_mode);

    // The remainder brings the stored number into the range of slots. The bar style of this one
    // plot stands for the whole graph.
    const PlotRecord2D& first_shown = editor.plot(editor.graph.editor.shown_plots.front() % max_plots);
    preview_graph_type(type_picture(editor.graph.plot_type, first_shown.bar_style),
                       editor.kit.colours().in_colour ? red_sketch : black_sketch);
}

} // namespace nuv::editors
