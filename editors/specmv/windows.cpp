/*
 * Builds and runs the windows that the layout screens open on top of themselves. Rows of fields
 * are bound to the graph's own labels, features and variables, so nothing has to be copied back
 * when a window closes. The two order windows differ only in the values of an `OrderWindow` and
 * share `run_order_window`.
 */
#include "editors/specmv/windows.hpp"

#include "common/text/strings.hpp"
#include "editors/shared/forms/number_fields.hpp"
#include "editors/shared/layout/screen_parts.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::editors {

namespace {

constexpr int chernoff_width = machine::text_columns - 2;
constexpr int order_width = 31;
constexpr int name_width = 10;
constexpr int icon_order_rows = 20;
// A minimum: `matrix_order_screen` adds rows when there are more variables.
constexpr int matrix_order_rows = 100;

// clang-format off
constexpr std::array<std::string_view, std::tuple_size_v<ChernoffFeatures>> feature_names = {
    "face width", "ear level", "half-face height", "eccentricity of upper face", "eccentricity of lower face",
    "length of nose", "position of center of mouth", "curvature of mouth", "length of mouth",
    "height of center eyes", "separation of eyes", "slant of eyes", "eccentricity of eyes", "half-length of eye",
    "position of pupils", "height of eyebrows", "angle of eyebrow", "length of eyebrow", "radius of ear", "nose width",
};
// Must keep the order of `face_parts.items`, since `chernoff_window` uses one index for both.
// These labels share rows with the first six features but have nothing to do with them.
constexpr std::array face_part_labels = {"face:", "nose:", "mouth:", "eyes:", "eyebrows:", "pupils:"};
// clang-format on

FormRow feature_row(std::string_view name, ChernoffFeature& feature) {
    // The four fields fill the places of the markup from left to right: default, from, to,
    // variable.
    return " " + str_pad_blank(name, 29) +
           FormRow("^w[7]  ^p[____]:^p[____]  ^w[3]", {float_field(feature.default_value), float_field(feature.from),
                                                       float_field(feature.to), word_field(feature.variable)});
}

/// A place from 1 to the number of variables. Any other number reads as 0, and leaves the variable out.
FormField position_field(MvVariable& variable, int count) {
    // With 5 variables, 3 is stored as 3, while 0 and 6 both become `not_shown` and read back as
    // 0. The variable is captured by reference and must outlive the form; the count is copied.
    return word_field({[&variable] { return variable.position == MvVariable::not_shown ? 0 : variable.position; },
                       [&variable, count](int place) {
                           variable.position = place >= 1 && place <= count ? place : MvVariable::not_shown;
                       }});
}

struct OrderWindow {
    int column;
    const char* title;
    const char* subtitle;
    int rows; ///< Those beyond the last variable show their number only.
    int digits;
};

void run_order_window(FormKit& kit, const GraphMv& graph, const OrderWindow& window) {
    const int count = static_cast<int>(graph.variables().size());
    std::vector<FormRow> rows = {heading_bar(window.title, "", order_width), std::string(" ") + window.subtitle};
    for (int index = 0; index < window.rows; ++index) {
        // The reference holds only until the next `emplace_back`, so the row is completed within
        // this turn of the loop.
        FormRow& row = rows.emplace_back(formatted(" %3d. ", index + 1));
        if (index >= count)
            continue;
        MvVariable& variable = deref(graph.variables()[index]);
        // The name is padded before it is quoted, so that its ten columns are counted on the text
        // itself and not on characters added by the quoting. Quoting keeps a name from being read
        // as markup.
        row += markup_quote(str_pad_blank(variable.name.view(), name_width)) + "  is no " +
               slot(window.digits, position_field(variable, count));
    }
    Form(kit, with_rows({.window = {.column = window.column, .row = 1, .frame = Frame::DoubleVertical}}, rows)).run();
}

} // namespace

void case_labels_window(FormKit& kit, GraphMv& graph) {
    // Returns before the label pointer is followed, and spares the user a window without rows.
    if (graph.case_label_count == 0)
        return;
    std::vector<FormRow> rows;
    // By reference, so that the field edits the label in the graph and not a copy.
    for (CaseLabel& label : deref(graph.case_labels, graph.case_label_count))
        rows.push_back(" " + slot(CaseLabel::capacity, text_field(label)) + " ");
    Form(kit, with_rows({.window = {.column = 35, .row = 2, .frame = Frame::DoubleVertical}}, rows)).run();
}

void chernoff_window(FormKit& kit, GraphMv& graph) {
    // `graph.features` must point to the features before this window is opened.
    ChernoffFeatures& features = deref(graph.features);
    std::vector<FormRow> rows = {
        heading_bar("ICON GRAPHS", "CHERNOFF FACE DEFINITION", chernoff_width),
        heading(" Facial feature               Default/ from:to    Variable        Color/size"), ""};
    for (std::size_t index = 0; index < features.size(); ++index) {
        FormRow row = feature_row(feature_names[index], features[index]);
        // There are fewer face parts than features: rows 1 to 6 get a part's colour and size at
        // their right, the later ones end after the variable.
        if (index < face_part_labels.size()) {
            LineStyle& line = graph.styles.face_parts.items[index].style;
            row += "         " + padded(face_part_labels[index], 10) + colour_size_slots(line.colour, line.width);
        }
        rows.push_back(row);
    }
    Form(kit, with_rows({.window = {.frame = Frame::DoubleVertical}}, rows)).run();
}

void icon_order_window(FormKit& kit, GraphMv& graph) {
    // Twenty rows whatever the count: with 5 variables, rows 6 to 20 show only their number.
    run_order_window(kit, graph,
                     {.column = 35,
                      .title = "ORDER OF VARIABLES IN ICON",
                      .subtitle = "(clockwise or left to right):",
                      .rows = icon_order_rows,
                      .digits = 2});
}

void matrix_order_screen(FormKit& kit, GraphMv& graph) {
    // The maximum gives every variable a row: 5 variables still make 100 rows, 120 make 120. Three
    // digits leave room for such places.
    run_order_window(kit, graph,
                     {.column = 20,
                      .title = "MATRIX GRAPHS",
                      .subtitle = "ORDER OF VARIABLES",
                      .rows = std::max(matrix_order_rows, static_cast<int>(graph.variables().size())),
                      .digits = 3});
}

} // namespace nuv::editors
