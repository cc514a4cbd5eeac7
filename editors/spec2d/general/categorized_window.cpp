/*
 * Runs a window over the graph in which the user picks one or two categorical variables, the scale
 * and the captions of the categories. The fields are bound to the graph and its category records,
 * so nothing is copied back after the form has run.
 */
#include "editors/spec2d/general/categorized_window.hpp"

#include "editors/shared/forms/list_fields.hpp"
#include "editors/shared/layout/screen_parts.hpp"

namespace nuv::editors {

namespace {

constexpr int window_width = 69;

FormField type_field(Graph2DMode& mode) {
    // Any mode but CategorizedByTwo shows as one variable, and a choice here always writes one of
    // the two categorized modes.
    const IntegerRef second_variable(
        [&mode] { return mode == Graph2DMode::CategorizedByTwo ? 1 : 0; },
        [&mode](int two) { mode = two != 0 ? Graph2DMode::CategorizedByTwo : Graph2DMode::CategorizedByOne; });
    return list_field(second_variable, {"ONE CATEGORICAL VARIABLE (x only)  ", "TWO CATEGORICAL VARIABLES (x and y)"});
}

FormRow variable_slots(FarPtr<PieRecord> categories, CategoryCaptionForm& form) {
    const std::string markup = "^w[20]  ^w[11]     ^w[2] ^w[1]";
    if (!categories)
        return {markup, std::vector(4, blank_field())};
    PieRecord& variable = deref(categories);
    return {markup,
            {text_field(variable.title), list_field(form, {"BY NAMES   ", "BY INDICES ", "BY RANGES  ", "BY DIVISION"}),
             colour_field(variable.caption_style.colour), size_field(variable.caption_style.size)}};
}

} // namespace

void categorized_multiplot_window(Editor2D& editor) {
    Graph2D& graph = editor.graph;
    const PlotRecord2D& first = editor.plot(0);
    // Categories of y may be missing: their row is then blank and the type is protected, so a
    // second variable cannot be chosen.
    if (!first.codes || !first.x_categories)
        return;
    const std::vector<FormRow> rows = {
        heading_bar("2D GRAPHS", "CATEGORIZED MULTIPLOT", window_width),
        "",
        "   Type:   " + slot(35, type_field(graph.mode).protect(!first.y_categories)),
        "",
        "       Scale:  " + slot(11, list_field(graph.categ_scale, {"COMMON     ", "INDEPENDENT"})),
        heading("   Category:    name                  form       color/\xE4"),
        "        (y):  " + variable_slots(first.y_categories, graph.categ_form_y),
        "        (x):  " + variable_slots(first.x_categories, graph.categ_form_x),
        "",
        "   Variable names are adjustable via G/L: 4th (y) and 5th (x) t line ",
    };
    Form(editor.kit, with_rows({.window = {.column = 1, .row = 4, .frame = Frame::DoubleVertical}}, rows)).run();
}

} // namespace nuv::editors
