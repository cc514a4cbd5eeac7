/*
 * Describes MATRIX/LAYOUT as data and hands it to `run_mv_screen`, which owns the form and its
 * loop. The fields work directly on `record.gmv` and its styles, so an edit needs no copying back,
 * and the picture, drawn from the same record, follows it. The rows and callbacks hold references
 * into the record and the kit, so both must outlive the screen.
 */
#include "editors/specmv/matrix_screen.hpp"

#include "editors/shared/forms/list_fields.hpp"
#include "editors/shared/forms/number_fields.hpp"
#include "editors/shared/windows/user_function.hpp"
#include "editors/specmv/pictures.hpp"
#include "editors/specmv/screen_frame.hpp"
#include "editors/specmv/windows.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::editors {

namespace {

// The list field picks an entry by the value of `matrix_type`, so the order must follow that
// enumeration. `matrix_type_picture` also counts on the two groups of three running alike:
// scatter, line, column.
constexpr vocabulary::Words<6> type_names = {"SQUARE SCATTER MATRIX", "SQUARE LINE MATRIX", "SQUARE COLUMN MATRIX",
                                             "RECT. SCATTER MATRIX",  "RECT. LINE MATRIX",  "RECT. COLUMN MATRIX"};

// Ten lines, to which `show_help` appends its four on the titles.
FormMarkup matrix_layout_help() {
    // clang-format off
    return {
        "",
        " ^c[k]NUMBER OF ROWS,^c[t]     how many variables go down and across; a",
        " ^c[k]NUMBER OF COLUMNS^c[t]   rectangular matrix gives the first ones to",
        "                     the rows, and the next ones to the columns",
        " ^c[k]FITTED F^c[t]            a function fitted in every cell, and its",
        "                     line; CUSTOM asks for a formula",
        " ^c[k]MATRIX TYPE^c[t]         HALF keeps the lower half of a square matrix",
        " ^c[k]ORDER OF VARIABLES^c[t]  NEW opens the place of each variable",
        " ^c[k]GRAPH TYPE^c[t]          points, lines or columns, in a square or a",
        "                     rectangular matrix",
    };
    // clang-format on
}

/// The curve fitted in every cell is a function of x.
bool specmv_user_function_check(UserFunctionWindow& window, Form& form, KeyCode key) {
    return window.check(form, key, FormulaVariables::X);
}

FormRow fit_slots(FormKit& kit, MatrixFit& fit) {
    // Runs long after this function has returned. It captures only the two reference parameters,
    // so what must stay alive is the kit and the fit in the record, not a local.
    const auto specmv_user_function_entry = [&](Form&) {
        if (fit.type == FitType::Custom)
            edit_fit_function(kit, deref(fit.function), fit.function_length, specmv_user_function_check, 0);
    };
    return slot(6, list_field(fit.type, vocabulary::fit_types).on_change(specmv_user_function_entry)) + "  " +
           line_style_slots(fit.line);
}

std::vector<FormRow> upper_rows(FormKit& kit, GraphMv& graph) {
    // A callback and not a fixed flag, because the graph type can change on this same form. The
    // stored `half_matrix` keeps its value while the field is protected, and the picture ignores
    // it for a rectangular matrix.
    const FormField half = list_field(graph.half_matrix, {"FULL MATRIX", "HALF MATRIX"}).protected_when([&graph] {
        return is_rectangular(graph.matrix_type);
    });
    const FormField order = window_switch({"ORIGINAL", "NEW"}, [&] { matrix_order_screen(kit, graph); });
    // There must be twelve rows: the ruler follows directly, and the panels in screen_frame.cpp
    // count on it standing in row 12.
    return {
        heading_bar("MATRIX GRAPHS", "MATRIX/LAYOUT"),
        "",
        beside_picture("Number of variables:", std::to_string(graph.variable_count)),
        "",
        beside_picture("Number of rows:", slot(3, byte_field(graph.rows))),
        beside_picture("Number of columns:", slot(3, byte_field(graph.columns))),
        beside_picture("Fitted f:", fit_slots(kit, graph.fit)),
        beside_picture("Matrix type:", slot(11, half)),
        beside_picture("Order of variables:", slot(8, order)),
        "",
        "",
        " Graph type: " + slot(21, list_field(graph.matrix_type, type_names)),
    };
}

// Entry by entry these stand beside the title rows, so the order here is the order on the screen.
// An entry too many does not compile, while one left out becomes a default `SideSetting`.
std::array<SideSetting, title::count> side_settings(SharedRecord& record) {
    GraphMv& graph = record.gmv;
    MvStyles& styles = graph.styles;
    // clang-format off
    return {{
        border_setting(record.border),
        {"Frame:",              colour_size_slots(graph.frame.colour, graph.frame.width)},
        {"Histograms:",         slot(3, switch_field(graph.histograms_on)) + " " + area_slots(styles.area.style)},
        {"Text in histograms:", text_style_slots(graph.name_style)},
        {"Scatter:",            marker_style_slots(styles.scatter.style)},
        {"Scatter marked:",     marker_style_slots(styles.marked_scatter.style)},
        {"Line:",               line_style_slots(styles.line.style)},
        {"Column:",             area_slots(styles.column.style)},
        font_setting(record),
        background_setting(record.background_colour),
    }};
    // clang-format on
}

/// MATRIX/LAYOUT, whose picture follows the kind of matrix.
MvScreen matrix_layout_setup(FormKit& kit, SharedRecord& record) {
    // Redraws after a change of whichever field, since the graph type, the half switch and the
    // histogram switch beside the titles alter the picture alike.
    const auto matrix_field_changed = [&record](Form&) { matrix_type_picture(record); };
    return {.upper_rows = upper_rows(kit, record.gmv),
            .side = side_settings(record),
            .help = matrix_layout_help(),
            .draw_picture = [&record] { matrix_type_picture(record); },
            .field_changed = matrix_field_changed};
}

} // namespace

void matrix_layout_screen(FormKit& kit, SharedRecord& record) {
    // `matrix_field` supplies the starting field and receives the last one. The temporary
    // `MvScreen` lives until the call returns, so the form's callbacks may refer to it.
    run_mv_screen(kit, record, matrix_layout_setup(kit, record), record.gmv.matrix_field);
}

} // namespace nuv::editors
