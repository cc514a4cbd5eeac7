/*
 * Prepares the 2D graphs that plot values against the sequence of cases. prep_line_series first
 * works out how many rows fit, then has the cases read into rows, which also settles the ranges of
 * the variables, stacks them for a sequential chart, and only then starts the description and lets
 * LineLayout fill it. LineLayout keeps references to the preparation, the rows and the builder,
 * and draws each series from one column of the same table. When the cases run upwards, the two
 * axes swap their roles.
 */
#include "grafmenu/plotprep/lines/line_plot.hpp"

#include "grafmenu/plotprep/axes/axes.hpp"
#include "grafmenu/plotprep/axes/pie_frame.hpp"
#include "grafmenu/plotprep/categories/cells.hpp"
#include "grafmenu/plotprep/categories/panels.hpp"
#include "grafmenu/plotprep/fits/fit_options.hpp"
#include "grafmenu/plotprep/labels/names.hpp"
#include "grafmenu/plotprep/labels/titles.hpp"
#include "grafmenu/plotprep/lines/line_axes.hpp"
#include "grafmenu/plotprep/lines/line_series.hpp"

namespace nuv::grafmenu {
namespace {

/// The most rows whose points fit the room, beside the fits, label tables and captions that the graph may have.
int row_limit(const Preparation& prep, int room) {
    constexpr int most_points = 6000;
    const int series = has_range_marks(prep) ? 3 : static_cast<int>(prep.plotted().size());
    // With panels each point carries a code as well, which counts as a second list. Two variables
    // with panels make 4 lists, so that the cap of 6000 points allows 1500 rows.
    const int lists = series * (prep.group_count > 0 ? 2 : 1);
    const int tables = (prep.options.case_labels.is_set() ? 1 : 0) +
                       (prep.options.alpha_categories ? (is_double_y(prep.graph()) ? 2 : 1) : 0);
    // Everything but the points is set aside first; the bits for marked cases are counted for the
    // most points, as the number of rows is not known yet.
    const int fixed_bytes = lists * (sizeof(FitRecord) + sizeof(PointChunk)) + tables * sizeof(AxisDescTable) +
                            prep.group_count * sizeof(PieRecord) +
                            (prep.request.mark_selected_cases ? case_bit_bytes(most_points) : 0);
    return std::min<int>(most_points, (room - fixed_bytes - 1) / sizeof(PointXY)) / lists;
}

LinePass line_pass(const Preparation& prep, int room) {
    switch (prep.graph()) {
    case GraphNumber::PieChart: return {.row_limit = max_case_labels};
    case GraphNumber::LineSequence:
    case GraphNumber::VerticalTime:
    case GraphNumber::LinePlot: {
        // An envelope holds just the lowest and highest value of each block of cases, which would
        // distort a fit computed from the points, so a fitted line gets an even sample of the
        // cases instead.
        const bool fitted = line_fit(prep) != FitType::Off && line_fit(prep) != FitType::Custom;
        return {.row_limit = row_limit(prep, room), .overflow = fitted ? LongSequence::Sample : LongSequence::Envelope};
    }
    default: return {.row_limit = row_limit(prep, room)};
    }
}

/// Puts each variable on top of the one before. A missing value takes away all that would stand on it.
void stack_rows(DataValues& table, std::span<Slot> slots) {
    for (int index = 0; index < table.size(); ++index) {
        const std::span<float> row = table.row(index);
        for (std::size_t column = 1; column < row.size(); ++column) {
            const bool missing = is_missing_value(row[column - 1]) || is_missing_value(row[column]);
            // The column before already holds its own sum, so 2, 3, 4 become 2, 5, 9; with the 3
            // missing, the row keeps its 2 and ends in two missing values.
            row[column] = missing ? missing_value : to_stored(double{row[column - 1]} + row[column]);
            // The range takes in the sums too, or the value axis could end below the top of the
            // stack.
            slots[column].range.include(row[column]);
        }
    }
}

/// Writes the description of a graph whose rows have been read.
class LineLayout {
public:
    LineLayout(const Preparation& prep, const LineRows& rows, Builder2D& graph)
        : prep_(prep), rows_(rows), graph_(graph), series_(line_series_of(prep, rows)),
          upwards_(cases_run_upwards(prep)), pie_(prep.graph() == GraphNumber::PieChart),
          marks_(shows_case_marks(prep, rows)) {}

    void lay_out() {
        set_fit_params(prep_, graph_);
        graph_.set_orientation(upwards_);
        add_case_axis();
        // The case axis must be scaled first: when the cases run upwards it is the left axis,
        // whose scale add_value_axes copies to an unused right one.
        add_value_axes();
        add_top_titles();
        for (int slot = 0; slot < std::ssize(series_); ++slot)
            add_plot(slot, series_[slot]);
        if (marks_)
            graph_.alloc_case_bits(rows_.table.size(), case_bits(rows_.table.marks()));
        lay_out_panels(prep_, graph_, upwards_);
        if (pie_)
            finish_pie();
        else
            add_axis_titles();
    }

private:
    /// Labels stand at every so many cases from the first, and so must the ticks.
    void add_case_axis() {
        const AxisId axis = upwards_ ? AxisId::LeftY : AxisId::LowerX;
        const int group = aggregation_index(prep_);
        // The axis ends one place after the last row. A condensed graph counts the cases that it takes, so that
        // cases left out of it leave no empty stretch behind its line.
        const double first = prep_.request.first_case;
        // With a first case of 1 and a length of 50 this is 0 to 51, and the points lie between 1
        // and 50.
        const ValueRange places{to_stored(first - 1), to_stored(first + rows_.length)};
        graph_.scale(axis) = linear_scale({places.min, places.max, case_axis_step(prep_, places, rows_.cases_per_row)});
        if (pie_)
            return;

        const std::vector<AxisLabel> labels = case_axis_labels(prep_, rows_);
        // The gap from the start of the axis to the first label becomes the step, so a first label
        // at 5 on an axis from 0 gives ticks at 5, 10, 15.
        if (place_axis_labels(graph_, axis, labels))
            graph_.scale(axis) =
                linear_scale({places.min, places.max, labels.front().position - places.min}, ScalingMode::Manual);
        if (group == 1 && !rows_.condensed)
            graph_.axis_set_ticks(axis, plain_ticks);
    }

    /// A sequential chart of positive values is not let down below 0 by the margin under its values.
    void add_value_axis(AxisId axis, std::span<const Slot> on_axis, ValueRange values) {
        AxisSpan span = value_axis_span(values, place_value_labels(prep_, graph_, axis, on_axis.front()));
        // Values from 1 to 21, for example, have a margin that reaches down to -1.
        if (prep_.request.type() == GraphType::Sequential && values.min > 0)
            span.start = std::max(span.start, 0.0f);
        graph_.scale(axis) = linear_scale(span);
    }

    void add_value_axes() {
        const std::span<const Slot> variables = prep_.plotted();
        const SideRanges ranges = gopt_merge_var_ranges(prep_, variables);
        const int right_count = right_y_count(prep_);
        // The variables of the right axis must come last in the list. The left axis needs at least
        // one, because its first variable supplies the value labels.
        add_value_axis(upwards_ ? AxisId::LowerX : AxisId::LeftY, variables.first(variables.size() - right_count),
                       ranges.left);
        if (right_count > 0) {
            graph_.axis(AxisId::RightY).values_mode = ValuesMode::Numeric;
            add_value_axis(AxisId::RightY, variables.last(right_count), ranges.right);
        } else {
            graph_.scale(AxisId::RightY) = graph_.scale(AxisId::LeftY);
        }
    }

    void add_top_titles() {
        TopTitles titles(prep_, graph_);
        titles.standard_2d();
        // The next line added replaces this one, so it stays only when there is no sequence title
        // and no fit line.
        if (prep_.graph() == GraphNumber::RangeChart)
            titles.add_unclaimed("Range Plot");
        add_sequence_titles(prep_, rows_, titles);
        titles.fit_marker_2d(static_cast<int>(std::ranges::count_if(
                                 series_, [](const LineSeries& series) { return series.fit != FitType::Off; })),
                             line_fit(prep_));
    }

    void add_axis_titles() {
        const AxisTitleItems items = axis_title_items(prep_);
        graph_.set_title(upwards_ ? items.y : items.x, case_axis_title);
        if (prep_.plotted().size() == 1 || aggregation_index(prep_) > 1)
            graph_.set_title(upwards_ ? items.x : items.y, var_name_from_letter(prep_, prep_.plotted().front()));
    }

    void add_plot(int slot, const LineSeries& wanted) {
        const Series series = graph_.plot_create_series(slot, {.name = wanted.name,
                                                               .label = wanted.label,
                                                               .side = wanted.side,
                                                               .point_count = rows_.table.size(),
                                                               .with_codes = pie_ || prep_.group_count > 0});
        for (int row = 0; row < rows_.table.size(); ++row) {
            const float place = rows_.places[row];
            const float value = rows_.table.row(row)[wanted.column];
            series.points[row] = upwards_ ? PointXY{value, place} : PointXY{place, value};
        }
        // The codes follow the sizes of the cells, which fits because number_rows has brought the
        // rows of each cell together.
        write_point_codes(series.codes, prep_.groups(), rows_.cell_sizes, PointFills::Slices);

        PlotTypeOptions look = wanted.look;
        look.markers = marks_;
        graph_.plot_set_type(series.plot, look);
        graph_.plot_set_line(series.plot, wanted.line);
        if (prep_.request.type() != GraphType::Sequential)
            graph_.plot_set_fit(series.plot, fit_options(prep_, wanted.fit));
    }

    void finish_pie() {
        // This overrides the scales that add_value_axes set, so it has to run after it.
        graph_.scale(AxisId::LeftY) = graph_.scale(AxisId::RightY) = pie_value_scale(prep_.plotted().front().range);
        if (prep_.options.case_labels.is_set())
            graph_.set_case_labels(rows_.table.labels());
        const ValueRange values = prep_.plotted().front().range;
        const double first = prep_.request.first_case;
        // The centre is the middle of the places and of the values: 10 rows from case 1 on give
        // (10 + 2 - 1) / 2 = 5.5, halfway between 1 and 10.
        place_pie(
            prep_, graph_,
            {to_stored((rows_.table.size() + 2 * first - 1) / 2), to_stored((double{values.min} + values.max) / 2)});
    }

    const Preparation& prep_;
    const LineRows& rows_;
    Builder2D& graph_;
    const std::vector<LineSeries> series_;
    const bool upwards_;
    const bool pie_;
    const bool marks_;
};

} // namespace

void prep_line_series(Preparation& prep, GraphDescription& description) {
    LineRows rows = prep_line_data_pass(prep, line_pass(prep, description.room_2d()));
    if (prep.request.type() == GraphType::Sequential)
        stack_rows(rows.table, prep.slots);
    LineLayout(prep, rows, description.begin_2d(prep.request.font_number)).lay_out();
}

} // namespace nuv::grafmenu
