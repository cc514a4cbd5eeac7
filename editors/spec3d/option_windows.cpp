/*
 * Builds the two windows of detailed 3D settings as rows of labels and input slots. Small helpers
 * turn a setting into slots of a known width, and two row functions fill the halves that
 * graph_type_options_form joins line by line. The fields are made from references into the record
 * that is passed in, so that record has to outlive the form. Both windows share one key handler.
 */
#include "editors/spec3d/option_windows.hpp"

#include "common/text/strings.hpp"
#include "editors/shared/forms/list_fields.hpp"
#include "editors/shared/forms/number_fields.hpp"
#include "editors/shared/layout/screen_parts.hpp"
#include "editors/spec3d/help.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::editors {

namespace {

constexpr int left_width = 31, right_width = 35;
// 71 columns: a blank, 31 for the left half, 3 for the divider with its blanks, 35 for the right
// half, and 1 left over. The 5 has to follow the divider text in graph_type_options_form.
constexpr int options_width = left_width + right_width + 5;
constexpr int plots_width = 62;

// Row 0 is the title bar and 15 rows of settings follow, so the bottom is 15. It has to move when
// rows are added to the halves.
constexpr machine::CellRect left_panel{.left = 0, .top = 0, .right = left_width, .bottom = 15};
constexpr machine::CellRect right_panel{.left = left_width + 1, .top = 0, .right = options_width, .bottom = 15};

/// The windows take only Ctrl-Q and F9; every other key, Enter too, does what the form does with it.
bool spec3d_detail_keys(Form& form, KeyCode key) {
    // The key is tested first, so spec3d_screen_keys is not even called for other keys.
    return (key == key::ctrl('q') || key == key::f(9)) && spec3d_screen_keys(form, key);
}

FormField no_yes_field(Flag& flag) {
    return list_field(flag, {"NO", "YES"});
}

/// A value without colour or size in the left half, where it stands under the switches that have them.
FormRow word(int width, FormField field) {
    constexpr int switch_and_pen_width = 8;
    // A slot of 3 gets 5 blanks after it and a slot of 6 gets 2; both then take 8 columns, as a
    // switch with its pen does.
    return padded(slot(width, std::move(field)), switch_and_pen_width);
}

FormRow mesh_slots(MeshLines& lines) {
    return slot(3, switch_field(lines.on)) + " " + pen_slots(lines.pen);
}

FormRow shading_slots(Options3D& options) {
    FormRow row;
    // Taken by reference, so that each field gets the record's own colour and not a copy that ends
    // with the loop pass.
    for (u8& colour : options.shading_colours)
        row += " " + slot(2, colour_field(colour));
    return row;
}

std::vector<FormRow> surface_and_contour_rows(SharedRecord& record) {
    Graph3D& graph = record.g3d;
    Options3D& options = graph.options;
    const auto row = [](const FormRow& label, const FormRow& slots) { return spread(label, slots, left_width); };
    // The first word of the sizes is dropped, and first_digit makes the numbering of the rest
    // begin at 1.
    const FormField levels =
        choice_field(options.last_shading_level, std::span(vocabulary::sizes).subspan<1>(), {.first_digit = 1});
    // These rows are matched by position with those of box_and_point_rows. Both lists have 15,
    // headings and blank rows included, so a row added here needs a partner there.
    return {
        heading("3D Surfaces"),
        row("Show hidden lines:", word(3, no_yes_field(options.show_hidden_lines))),
        row("Show raw data spikes:", word(3, no_yes_field(graph.spikes))),
        row("X lines color/\xE4:", mesh_slots(options.x_lines)),
        row("Y lines color/\xE4:", mesh_slots(options.y_lines)),
        row("contour color/\xE4:", slot(3, no_yes_field(graph.contour_on)) + " " + pen_slots(options.contour)),
        row("contour hZ: " + slot(7, float_field(graph.contour_step)), "dZ:" + word(8, float_field(graph.floor_drop))),
        row("Optimize    " + slot(3, switch_field(record.fit_points_set)),
            "N:" + word(5, word_field(record.fit_points))),
        row("No. of shading levels", word(1, levels)),
        "Shading colors:",
        row("", shading_slots(options) + "  "),
        row("Bottom surface color:", slot(2, colour_field(options.bottom_colour)) + "  "),
        heading("Contour"),
        row("Style:", word(6, list_field(graph.contour_style, {"LINES", "COLORS"}))),
        row("Legend:", word(3, switch_field(graph.legend_on))),
    };
}

std::vector<FormRow> box_and_point_rows(Graph3D& graph) {
    Options3D& options = graph.options;
    // Only the first plot's points and Z-lines are set in this window. They are the same fields as
    // in row 0 of multiple_plots_form. There must be at least one plot record.
    Plot3DRecord& first_plot = deref(graph.plot_records.front());
    const auto row = [](const FormRow& label, const FormRow& slots) { return spread(label, slots, right_width); };
    // Puts two opposite walls in one row, the second marked with a prime. A wall is named by the
    // two axes it spans, so its faces lie at the ends of the third: "xy" is MaxZ and "xy'" is
    // MinZ.
    const auto walls = [&](const std::string& name, BoxFace face, BoxFace opposite) {
        return row(name + ": " + short_fill_slots(options.wall_patterns[face], options.wall_colours[face]),
                   name + "': " + short_fill_slots(options.wall_patterns[opposite], options.wall_colours[opposite]) +
                       "  ");
    };
    return {
        heading("3D Boxes, Blocks, Lines"),
        row("Border line color/\xE4:", pen_slots(options.border)),
        row("X-margins: " + slot(3, word_field(graph.x_margin)) + "%",
            "Y-margins: " + slot(3, word_field(graph.y_margin)) + "%"),
        "Walls (patterns/colors):",
        walls("xy", BoxFace::MaxZ, BoxFace::MinZ),
        walls("xz", BoxFace::MaxY, BoxFace::MinY),
        walls("zy", BoxFace::MaxX, BoxFace::MinX),
        "",
        heading("3D Scatter, Spikes"),
        heading("Space, Spectral, Trace"),
        row("Points  color/\xE4:", marker_style_slots(first_plot.marker)),
        row("Z-lines color/\xE4:", optional_line_slots(first_plot.z_line)),
        row("Trace line color/\xE4:", pen_slots(options.trace)),
        row("No of spectral planes:", word_slot(3, byte_field(graph.spectral_planes))),
        row("Deviation level:", slot(12, float_field(graph.deviation_level))),
    };
}

} // namespace

// OFF is a word of the style list itself, so a line is switched off through its type and needs no
// flag. Colour and width keep their own slots.
FormRow optional_line_slots(LineStyle& style) {
    return slot(7, list_field(style.type, vocabulary::with(vocabulary::line_styles, "OFF"))) + " " +
           colour_size_slots(style.colour, style.width);
}

FormSpec graph_type_options_form(SharedRecord& record) {
    const std::vector<FormRow> left = surface_and_contour_rows(record);
    const std::vector<FormRow> right = box_and_point_rows(record.g3d);
    std::vector<FormRow> rows = {heading_bar("3D GRAPH TYPE OPTIONS", "<esc>-Back", options_width)};
    // The left half sets the number of rows. A shorter right half makes at() throw, and surplus
    // rows on the right would be left out.
    for (std::size_t row = 0; row < left.size(); ++row)
        rows.push_back(" " + padded(left[row], left_width) + " ^c[b]\xB3^c[t] " + right.at(row));
    return with_rows({.window = {.column = 6, .row = 3, .frame = Frame::Single},
                      .panels = {left_panel, right_panel},
                      .on_key = spec3d_detail_keys},
                     rows);
}

FormSpec multiple_plots_form(Graph3D& graph) {
    std::vector<FormRow> rows = {heading_bar("MULTIPLE 3D PLOT SETTINGS", "<esc>-Back", plots_width),
                                 heading(" Plot#  Points         Z-lines        legend (1)  legend (2)")};
    // Plots are numbered from 0, as in the record. The number is padded to two digits so that the
    // slots stay under their headings: 8 columns come before the points.
    for (std::size_t index = 0; index < graph.plot_records.size(); ++index) {
        Plot3DRecord& plot = deref(graph.plot_records[index]);
        rows.push_back(formatted("  %2zu    ", index) + marker_style_slots(plot.marker) + "   " +
                       optional_line_slots(plot.z_line) + "   " + slot(10, text_field(plot.name)) + "  " +
                       slot(10, scrolling_text_field(plot.label)));
    }
    rows.emplace_back("");
    // One legend style serves all the plots, so it stands once under the table.
    rows.push_back("                                      Legend color/\xE4: " +
                   text_style_slots(graph.options.legend_style));
    return with_rows({.window = {.column = 8, .row = 5, .frame = Frame::Single}, .on_key = spec3d_detail_keys}, rows);
}

} // namespace nuv::editors
