/*
 * Runs the 3D layout screen and settles the record afterwards. The rows are put together from the
 * axis part, the titles and the global settings, and LayoutScreen binds them to the keys and to
 * two option windows. Its run repeats the form until the axis checks pass. Around that,
 * spec3d_layout_screen takes its snapshots before the first edit, writes the working copies back
 * after the last change to them and leaves the choice of the next step to the grid rule.
 */
#include "editors/spec3d/layout_screen.hpp"

#include "editors/shared/forms/list_fields.hpp"
#include "editors/shared/forms/number_fields.hpp"
#include "editors/shared/layout/screen_parts.hpp"
#include "editors/shared/program/error_exit.hpp"
#include "editors/shared/program/working_copies.hpp"
#include "editors/shared/scaling/grid_heights.hpp"
#include "editors/shared/windows/scale_values.hpp"
#include "editors/shared/windows/user_function.hpp"
#include "editors/spec3d/axis_rows.hpp"
#include "editors/spec3d/checks.hpp"
#include "editors/spec3d/field_numbers.hpp"
#include "editors/spec3d/grid_rule.hpp"
#include "editors/spec3d/help.hpp"
#include "editors/spec3d/option_windows.hpp"
#include "editors/spec3d/scales.hpp"
#include "editors/spec3d/type_choices.hpp"
#include "editors/spec3d/type_picture.hpp"

namespace nuv::editors {

namespace {

using Leaving = GridRule::Leaving;

// The position of a word is the value kept in graph.figures, so the order is fixed.
constexpr vocabulary::Words<9> figure_names = {"NONE", "only X", "only Y", "only Z", "X-Y",
                                               "X-Z",  "Y-Z",    "X-Y-Z",  "LABELS"};

/// A surface is a function of x and y.
bool spec3d_user_function_check(UserFunctionWindow& window, Form& form, KeyCode key) {
    return window.check(form, key, FormulaVariables::XAndY);
}

/// "Type:" and "Data:" stand under the picture, beside the last two axis rows.
std::vector<FormRow> upper_rows(GraphSession& session, const KeyCallback& screen_keys) {
    Graph3D& graph = session.record().g3d;
    // Opens the function window as soon as the user function is chosen; the pointer to it is
    // followed only then.
    const auto ask_function = [&graph](Form& form) {
        if (graph.surface_method == SurfaceMethod::UserFunction)
            edit_user_function(form.kit(), deref(graph.user_function).text, spec3d_user_function_check);
    };
    std::vector<FormRow> rows = axis_rows(session, screen_keys);
    // Of the eleven rows the first nine get an empty left part. The type field thus comes after
    // the fields of those nine, which makes it number 40; field_3d::type must follow if a field is
    // added before it.
    std::vector<FormRow> left(rows.size() - 2);
    left.push_back("Type: " + slot(type_choice_width, graph_type_field(graph)));
    left.push_back("Data: " + slot(type_choice_width, surface_method_field(graph).on_change(ask_function)));
    for (std::size_t row = 0; row < rows.size(); ++row)
        rows[row] = padded(left[row], type_picture_width + 1) + rows[row];
    return rows;
}

/// A grid has at least its two edges, and no more nodes than there is room for.
FormField cuts_field(le::i16& nodes, const Graph3D& graph) {
    // The upper bound is never below 2, since std::clamp needs bounds in order. With a limit of
    // 50, a typed 80 becomes 50 and a typed 0 becomes 2.
    const int most = std::max<int>(graph.grid_limit, 2);
    return word_field({[&nodes] { return nodes.get(); },
                       [&nodes, most](int typed) { nodes = static_cast<std::int16_t>(std::clamp(typed, 2, most)); }});
}

FormRow triple_slots(Triple& triple) {
    return {"X:^w[7] Y:^w[7] Z:^w[7]", {float_field(triple.x), float_field(triple.y), float_field(triple.z)}};
}

std::vector<FormRow> lower_rows(SharedRecord& record) {
    Graph3D& graph = record.g3d;
    const FormRow figures = slot(7, list_field(graph.figures, figure_names));
    const FormRow cuts("X:^w[2]  Y:^w[2]  ",
                       {cuts_field(graph.grid_columns, graph), cuts_field(graph.grid_rows, graph)});
    // clang-format off
    return title_rows_beside(record, {{
        {"Gridline  style:",         optional_line_slots(graph.options.gridline)},
        {"Scale values:",            colour_size_slots(graph.options.value_colour, graph.options.value_size)},
        {"Figures in gr:",           figures + " " + text_style_slots(graph.options.figures_style)},
        border_setting(record.border),
        background_setting(record.background_colour),
        {"Number of cuts",           cuts},
        {"Animated stratification:", slot(3, switch_field(graph.animated)) + " "},
        {"Perspective/eye position", ""},
        {"",                         triple_slots(graph.view_point)},
        {"Axes (box) proportions",   ""},
        {"",                         triple_slots(graph.proportions)},
    }});
    // clang-format on
}

std::vector<FormRow> screen_rows(GraphSession& session, const KeyCallback& screen_keys) {
    SharedRecord& record = session.record();
    std::vector<FormRow> rows = upper_rows(session, screen_keys);
    // The bar goes in front of the finished axis rows, so the column heads move to row 1 of the
    // screen and the settings of the axes to rows 2 to 11.
    rows.insert(rows.begin(), heading_bar("NUV:GRAPHICS", "GENERAL/LAYOUT"));
    rows.push_back(spread(title_ruler() + "  Font:", word_slot(font_width, font_field(record)), machine::text_columns));
    for (const FormRow& row : lower_rows(record))
        rows.push_back(row);
    rows.emplace_back(
        footer_bar({arrow_keys, "^O-Options", "^M-Mult/patterns", "F9-Help", "<esc>-Show graph", "^Q-Quit"}));
    return rows;
}

// Cells count from 0 and both ends belong to the panel: columns 66 to 79 are the 14 of the edges
// and gridlines, rows 2 to 11 the ten axis rows below the heads.
constexpr machine::CellRect edge_panel{.left = 66, .top = 2, .right = 79, .bottom = 11};
constexpr machine::CellRect font_panel{.left = 56, .top = 11, .right = 79, .bottom = 12};

/// Some types are drawn within a frame, which needs the second edge of two axes.
void switch_frame_on(Graph3D& graph) {
    // Index 1 is edge 2. The edges are only switched on; a later change of type leaves them on.
    if (graph.type == PlotType3D::Space || graph.type == PlotType3D::Contour)
        graph.edges[Axis3D::X][1] = graph.edges[Axis3D::Y][1] = true;
    else if (graph.type == PlotType3D::Spectral)
        graph.edges[Axis3D::X][1] = graph.edges[Axis3D::Z][1] = true;
}

// The callbacks hold the this pointer, so the object must stay in its place while the form lives.
// graph_ is declared before the forms because building plots_ already uses it.
class LayoutScreen {
public:
    LayoutScreen(GraphSession& session, FormKit& kit)
        : graph_(session.record().g3d), options_(kit, graph_type_options_form(session.record())),
          plots_(kit, multiple_plots_form(graph_)),
          form_(kit, with_rows({.vertical_moves = VerticalMoves::ByColumn,
                                .panels = {edge_panel, font_panel, side_panel},
                                .on_key = layout_keys(),
                                .on_change = [this](Form&) { spec3d_field_changed(); },
                                .on_leave = [this](Form&) { spec3d_field_left(); },
                                .on_draw = [this](Form&) { spec3d_type_picture(graph_); }},
                               screen_rows(session, layout_keys()))) {}

    Leaving run() {
        form_.goto_field(graph_.layout_field);
        form_.draw();
        until_settings_hold(
            form_.kit(), [this] { attempt(); },
            [this](const BadSetting& bad) { form_.goto_field(bad.field.value_or(form_.current())); });
        // Stored once the settings hold. The field number is among the working copies, so this
        // must happen before they are written back.
        graph_.layout_field = static_cast<u8>(form_.current());
        return leaving_;
    }

private:
    void attempt() {
        // Reset for each attempt, or a Ctrl-S whose settings failed would still count when the
        // user later leaves normally.
        leaving_ = Leaving::Normally;
        spec3d_autoscale_all(graph_);
        spec3d_field_changed();
        form_.loop();
        // Tested after the form has closed, whichever key closed it; the field named here is where
        // run puts the cursor for the next attempt.
        if (const std::optional<BadSetting> bad = spec3d_check_axes(graph_))
            raise_settings_error(bad->screen, bad->field, bad->number);
    }

    KeyCallback layout_keys() {
        return [this](Form&, KeyCode key) { return spec3d_layout_keys(key); };
    }

    bool spec3d_layout_keys(KeyCode key) {
        switch (key) {
        case key::ctrl('o'): options_.run(); return true;
        case key::ctrl('m'): plots_.run(); return true;
        // Ctrl-S differs from Ctrl-P just in the note it leaves for the grid rule, then closes the
        // form in the same way.
        case key::ctrl('s'): leaving_ = Leaving::StraightToGraph; [[fallthrough]];
        case key::ctrl('p'): form_.cancel(); return true;
        default: return spec3d_screen_keys(form_, key);
        }
    }

    void spec3d_field_left() {
        if (form_.current() != field_3d::type)
            return;
        // Waits until the type field is left, so that types passed on the way to the chosen one do
        // not switch edges on. The fields are shown again because the edge switches may have
        // changed.
        switch_frame_on(graph_);
        spec3d_field_changed();
    }

    /// A field's own callback has done what its change asks; the picture and the other fields may show it.
    void spec3d_field_changed() {
        spec3d_type_picture(graph_);
        form_.show_fields();
    }

    Graph3D& graph_;
    Form options_, plots_, form_;
    Leaving leaving_ = Leaving::Normally;
};

/// What the screen keeps only when the user leaves towards the graph. The rest of the record it edits in place.
void note_working_copies(SharedRecord& record, WorkingCopies& copies) {
    Graph3D& graph = record.g3d;
    for (const FarPtr<TitleItem> title : record.title_items)
        copies.add(try_deref(title));
    for (const FarPtr<Plot3DRecord> plot : graph.plot_records)
        copies.add(try_deref(plot));
    // Of each axis only these two parts are noted; the style is overwritten from the common
    // options before the copies are written back.
    for (AxisStyle& axis : graph.axes) {
        copies.add(axis.value_style);
        copies.add(axis.value_format);
    }
    copies.add(record.font_index);
    copies.add(graph.layout_field);
}

} // namespace

ExitCode spec3d_layout_screen(GraphSession& session, FormKit& kit) {
    SharedRecord& record = session.record();
    Graph3D& graph = record.g3d;
    // Precedes the snapshot for the grid rule, so that whatever it changes in the graph does not
    // count as an edit by the user.
    note_lack_of_raw_data(graph);
    const GridRule grid(record);
    WorkingCopies copies;
    note_working_copies(record, copies);
    const Leaving leaving = LayoutScreen(session, kit).run();
    // One colour and size serve the values of all three scales.
    for (AxisStyle& axis : graph.axes)
        axis.value_style = {.colour = graph.options.value_colour, .size = graph.options.value_size};
    // Comes after the loop above, whose styles are among the copies.
    copies.write_back();
    for (const Axis3D axis : all_axes_3d)
        drop_text_without_table(graph.axes[axis], graph.scale_tables[axis]);
    // Uses the final limits of Z, which the user may have narrowed so that the old level lies
    // outside.
    graph.deviation_level = held_within(graph.scales[Axis3D::Z], graph.deviation_level);
    return grid.settle(record, leaving);
}

void spec3d_exit_with_error(ErrorNumber number) {
    exit_with_error(number);
}

} // namespace nuv::editors
