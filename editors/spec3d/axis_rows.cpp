/*
 * Builds the rows of form fields for the three axes of the 3D box. Most rows come from per_axis,
 * which puts a label before one cell for each axis; the switches of the other edges or a gridline
 * choice are appended on the right. Most fields edit the graph record in place, while changes of
 * scale type, scaling and value mode also run further code. The order of the fields matters, since
 * field_3d counts them.
 */
#include "editors/spec3d/axis_rows.hpp"

#include "common/graph/label_tables.hpp"
#include "editors/shared/forms/list_fields.hpp"
#include "editors/shared/forms/number_fields.hpp"
#include "editors/shared/layout/screen_parts.hpp"
#include "editors/shared/windows/scale_values.hpp"
#include "editors/spec3d/scales.hpp"

namespace nuv::editors {

namespace {

constexpr int label_width = 13;
constexpr int cell_width = 8;

/// A label and a cell for each axis.
FormRow per_axis(const char* label, const std::function<FormRow(Axis3D)>& cell) {
    // The width is 13 + 3 * (1 + 8) + 2 = 42 columns, which leaves 14 of the 56 for the edges and
    // gridlines.
    FormRow row = padded(label, label_width);
    for (const Axis3D axis : all_axes_3d)
        row += " " + padded(cell(axis), cell_width);
    return row + "  ";
}

FormRow scale_type_row(Graph3D& graph) {
    return per_axis("Scale type:", [&](Axis3D axis) {
        // The fields of X and Y are protected, so only Z can be made logarithmic here.
        return slot(cell_width, list_field(graph.scales[axis].type, {"LINEAR", "LOGAR."})
                                    .protect(axis != Axis3D::Z)
                                    .on_change([&graph, axis](Form&) { spec3d_rescale(graph, axis); }));
    });
}

FormRow scaling_row(Graph3D& graph) {
    return per_axis("Scaling:", [&](Axis3D axis) {
        // The choice goes through a setter rather than straight into the record, so that
        // spec3d_scale_mode_changed sees each change. The row number is the ScalingMode value
        // itself, so the names below must keep the order of that enum.
        const IntegerRef mode([&graph, axis] { return byte_of(graph.scales[axis].mode); },
                              [&graph, axis](int row) { spec3d_scale_mode_changed(graph, axis, ScalingMode(row)); });
        return slot(cell_width, list_field(mode, {"AUTO/0", "AUTO/M", "MANUAL/0", "MANUAL/M"}));
    });
}

/// Max, Step and Min are typed only while the scale is manual.
FormRow limit_row(Graph3D& graph, const char* label, le::f32 ScaleRecord::*limit) {
    return per_axis(label, [&](Axis3D axis) {
        ScaleRecord& scale = graph.scales[axis];
        // The condition looks at the record in the graph, so the field locks and unlocks as the
        // mode changes.
        return slot(cell_width, float_field(scale.*limit).protected_when([&scale] { return scale.automatic(); }));
    });
}

/// The rows of each scale table stay in the order of their coordinates.
void spec3d_sort_scale_tables(Graph3D& graph) {
    axis_desc_sort(graph.scale_tables.items);
}

void offer_scale_texts(FormKit& kit, GraphSession& session, Axis3D axis) {
    Graph3D& graph = session.record().g3d;
    // A contour plot shows no Z axis, so choosing TEXT for it opens no editor.
    const bool axis_shows = axis != Axis3D::Z || graph.type != PlotType3D::Contour;
    if (graph.axes[axis].values_mode != ValuesMode::Text || !axis_shows)
        return;
    axis_desc_editor(kit, session.arena(), graph.scale_tables[axis], graph.scales[axis], static_cast<int>(axis));
    spec3d_sort_scale_tables(graph);
}

FormRow scale_values_row(GraphSession& session) {
    return per_axis("Scale values:", [&](Axis3D axis) {
        return slot(cell_width,
                    list_field(session.record().g3d.axes[axis].values_mode, {"OFF", "NUMERIC", "TEXT"})
                        .on_change([&session, axis](Form& form) { offer_scale_texts(form.kit(), session, axis); }));
    });
}

/// While the renderer chooses an axis' format, its field has only the screen's keys, Esc and the cursor keys.
constexpr KeyCode moving_keys[] = {key::esc, key::up, key::left, key::right, key::down};

FormRow value_format_row(Graph3D& graph, const KeyCallback& screen_keys) {
    const GeneralFormat automatic{.word = "  AUTO  ", .moving_keys = moving_keys, .screen_keys = screen_keys};
    return per_axis("Value format:",
                    [&](Axis3D axis) { return value_format_slot(graph.axes[axis], automatic, cell_width); });
}

FormRow tick_row(Graph3D& graph, const char* label, TickKind AxisStyle::*kind, u8 AxisStyle::*size) {
    return per_axis(label, [&](Axis3D axis) {
        AxisStyle& style = graph.axes[axis];
        // 5 columns for the kind, 2 blanks and 1 column for the size fill the 8 of a cell.
        return FormRow("^w[5]  ^w[1]",
                       {list_field(style.*kind, {"OFF", "OUT", "IN", "CROSS"}), size_field(style.*size)});
    });
}

FormRow scale_line_row(Graph3D& graph) {
    return per_axis("Scale line:", [&](Axis3D axis) {
        // The first edge is the one that carries the scale, so its switch stands here and not with
        // edges 2 to 4.
        return slot(3, switch_field(graph.edges[axis].front())) + " " + pen_slots(graph.axes[axis].line);
    });
}

/// The switches of edge 2, 3 or 4 of each axis.
FormRow other_edges(Graph3D& graph, int number) {
    FormRow row = std::to_string(number) + ":";
    for (const Axis3D axis : all_axes_3d)
        row += " " + slot(3, switch_field(graph.edges[axis].at(number - 1)));
    return row;
}

FormRow gridlines(Graph3D& graph, const char* label, BoxFace wall) {
    // The comparisons rely on the order of BoxFace: X walls first, then Y, then Z. MaxX gives Y
    // and Z, MaxY gives X and Z, MinZ gives X and Y, the two directions that lie in the wall.
    const std::string_view first = wall <= BoxFace::MaxX ? "Y" : "X";
    const std::string_view second = wall >= BoxFace::MinZ ? "Y" : "Z";
    return padded(label, 5) + slot(4, list_field(graph.wall_grids[wall], {"NONE", first, second, "BOTH"}));
}

} // namespace

std::vector<FormRow> axis_rows(GraphSession& session, const KeyCallback& screen_keys) {
    Graph3D& graph = session.record().g3d;
    // clang-format off
    return {
        heading("              x1       y1       z1           x   y   z"),
        scale_type_row(graph)                         + other_edges(graph, 2),
        scaling_row(graph)                            + other_edges(graph, 3),
        limit_row(graph, "Max:", &ScaleRecord::max)   + other_edges(graph, 4),
        limit_row(graph, "Step:", &ScaleRecord::step) + heading("Gridlines"),
        limit_row(graph, "Min:", &ScaleRecord::min)   + gridlines(graph, "xy:", BoxFace::MinZ),
        scale_values_row(session)                     + gridlines(graph, "xz:", BoxFace::MaxY),
        value_format_row(graph, screen_keys)          + gridlines(graph, "zy:", BoxFace::MaxX),
        tick_row(graph, "Major tick-m:", &AxisStyle::major_kind, &AxisStyle::major_size)
                                                      + gridlines(graph, "xy':", BoxFace::MaxZ),
        tick_row(graph, "Minor tick-m:", &AxisStyle::minor_kind, &AxisStyle::minor_size)
                                                      + gridlines(graph, "xz':", BoxFace::MinY),
        scale_line_row(graph)                         + gridlines(graph, "zy':", BoxFace::MinX),
    };
    // clang-format on
}

} // namespace nuv::editors
