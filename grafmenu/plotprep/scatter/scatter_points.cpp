/*
 * Turns the cases of a scatterplot into series of points that fit the budget. A first pass finds
 * the ranges and moments and keeps rows while there is room; then the cases are checked and the
 * categories set up. A further pass runs only on overflow, to draw a sample or to fill a grid that
 * yields mean points. The passes share one row buffer, one table and one result, so their order is
 * fixed.
 */
#include "grafmenu/plotprep/scatter/scatter_points.hpp"

#include "grafmenu/plotprep/cases/case_pass.hpp"
#include "grafmenu/plotprep/cases/case_table.hpp"
#include "grafmenu/plotprep/categories/cells.hpp"
#include "grafmenu/plotprep/categories/set_up.hpp"
#include "grafmenu/plotprep/labels/case_labels.hpp"
#include "grafmenu/plotprep/scatter/cell_grid.hpp"
#include "grafmenu/plotprep/statistics/even_sample.hpp"

namespace nuv::grafmenu {
namespace {

/// The passes of one scatterplot. A row holds a case's category values, its X and its Y values.
class ScatterReader {
public:
    // The slots run categories, X, Y variables: 5 slots of which 2 are categories put X in column
    // 2 and two Y variables from column 3 on.
    ScatterReader(Preparation& prep, const ScatterPass& pass)
        : prep_(prep), pass_(pass), labeller_(prep), x_column_(prep.group_count), y_column_(x_column_ + 1),
          y_count_(static_cast<int>(prep.slots.size()) - y_column_), row_(prep.slots.size()),
          table_(prep.slots.size()) {}

    ScatterPoints read() {
        read_ranges_and_first_rows();
        plotvars_check_cases(prep_, !table_.empty());
        categ_setup_groups(prep_);

        if (result_.overflowed && pass_.overflow == Overflow::MeanPoints) {
            take_mean_points();
        } else {
            if (result_.overflowed && pass_.overflow == Overflow::Sample)
                sample_rows();
            take_rows();
        }
        return std::move(result_);
    }

private:
    // Each row gives a point to every series, so a budget of 1000 for three Y variables leaves
    // room for 333 rows. There must be a Y variable to divide by.
    int row_limit() const { return pass_.budget / y_count_; }

    /// Reads the case into `row_`; false when it gives no point.
    bool read_row(const TakenCase& taken) {
        taken.read_row(prep_.slots, row_);
        const auto first_y = row_.begin() + y_column_;
        return std::none_of(row_.begin(), first_y, is_missing_value) &&
               !std::all_of(first_y, row_.end(), is_missing_value);
    }

    // The first pass runs before the categories are set up, so it tests the slots' boundaries
    // where later passes look for a cell.
    bool row_within_boundaries() const {
        for (int group = 0; group < prep_.group_count; ++group)
            if (!prep_.slots[group].within_boundaries(row_[group]))
                return false;
        return true;
    }

    void keep_row(const TakenCase& taken) { table_.add(row_, taken.marked, labeller_.case_label_text(taken.data)); }

    /// Visits the cases that give a point, with their cell; `row_` holds the values.
    template <class Visit>
    void for_each_row(Visit visit) {
        for_each_case(prep_, [&](const TakenCase& taken) {
            if (read_row(taken))
                if (const auto cell = categ_cell_2d(prep_.groups(), row_))
                    visit(taken, *cell);
        });
    }

    void read_ranges_and_first_rows() {
        const int limit = row_limit();
        for_each_case(prep_, [&](const TakenCase& taken) {
            if (!read_row(taken))
                return Pass::GoOn;
            // Stops before this case reaches the ranges and moments, which then describe no case
            // beyond the cut.
            if (pass_.overflow == Overflow::Truncate && row_count_ == limit) {
                result_.overflowed = true;
                return Pass::Done;
            }
            for (std::size_t column = 0; column < row_.size(); ++column)
                prep_.slots[column].range.include(row_[column]);
            if (pass_.moments && !is_missing_value(row_[y_column_]))
                result_.moments.add(row_[x_column_], row_[y_column_], taken.weight);
            // The count goes on past the limit, as it shows the overflow and how many rows a
            // sample is drawn from: with a limit of 3 and 5 rows, 3 are kept and the count is 5.
            if (row_within_boundaries() && ++row_count_ <= limit)
                keep_row(taken);
            return Pass::GoOn;
        });
        // A truncated pass never counts beyond the limit, so the flag that it set itself must
        // survive here.
        result_.overflowed |= row_count_ > limit;
    }

    std::vector<std::int64_t> count_rows_by_cell() {
        if (prep_.group_count == 0)
            return {row_count_};
        std::vector<std::int64_t> sizes(cell_count(prep_.groups()));
        for_each_row([&](const TakenCase&, int cell) { ++sizes[cell]; });
        return sizes;
    }

    /// Samples each cell by itself, so that a rare category keeps enough points for its fit.
    void sample_rows() {
        std::vector<EvenSample> samples = samples_by_group(count_rows_by_cell(), row_limit());
        // The first rows must go, or those that are sampled again would stand in the table twice.
        table_ = CaseTable(row_.size());
        for_each_row([&](const TakenCase& taken, int cell) {
            if (samples[cell].take())
                keep_row(taken);
        });
    }

    void take_rows() {
        // Sorting comes first, since points, labels and marks are all read off the table in its
        // order.
        if (prep_.group_count > 0)
            result_.cell_sizes = table_.sort_by_cell(prep_.groups());
        for (int column = y_column_; column < y_column_ + y_count_; ++column) {
            std::vector<PointXY>& points = result_.series.emplace_back();
            // A missing Y is copied too, which keeps each index the same case in all series,
            // labels and marks.
            for (int index = 0; index < table_.size(); ++index)
                points.push_back({table_.row(index)[x_column_], table_.row(index)[column]});
        }
        if (labeller_.on())
            result_.labels = table_.labels();
        if (prep_.request.mark_selected_cases)
            result_.marks = table_.marks();
    }

    /// A grid with a layer for each Y variable of each cell.
    CellGrid make_grid() const {
        // Layers run by cell, then by Y variable: with 2 Y variables, layer 5 belongs to cell 2
        // and takes the steps of Y variable 5 % 2 = 1.
        const int layers = cell_count(prep_.groups()) * y_count_;
        const int side = CellGrid::side_for(layers);
        std::vector<Categories> y_steps;
        for (int layer = 0; layer < layers; ++layer)
            y_steps.push_back(categ_equal_steps(prep_, prep_.slots[y_column_ + layer % y_count_], side));
        return {categ_equal_steps(prep_, prep_.slots[x_column_], side), std::move(y_steps)};
    }

    void take_mean_points() {
        CellGrid grid = make_grid();
        for_each_row([&](const TakenCase&, int cell) {
            for (int y = 0; y < y_count_; ++y)
                grid.add(cell * y_count_ + y, row_[x_column_], row_[y_column_ + y]);
        });
        std::vector<std::vector<PointXY>> layers = grid.condense(pass_.budget);
        if (prep_.group_count == 0) {
            result_.series = std::move(layers);
            return;
        }
        std::vector<PointXY>& points = result_.series.emplace_back();
        // An empty layer still adds a 0: layers of 4, 0 and 7 points give 11 points and the sizes
        // 4, 0, 7.
        for (const std::vector<PointXY>& layer : layers) {
            points.insert(points.end(), layer.begin(), layer.end());
            result_.cell_sizes.push_back(static_cast<int>(layer.size()));
        }
    }

    Preparation& prep_;
    const ScatterPass pass_;
    const CaseLabeller labeller_;
    // The next two are each initialised from the one before, so this order of declaration must
    // stay.
    const int x_column_;
    const int y_column_;
    const int y_count_;
    std::vector<float> row_;
    CaseTable table_;
    std::int64_t row_count_ = 0;
    ScatterPoints result_;
};

} // namespace

ScatterPoints prep_scatter_points(Preparation& prep, const ScatterPass& pass) {
    return ScatterReader(prep, pass).read();
}

} // namespace nuv::grafmenu
