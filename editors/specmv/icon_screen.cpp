/*
 * Sets up and runs the layout screen for icon graphs. It first makes sure that there is a grid of
 * rows and columns, then gathers the upper rows, the side settings, the help and the picture into
 * one MvScreen for run_mv_screen. Callbacks in that setup refer to the kit and the record, which
 * must therefore live until the screen ends. Changes of a field lead back to the picture, and two
 * switches open further windows.
 */
#include "editors/specmv/icon_screen.hpp"

#include "common/math/grid_size.hpp"
#include "common/text/strings.hpp"
#include "editors/shared/forms/list_fields.hpp"
#include "editors/shared/forms/number_fields.hpp"
#include "editors/specmv/pictures.hpp"
#include "editors/specmv/screen_frame.hpp"
#include "editors/specmv/windows.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::editors {

namespace {

// The most characters of the selection criterion that are shown; the rest is cut off.
constexpr int criterion_width = 28;

// A name's place in the list stands for the icon type, so the order has to match IconType.
constexpr vocabulary::Words<8> icon_names = {"CHERNOFF FACES", "STAR ICONS",   "SUN RAY ICONS", "POLYGON ICONS",
                                             "PIE ICONS",      "COLUMN ICONS", "LINE ICONS",    "PROFILE ICONS"};

FormMarkup icon_layout_help() {
    // clang-format off
    return {
        "",
        " ^c[k]EDIT LABELS^c[t]        ON opens the texts that stand under the icons",
        " ^c[k]NUMBER OF ROWS,^c[t]    arrange the icons; cases beyond the last row",
        " ^c[k]NUMBER OF COLUMNS^c[t]  are left out; 0 chooses both automatically",
        " ^c[k]ICON TYPE^c[t]          faces, stars, sun rays, polygons, pies,",
        "                    columns, lines or profiles",
        " ^c[k]ORDER IN ICON/CHERNOFF DEFINITION^c[t]",
        "                    ON opens the place of each variable in the",
        "                    icon, or the variable of each facial feature",
        "",
    };
    // clang-format on
}

std::string criterion_text(const GraphMv& graph) {
    // Both the length and the pointer are tested before anything is read, so an empty or absent
    // criterion gives the fixed text.
    if (graph.criterion_length == 0 || !graph.criterion)
        return "Not given";
    // A criterion of 40 characters is cut to 28. Quoting comes after the cut, so the limit counts
    // the criterion's own characters and no quoted sequence is split.
    return markup_quote(str_in(deref(graph.criterion, std::min<int>(graph.criterion_length, criterion_width))));
}

/// Chernoff faces are defined by their features, the other icons by the order of their variables.
void icon_detail_screen(FormKit& kit, GraphMv& graph) {
    if (graph.icon_type == IconType::ChernoffFaces)
        chernoff_window(kit, graph);
    else
        icon_order_window(kit, graph);
}

std::vector<FormRow> upper_rows(FormKit& kit, GraphMv& graph) {
    // The window runs from inside the switch, while the layout screen is still active. The lambda
    // holds references, and these outlive upper_rows because kit and graph belong to the callers.
    const FormField labels = window_switch(vocabulary::off_on, [&] { case_labels_window(kit, graph); });
    // The icon type is read when the window opens, not when the row is built. Choosing another
    // type on this screen therefore changes which window comes up.
    const FormField order = window_switch(vocabulary::off_on, [&] { icon_detail_screen(kit, graph); });
    // Counts, label variable and criterion are put in as finished text, so they show the state at
    // the time of building and cannot be edited here.
    return {
        heading_bar("ICON GRAPHS", "ICON/LAYOUT"),
        "",
        beside_picture("Number of variables:", std::to_string(graph.variable_count)),
        beside_picture("Number of cases:", std::to_string(graph.case_count)),
        beside_picture("Labels from var:",
                       graph.label_variable == -1 ? "# not given" : std::to_string(graph.label_variable)),
        beside_picture("Standarized:", graph.standardized ? "Y" : "N"),
        beside_picture("Selection criterion:", criterion_text(graph)),
        "",
        beside_picture("Edit labels:", slot(3, labels)),
        beside_picture("Number of rows:", slot(3, byte_field(graph.rows))),
        beside_picture("Number of columns:", slot(3, byte_field(graph.columns))),
        " Icon type: " + slot(14, list_field(graph.icon_type, icon_names)) +
            "    Order in icon/Chernoff faces def: " + slot(3, order),
    };
}

// An entry's place in the array matters: the empty one keeps the font and background settings at
// their positions. The styles for scatter, line and area come from the multivariate record, while
// border, font and background are shared with the rest of the record.
std::array<SideSetting, title::count> side_settings(SharedRecord& record) {
    GraphMv& graph = record.gmv;
    // clang-format off
    return {{
        border_setting(record.border),
        {"Case names:",     text_style_slots(graph.name_style)},
        {"Legend:",         word_slot(3, switch_field(graph.legend_on))},
        {"Text in legend:", text_style_slots(graph.legend_style)},
        {"Scatter:",        marker_style_slots(graph.styles.scatter.style)},
        {"Line:",           line_style_slots(graph.styles.line.style)},
        {"Area:",           area_slots(graph.styles.area.style)},
        {},
        font_setting(record),
        background_setting(record.background_colour),
    }};
    // clang-format on
}

/// ICON/LAYOUT, whose picture follows the icon type.
MvScreen icon_layout_setup(FormKit& kit, SharedRecord& record) {
    // Does not look at which field changed, so the picture is drawn again after each reported
    // change and follows the icon type without a special case.
    const auto icon_field_changed = [&record](Form&) { icon_type_picture(record); };
    return {.upper_rows = upper_rows(kit, record.gmv),
            .side = side_settings(record),
            .help = icon_layout_help(),
            .draw_picture = [&record] { icon_type_picture(record); },
            .field_changed = icon_field_changed};
}

} // namespace

void icon_layout_screen(FormKit& kit, SharedRecord& record) {
    GraphMv& graph = record.gmv;
    // One zero is enough to replace both numbers: 3 rows with 0 columns loses the 3 as well. This
    // runs once, before the form, so a 0 typed on the screen is not replaced here until the screen
    // is entered again.
    if (graph.rows == 0 || graph.columns == 0) {
        const GridSize grid = near_square_grid(graph.case_count);
        // IntegerRef carries the computed sizes into the record's own number fields.
        IntegerRef(graph.rows).set(grid.rows);
        IntegerRef(graph.columns).set(grid.columns);
    }
    run_mv_screen(kit, record, icon_layout_setup(kit, record), graph.icon_field);
}

} // namespace nuv::editors
