#include "editors/spec2d/data/data_screen.hpp"

#include "common/text/strings.hpp"
#include "editors/shared/forms/list_fields.hpp"
#include "editors/shared/forms/number_fields.hpp"
#include "editors/shared/layout/screen_parts.hpp"
#include "editors/shared/windows/user_function.hpp"
#include "editors/spec2d/all_plots.hpp"
#include "editors/spec2d/data/pie_window.hpp"
#include "editors/spec2d/data/plot_data.hpp"
#include "editors/spec2d/data/plot_options.hpp"
#include "editors/spec2d/data/sheet_layout.hpp"
#include "editors/spec2d/help.hpp"
#include "platform/machine/sound.hpp"

namespace nuv::editors {

namespace {

using sheet::Cell;
using sheet::column_count;
using sheet::point_rows;
using sheet::Subject;

constexpr int page_rows = point_rows - 1;

/// A custom fit is a function of x.
bool custom_fit_check(UserFunctionWindow& window, Form& form, KeyCode key) {
    return window.check(form, key, FormulaVariables::X);
}

class DataScreen {
public:
    DataScreen(Editor2D& editor, PlotExchange& exchange)
        : editor_(editor), exchange_(exchange), state_(editor.graph.editor),
          form_(editor.kit, {.lines = layout_.lines,
                             .fields = std::vector(layout_.cells.size(), blank_field()),
                             .on_key = [this](Form&, KeyCode key) { return data2d_keys(key); },
                             .on_change = [this](Form&) { data2d_field_changed(); },
                             .on_enter = [this](Form&) { data2d_toggle_footer(); }}) {}

    RequestCode run() {
        show_plots_from(state_.shown_plots.front());
        form_.goto_field(state_.data_field);
        form_.draw();
        const bool to_general = form_.loop().has_value();
        state_.data_field = static_cast<u8>(form_.current());
        note_common_settings(editor_.graph);
        return to_general ? RequestCode::GeneralLayout : RequestCode::ShowGraph;
    }

private:
    const Cell& current() const { return layout_.cells[form_.current()]; }
    int slot_of(int column) const { return state_.shown_plots[column]; }
    PlotRecord2D& plot_of(int column) const { return editor_.plot(slot_of(column)); }
    int last_first_plot() const { return std::max(static_cast<int>(editor_.graph.plots().size()) - column_count, 0); }

    void show_plots_from(int first) {
        for (int column = 0; column < column_count; ++column) {
            state_.shown_plots[column] = static_cast<u8>(std::min(first, last_first_plot()) + column);
            read_points(column, state_.first_rows[column]);
        }
        for (int index = 0; index < form_.field_count(); ++index)
            bind(index);
    }

    /// A column scrolls no further than keeps its last point in view.
    void read_points(int column, int first_row) {
        const PointList points = PointList::open_first(plot_of(column));
        first_row = std::clamp(first_row, 0, std::max(points.count() - 1, 0));
        state_.first_rows[column] = static_cast<std::uint16_t>(first_row);
        for (int row = 0; row < point_rows; ++row)
            points_[column][row] = points.read_at(first_row + row);
    }

    void bind(int index) {
        const Cell& cell = layout_.cells[index];
        form_.rebind(index, cell.column == sheet::number_column ? row_number(cell) : fields_of(cell).at(cell.position));
    }

    /// What the fields below the points mean depends on the choices among them.
    void data2d_field_changed() {
        if (current().subject >= Subject::Type)
            data2d_setup_options();
    }

    /// Binds the fields below the points to what the plots' choices make of them.
    void data2d_setup_options() {
        for (int index = layout_.field_of(Subject::Type, 0); index < form_.field_count(); ++index)
            bind(index);
    }

    /// The rows are numbered for the column that has the cursor.
    FormField row_number(const Cell& cell) const {
        return blank_field().covered_by([this, row = cell.point_row] {
            return std::optional(formatted("%7d", state_.first_rows[std::max(current().column, 0)] + row + 1));
        });
    }

    /// The fields of a cell's row and column.
    std::vector<FormField> fields_of(const Cell& cell) {
        PlotRecord2D& plot = plot_of(cell.column);
        Figures& figures = plot.figures;
        switch (cell.subject) {
        case Subject::PlotNumber: return {byte_field(state_.shown_plots[cell.column])};
        case Subject::Name: return {text_field(plot.name)};
        case Subject::Label: return {text_field(plot.label)};
        case Subject::Side: return {list_field(plot.side, {"left", "right"})};
        case Subject::Point: return point_fields(cell);
        case Subject::Type: return {type_field(cell.column)};
        case Subject::Pattern: return pattern_fields(plot);
        case Subject::Figures:
            return {list_field(figures.mode, vocabulary::figures), colour_field(figures.style.colour),
                    size_field(figures.style.size)};
        case Subject::Fit: return fit_fields(plot, cell.column);
        case Subject::FirstOption: return first_option_fields(plot);
        case Subject::SecondOption: return second_option_fields(plot);
        case Subject::ThirdOption: return third_option_fields(plot);
        }
        return {};
    }

    std::vector<FormField> point_fields(const Cell& cell) {
        PointXY& point = points_[cell.column][cell.point_row];
        // A typed pair goes into the column's plot at once, with the plot's sizes and counts.
        const auto put_point = [this, cell, &point](Form&) {
            if (PlotData(editor_, slot_of(cell.column)).put(state_.first_rows[cell.column] + cell.point_row, point))
                return;
            machine::beep();
            point = missing_point;
        };
        return {optional_float_field(point.x).on_change(put_point), optional_float_field(point.y).on_change(put_point)};
    }

    FormField type_field(int column) {
        PlotRecord2D& plot = plot_of(column);
        const auto follow_type = [this, column, &plot](Form&) {
            plot_reset_type_options(plot);
            data2d_setup_options();
            if (plot.type == PlotType2D::Pie || plot.type == PlotType2D::MpattBar)
                pie_layout_screen(editor_, slot_of(column), column);
        };
        return list_field(plot.type, vocabulary::with(vocabulary::plot_types, "IGNORE")).on_change(follow_type);
    }

    std::vector<FormField> fit_fields(PlotRecord2D& plot, int column) {
        if (plot.type == PlotType2D::Voronoi)
            return std::vector(4, blank_field());
        PlotFit& fit = plot.fit;
        const auto ask_for_formula = [this, &fit, column](Form&) {
            if (fit.type == FitType::Custom)
                custom_fit_editor(fit, column);
        };
        return {list_field(fit.type, vocabulary::fit_types).on_change(ask_for_formula), line_style_field(fit.line.type),
                colour_field(fit.line.colour), size_field(fit.line.width)};
    }

    /// The formula's window opens below the column of the plot.
    void custom_fit_editor(PlotFit& fit, int column) {
        constexpr int column_width = 30;
        if (!fit.function)
            fit.function = editor_.arena.add_low(UserFunctionText(""));
        edit_fit_function(editor_.kit, deref(fit.function), fit.function_length, custom_fit_check,
                          column_width * column);
    }

    /// The footer offers the other part of the screen: the menu from the rows of points, the points from the menu.
    void data2d_toggle_footer() {
        Form(editor_.kit, {.window = {.row = machine::standard_text_rows - 1},
                           .lines = {sheet::footer(current().subject == Subject::Point)}})
            .draw();
        form_.show_fields();
    }

    bool data2d_keys(KeyCode key) {
        switch (key) {
        case key::ctrl('g'): form_.finish(form_.current()); return true;
        case key::ctrl('i'): return exchange(&PlotExchange::text_data_import);
        case key::ctrl('e'): return exchange(&PlotExchange::text_data_export);
        case key::ctrl_c: return exchange(&PlotExchange::data2d_clear_plots);
        case key::ctrl('d'): return switch_data_and_menu();
        case key::up:
        case key::keypad_star: return move_vertically(-1);
        case key::down:
        case key::keypad_plus: return move_vertically(1);
        case key::left: return move_sideways(Direction::Left);
        case key::right: return move_sideways(Direction::Right);
        default: return page_keys(key) || screen_keys(key, [this] { data2d_help(editor_.kit); });
        }
    }

    bool exchange(void (PlotExchange::*dialog)()) {
        (exchange_.*dialog)();
        show_plots_from(slot_of(0));
        form_.goto_field(form_.current()); // the field may be protected now
        return true;
    }

    bool switch_data_and_menu() {
        const bool in_points = current().subject == Subject::Point;
        form_.goto_field(in_points ? layout_.field_of(Subject::Type, current().column)
                                   : layout_.field_of(Subject::Point, 0));
        return true;
    }

    bool page_keys(KeyCode key) {
        if (current().subject != Subject::Point)
            return false;
        const int first = state_.first_rows[current().column];
        switch (key) {
        case key::page_up: data2d_goto_row(first - page_rows); return true;
        case key::page_down: data2d_goto_row(first + page_rows); return true;
        case key::ctrl_page_up: data2d_goto_row(0); return true;
        case key::ctrl_page_down: data2d_goto_row(plot_of(current().column).used_count - page_rows); return true;
        default: return false;
        }
    }

    /// Tells whether the rows have moved.
    bool data2d_goto_row(int first_row) {
        const int before = state_.first_rows[current().column];
        read_points(current().column, first_row);
        form_.show_fields();
        return state_.first_rows[current().column] != before;
    }

    /// On the top and bottom rows the column scrolls by one, as far as its list goes. Only the top row lets the cursor
    /// out once the first row is in view; below the data rows Ctrl-D leads to the menu.
    bool move_vertically(int step) {
        const Cell& cell = current();
        const int first = state_.first_rows[cell.column];
        if (cell.subject == Subject::Point && step > 0 && cell.point_row == point_rows - 1) {
            data2d_goto_row(first + step);
            return true;
        }
        if (cell.subject == Subject::Point && step < 0 && cell.point_row == 0 && data2d_goto_row(first + step))
            return true;
        if (const std::optional<int> neighbour = layout_.vertical_neighbour(form_, step))
            form_.goto_field(*neighbour);
        return true;
    }

    /// Beyond the outer columns lie the other plots. Each keeps its rows while it stays on the screen.
    bool move_sideways(Direction direction) {
        if (direction == Direction::Left ? form_.move_left() : form_.move_right())
            return true;
        if (direction == Direction::Left && current().column == 0 && slot_of(0) > 0)
            data2d_shift_left();
        else if (direction == Direction::Right && current().column == column_count - 1 &&
                 slot_of(0) < last_first_plot())
            data2d_shift_right();
        if (form_.is_protected(form_.current()))
            form_.goto_field(layout_.field_of(Subject::Type, current().column));
        return true;
    }

    /// The plot before the first comes in from its first row.
    void data2d_shift_left() {
        const auto rows = state_.first_rows;
        state_.first_rows = {0, rows[0], rows[1]};
        show_plots_from(slot_of(0) - 1);
    }

    void data2d_shift_right() {
        const auto rows = state_.first_rows;
        state_.first_rows = {rows[1], rows[2], 0};
        show_plots_from(slot_of(0) + 1);
    }

    Editor2D& editor_;
    PlotExchange& exchange_;
    EditorState2D& state_;
    const sheet::Layout layout_;
    std::array<std::array<PointXY, point_rows>, column_count> points_{};
    Form form_;
};

} // namespace

RequestCode data2d_screen(Editor2D& editor, PlotExchange& exchange) {
    return DataScreen(editor, exchange).run();
}

} // namespace nuv::editors
