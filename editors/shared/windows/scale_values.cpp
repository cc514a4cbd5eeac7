#include "editors/shared/windows/scale_values.hpp"

#include "editors/shared/forms/number_fields.hpp"
#include "editors/shared/layout/screen_parts.hpp"
#include "editors/shared/scaling/default_labels.hpp"
#include "platform/machine/sound.hpp"

namespace nuv::editors {

namespace {

void run_window(FormKit& kit, AxisDescTable& table, int axis) {
    std::vector<FormRow> rows = {heading("  Coordinate   Scale value  ")};
    for (std::size_t row = 0; row < AxisDescTable::row_count; ++row)
        rows.push_back(
            {"  ^w[11]  ^w[20] ", {optional_float_field(table.coordinates[row]), text_field(table.labels[row])}});
    Form form(kit, with_rows({.window = {.row = 2, .frame = Frame::DoubleVertical}}, rows));
    form.move_to(35 + 10 * axis, 2);
    form.run();
}

} // namespace

void axis_desc_editor(FormKit& kit, Arena& arena, FarPtr<AxisDescTable>& table, const ScaleRecord& scale, int axis) {
    AxisDescTable rows = table ? deref(table) : AxisDescTable{};
    axis_desc_fill(rows, scale);
    run_window(kit, rows, axis);
    if (!table && !axis_desc_has_labels(rows))
        return;
    if (!table)
        table = arena.alloc_high<AxisDescTable>();
    if (!table)
        return machine::beep();
    deref(table) = rows;
}

void drop_text_without_table(AxisStyle& style, FarPtr<AxisDescTable> table) {
    if (style.values_mode == ValuesMode::Text && !table)
        style.values_mode = ValuesMode::Off;
}

} // namespace nuv::editors
