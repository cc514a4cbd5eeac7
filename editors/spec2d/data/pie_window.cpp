/*
 * Edits the pie geometry and the cases of one plot in a window. Thickness and radii are edited as
 * copies, while the centre and the starting angle have their fields on the plot's record itself.
 * For a plot with codes, the points that are not missing are read into a list, and five rows show
 * a part of it; scrolling moves that part and binds the rows' fields anew. When the form ends, the
 * cases are written back first and the copied geometry after them.
 */
#include "editors/spec2d/data/pie_window.hpp"

#include "common/graph/cases.hpp"
#include "common/text/strings.hpp"
#include "editors/shared/forms/list_fields.hpp"
#include "editors/shared/forms/number_fields.hpp"
#include "editors/shared/layout/screen_parts.hpp"
#include "editors/spec2d/data/plot_data.hpp"
#include "records/fill_style_code.hpp"

namespace nuv::editors {

namespace {

// Thickness, centre x and y, starting angle, y radius and x radius: the fields that window_rows
// puts before the cases. Key handling and rebinding count from here.
constexpr int geometry_fields = 6;
constexpr int case_rows = 5;
constexpr int fields_of_case = 5;
constexpr int full_width = 54, reduced_width = 49;

/// A point that is not missing.
struct PieCase {
    // The position in the plot's point list, which missing points make differ from the position in
    // cases_: if point 1 is missing, point 2 is at cases_[1].
    int index;
    float value;
    CaseLabel name;
    FillStyleCode style;
};

class PieWindow {
public:
    PieWindow(Editor2D& editor, int plot_slot) : editor_(editor), slot_(plot_slot), plot_(editor.plot(plot_slot)) {
        pie_geometry_in();
    }

    void run(int column) {
        // The cases must be complete before the form is built, as its fields refer to them.
        // Without codes the list stays empty, and so pie_store_cases sets no style.
        if (plot_.codes)
            pie_read_cases();
        Form form(editor_.kit, pie_form_setup());
        form.move_to(25 * column, 12);
        form.run();
        pie_store_cases();
        pie_geometry_out();
    }

private:
    /// The rows show the cases from the first shown one.
    FormSpec pie_form_setup() {
        return with_rows({.window = {.frame = Frame::DoubleVertical},
                          .on_key = [this](Form& running, KeyCode key) { return pie_form_keys(running, key); },
                          .on_change = [](Form& running) { running.show_fields(); }},
                         window_rows());
    }

    std::vector<FormRow> window_rows() {
        PieGeometry& pie = plot_.pie;
        // clang-format off
        std::vector<FormRow> rows = {
            heading_bar("2D GRAPHS", "PIE/MPBAR/LAYOUT", plot_.codes ? full_width : reduced_width),
            " if pie then: " + slot(2, list_field(thick_, {"2d", "3d"})),
            "   pie center in frame coord. (x0, y0):",
            "     (" + slot(11, float_field(pie.centre_x)) + ", " + slot(11, float_field(pie.centre_y)) + ")",
            "   starting angle (clockwise from 12h): " + slot(6, float_field(pie.start_angle)) + "\xF8",
            "   (y) radius: " + slot(4, float_field(y_radius_)) + " % of y axis",
            "    x  radius: " + slot(4, float_field(x_radius_)) + " % of x axis",
            "",
            plot_.codes ? heading(" Case name                Raw data    Patt/color/expl ")
                        : " Entry not by pie/mpbar - defaults are used ",
        };
        // clang-format on
        for (int row = 0; plot_.codes && row < case_rows; ++row)
            rows.emplace_back(" ^w[20]   ^w[10]  ^w[9] ^w[2]  ^w[3]", case_fields(row));
        return rows;
    }

    // Rows past the last case still give five fields, so that a field's number tells its row. The
    // fields refer to entries of cases_, which must not grow while the form runs.
    std::vector<FormField> case_fields(int row) {
        if (first_case_ + row >= std::ssize(cases_))
            return std::vector(fields_of_case, blank_field());
        PieCase& shown = cases_[first_case_ + row];
        FillStyleCode& style = shown.style;
        const auto pie_form_changed = [&style](Form&) {
            if (style.explode == Explode::Off)
                style.pattern = style.colour = 0;
        };
        return {text_field(shown.name), label_field(str_right_justify(formatted("%.4f", shown.value), 10)),
                pattern_field(style.pattern), colour_field(style.colour),
                list_field(style.explode, {"NO", "YES", "OFF"}).on_change(pie_form_changed)};
    }

    bool pie_form_keys(Form& form, KeyCode key) {
        if (key == key::ctrl('q'))
            exit_program(ExitCode::GraphicsMenu);
        // Field 17 is in row (17 - 6) / 5 = 2. The geometry fields need a case of their own,
        // because integer division would turn field 3 into (3 - 6) / 5 = 0, the first row.
        const int row = form.current() < geometry_fields ? -1 : (form.current() - geometry_fields) / fields_of_case;
        // Scrolling starts from an edge row, and only while a case is hidden on that side: with 7
        // cases first_case_ runs from 0 to 2. Otherwise the key is returned as not handled.
        if ((key == key::up || key == key::keypad_star) && row == 0 && first_case_ > 0)
            pie_scroll_up(form);
        else if ((key == key::down || key == key::keypad_plus) && row == case_rows - 1 &&
                 first_case_ + case_rows < std::ssize(cases_))
            pie_scroll_down(form);
        else
            return false;
        return true;
    }

    /// The cursor stays on its field, which now shows the case before or after.
    void pie_scroll_up(Form& form) {
        --first_case_;
        pie_bind_rows(form);
    }

    void pie_scroll_down(Form& form) {
        ++first_case_;
        pie_bind_rows(form);
    }

    void pie_bind_rows(Form& form) {
        // The order must be that of window_rows: five rows of five fields, numbers 6 to 30.
        int index = geometry_fields;
        for (int row = 0; row < case_rows; ++row)
            for (FormField& field : case_fields(row))
                form.rebind(index++, std::move(field));
    }

    void pie_read_cases() {
        const std::vector<PointXY> points = PointList::open_first(plot_).read_all();
        const PointList codes = PointList::open_second(plot_);
        // The limit is on the cases kept, not on the index, so an index can lie beyond the labels
        // when points are missing; store_name looks out for that.
        for (int index = 0; index < std::ssize(points) && cases_.size() < max_case_labels; ++index) {
            if (point_is_missing(points[index]))
                continue;
            // The x of a code is the fill style. An automatic style chosen here is stored when the
            // window closes, even if nothing was edited.
            const float code = codes.read_at(index).x;
            cases_.push_back({index, points[index].y, case_label_text(editor_.graph, index),
                              is_missing_value(code) ? automatic_style() : FillStyleCode::of(code)});
        }
    }

    FillStyleCode automatic_style() {
        const FillStyleCode style = editor_.next_case_style();
        return plot_.type == PlotType2D::MpattBar ? style.without_solid() : style;
    }

    void pie_store_cases() {
        PlotData data(editor_, slot_);
        for (const PieCase& stored : cases_) {
            data.set_style(stored.index, stored.style);
            store_name(stored.index, stored.name);
        }
    }

    /// The labels that come into use on the way to the case's are blank.
    void store_name(int index, const CaseLabel& name) {
        Graph2D& graph = editor_.graph;
        if (index >= max_case_labels || !graph.case_labels)
            return;
        // With 2 labels in use and index 4, entries 2, 3 and 4 become blank and the count 5,
        // before entry 4 gets its name.
        for (; graph.case_label_count <= index; graph.case_label_count += 1)
            deref(graph.case_labels + graph.case_label_count) = "";
        deref(graph.case_labels + index) = name;
    }

    /// The window shows a pie with thickness as "3d" and a radius that is not negative.
    void pie_geometry_in() {
        thick_ = plot_.pie.thick();
        y_radius_ = plot_.pie.y_radius();
        x_radius_ = plot_.pie.x_radius;
    }

    void pie_geometry_out() {
        // One negative radius keeps all three copies, thickness included, out of the record; the
        // cases have been stored by then.
        if (y_radius_ < 0 || x_radius_ < 0)
            return editor_.report(ErrorNumber::PieNegativeRadius);
        plot_.pie.set_y_radius(y_radius_, thick_);
        plot_.pie.x_radius = x_radius_;
    }

    Editor2D& editor_;
    int slot_;
    PlotRecord2D& plot_;
    bool thick_ = false;
    le::f32 y_radius_, x_radius_;
    std::vector<PieCase> cases_;
    int first_case_ = 0;
};

} // namespace

void pie_layout_screen(Editor2D& editor, int slot, int column) {
    PieWindow(editor, slot).run(column);
}

} // namespace nuv::editors
