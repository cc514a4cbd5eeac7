/*
 * Builds the rows of settings that have one column for each axis, with fields bound to the graph's
 * general record. Changes of type and mode pass through `rescale`, which scales an automatic axis
 * to its data and then lets a Y scale lead the other one. The manual limits are put by before that
 * scaling can overwrite them. Rows about scales have three columns, as the top X axis shares the
 * scale of the lower one; the rest have four.
 */
#include "editors/spec2d/general/axis_rows.hpp"

#include "common/graph/label_tables.hpp"
#include "common/text/strings.hpp"
#include "editors/shared/forms/list_fields.hpp"
#include "editors/shared/forms/number_fields.hpp"
#include "editors/shared/layout/screen_parts.hpp"
#include "editors/shared/windows/scale_values.hpp"

namespace nuv::editors {

namespace {

constexpr int label_width = 14;
constexpr int column_width = 9;

// Each cell takes a blank and nine columns after the label, so cell n, counted from 0, starts 15 +
// 10n columns in: the third one at 35.
template <class Axes, class Cell>
FormRow row_of(std::string_view label, const Axes& axes, Cell cell) {
    FormRow row = str_pad_blank(label, label_width);
    for (const AxisId axis : axes)
        row += " " + cell(axis);
    return row;
}

/// An automatic scale is scaled again when its type or mode changes, and a Y scale with data leads the other one.
void rescale(Editor2D& editor, AxisId axis) {
    ScaleRecord& scale = editor.general.scales[axis];
    const bool made_linear =
        scale.automatic() && axis_autoscale(editor.graph, axis, scale) == Autoscaled::LogNotPositive;
    // The other scale is led after the scaling, so that it gets the new limits, and before the
    // error is shown.
    editor.lead_other_y_scale(axis);
    if (made_linear)
        editor.report(ErrorNumber::LogNotPositive);
}

/// The manual limits are put by while a scale is automatic.
void gen2d_scale_mode_changed(GeneralRecord2D& general, AxisId axis, ScalingMode mode) {
    ScaleRecord& scale = general.scales[axis];
    ScaleRecord& manual = general.manual_scales[axis];
    // Read before the mode is overwritten: limits are copied just when the scale passes between
    // automatic and manual. A change from AUTO/0 to AUTO leaves the put-by limits alone.
    const bool was_automatic = scale.automatic();
    scale.mode = mode;
    if (scale.automatic() && !was_automatic)
        copy_scale_to(scale, manual);
    else if (!scale.automatic() && was_automatic && manual.step != 0)
        copy_scale_to(manual, scale);
}

FormRow scale_type_slot(Editor2D& editor, AxisId axis) {
    ScaleRecord& scale = editor.general.scales[axis];
    // Worked out once, when the row is built, whereas the mode is looked up at each test for
    // protection. A manual scale can thus have its type changed even without data.
    const bool has_data = axis_data_range(editor.graph, axis).has_value();
    return slot(column_width, list_field(scale.type, {"LINEAR   ", "LOGARITHM"})
                                  .protected_when([&scale, has_data] { return !has_data && scale.automatic(); })
                                  .on_change([&editor, axis](Form&) { rescale(editor, axis); }));
}

FormRow scaling_slot(Editor2D& editor, AxisId axis) {
    GeneralRecord2D& general = editor.general;
    // Setting the mode through a function puts the manual limits by before `rescale` writes
    // automatic ones into the same record. The chosen index is cast to ScalingMode, so the texts
    // below must keep the order of that type.
    const IntegerRef mode(
        [&general, axis] { return static_cast<int>(general.scales[axis].mode); },
        [&general, axis](int chosen) { gen2d_scale_mode_changed(general, axis, ScalingMode(chosen)); });
    return slot(
        column_width,
        list_field(mode, {"AUTO/0   ", "AUTO     ", "MANUAL/0 ", "MANUAL   "}).on_change([&editor, axis](Form&) {
            rescale(editor, axis);
            if (axis != AxisId::LowerX) // a scale that has become automatic may follow the other one now
                editor.lead_other_y_scale(other_y_axis(axis));
        }));
}

/// Max, Step and Min are typed only while the scale is manual.
FormRow limit_row(Editor2D& editor, std::string_view label, le::f32 ScaleRecord::*limit) {
    return row_of(label, scaled_axes_2d, [&](AxisId axis) {
        ScaleRecord& scale = editor.general.scales[axis];
        return slot(column_width, float_field(scale.*limit)
                                      .protected_when([&scale] { return scale.automatic(); })
                                      .on_change([&editor, &scale, axis, limit](Form&) {
                                          // A following Y scale gets just the limit that was
                                          // typed, not the whole scale. The test for the lower X
                                          // axis comes first because `other_y_axis` would take it
                                          // for a partner of LeftY.
                                          if (axis != AxisId::LowerX && editor.follows(other_y_axis(axis)))
                                              editor.general.scales[other_y_axis(axis)].*limit = scale.*limit;
                                      }));
    });
}

/// The layers of a layered graph stand where the values of the right and top axes would.
void scale_values_changed(Editor2D& editor, AxisId axis) {
    GeneralRecord2D& general = editor.general;
    // Hidden values need no texts, so choosing TEXT for them does not open the editor.
    const bool hidden = editor.graph.mode == Graph2DMode::Layered && (axis == AxisId::RightY || axis == AxisId::TopX);
    if (general.axes[axis].values_mode != ValuesMode::Text || hidden)
        return;
    // The top X axis has no scale or table of its own here: its texts are edited in those of the
    // lower X axis, and a change shows on both.
    const AxisId scaled = scaled_axis_of(axis);
    axis_desc_editor(editor.kit, editor.arena, general.scale_tables[scaled], general.scales[scaled],
                     static_cast<int>(scaled));
    // Sorted after the editor has closed, as the entries may have been typed in any order.
    axis_desc_sort(general.scale_tables.items);
}

FormRow scale_values_slot(Editor2D& editor, AxisId axis) {
    return slot(column_width, list_field(editor.general.axes[axis].values_mode, {"OFF    ", "NUMERIC", "TEXT   "})
                                  .on_change([&editor, axis](Form&) { scale_values_changed(editor, axis); }));
}

/// While the renderer chooses an axis' format, its field keeps the cursor until an arrow key moves it on.
constexpr KeyCode cursor_keys[] = {key::up, key::down, key::left, key::right};

// Seven columns for the kind, a blank and one for the size fill the nine of a cell.
FormRow tick_slots(TickKind& kind, u8& size) {
    return {"^w[7] ^w[1]", {list_field(kind, {"OFF", "OUTSIDE", "INSIDE", "CROSSED"}), size_field(size)}};
}

FormRow scale_line_slots(AxisStyle& axis) {
    return slot(3, switch_field(axis.line_on)) + "  " + pen_slots(axis.line);
}

} // namespace

std::vector<FormRow> axis_rows(Editor2D& editor) {
    auto& axes = editor.general.axes;
    return {
        heading("               left-Y    lower-X   right-Y   top-X"),
        row_of("Scale type:", scaled_axes_2d, [&](AxisId axis) { return scale_type_slot(editor, axis); }),
        row_of("Scaling:", scaled_axes_2d, [&](AxisId axis) { return scaling_slot(editor, axis); }),
        limit_row(editor, "Max:", &ScaleRecord::max),
        limit_row(editor, "Step:", &ScaleRecord::step),
        limit_row(editor, "Min:", &ScaleRecord::min),
        row_of("Scale values:", all_axes_2d, [&](AxisId axis) { return scale_values_slot(editor, axis); }),
        row_of("Value format:", all_axes_2d,
               [&](AxisId axis) {
                   // The references to `axes` point into the general record, not to a local copy,
                   // so the fields can outlive this function.
                   return value_format_slot(axes[axis], {.word = "AUTOMATIC", .moving_keys = cursor_keys},
                                            column_width);
               }),
        row_of("Major tick-m/\xE4", all_axes_2d,
               [&](AxisId axis) { return tick_slots(axes[axis].major_kind, axes[axis].major_size); }),
        row_of("Minor tick-m/\xE4", all_axes_2d,
               [&](AxisId axis) { return tick_slots(axes[axis].minor_kind, axes[axis].minor_size); }),
        row_of("Scale line:", all_axes_2d, [&](AxisId axis) { return scale_line_slots(axes[axis]); }),
    };
}

} // namespace nuv::editors
