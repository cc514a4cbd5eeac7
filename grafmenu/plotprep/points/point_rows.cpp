#include "grafmenu/plotprep/points/point_rows.hpp"

#include "grafmenu/plotprep/cases/case_pass.hpp"
#include "grafmenu/plotprep/categories/cells.hpp"
#include "grafmenu/plotprep/categories/set_up.hpp"
#include "grafmenu/plotprep/labels/case_labels.hpp"
#include "grafmenu/plotprep/points/cell_grid.hpp"
#include "grafmenu/plotprep/statistics/even_sample.hpp"

namespace nuv::grafmenu {
namespace {

/// The passes of one graph. A row holds a case's category values, its shared values and its heights.
class PointReader {
public:
    PointReader(Preparation& prep, const PointPass& pass)
        : prep_(prep), pass_(pass), labeller_(prep), first_height_(prep.group_count + pass.dimensions - 1),
          series_count_(static_cast<int>(prep.slots.size()) - first_height_),
          row_(prep.slots.size()), result_{.table = CaseTable(row_.size())} {}

    PointRows read() {
        read_ranges_and_first_rows();
        plotvars_check_cases(prep_, !result_.table.empty());
        categ_setup_groups(prep_);

        if (result_.overflowed && pass_.overflow == Overflow::MeanPoints) {
            take_mean_points();
        } else {
            if (result_.overflowed && pass_.overflow == Overflow::Sample)
                sample_rows();
            result_.cell_sizes = result_.table.sort_by_cell(prep_.groups());
            result_.labelled = labeller_.on();
            result_.marked = prep_.request.mark_selected_cases;
        }
        return std::move(result_);
    }

private:
    /// Reads the case into `row_`; false when it gives neither a point nor a gap. A gap's values count for no range.
    bool read_row(const TakenCase& taken) {
        taken.read_row(prep_.slots, row_);
        const auto first_optional = row_.begin() + (pass_.gaps ? prep_.group_count : first_height_);
        const bool kept = std::none_of(row_.begin(), first_optional, is_missing_value) &&
                          !std::all_of(first_optional, row_.end(), is_missing_value);
        if (pass_.gaps) {
            const auto values = std::span(row_).subspan(prep_.group_count);
            const auto last_missing = std::ranges::find_if(values.rbegin(), values.rend(), is_missing_value);
            std::fill(values.begin(), last_missing.base(), missing_value);
        }
        return kept;
    }

    void keep_row(const TakenCase& taken) {
        result_.table.add(row_, taken.marked, labeller_.case_label_text(taken.data));
    }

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
        for_each_case(prep_, [&](const TakenCase& taken) {
            if (!read_row(taken))
                return Pass::GoOn;
            const bool in_panel = within_boundaries(prep_.groups(), row_);
            result_.overflowed |= in_panel && ++row_count_ > pass_.most_cases;
            if (result_.overflowed && pass_.overflow == Overflow::Truncate)
                return Pass::Done;
            widen_ranges(prep_.slots, row_);
            if (pass_.moments && !is_missing_value(row_[prep_.group_count]) && !is_missing_value(row_[first_height_]))
                result_.moments.add(row_[prep_.group_count], row_[first_height_], taken.weight);
            if (in_panel && !result_.overflowed)
                keep_row(taken);
            return Pass::GoOn;
        });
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
        std::vector<EvenSample> samples = samples_by_group(count_rows_by_cell(), pass_.most_cases);
        result_.table = CaseTable(row_.size());
        for_each_row([&](const TakenCase& taken, int cell) {
            if (samples[cell].take())
                keep_row(taken);
        });
    }

    /// The column that holds a series' values along an axis.
    int column_of(int series, int axis) const {
        return prep_.group_count + axis + (axis == pass_.dimensions - 1 ? series : 0);
    }

    /// A grid with a layer for each series of each cell.
    CellGrid empty_grid() const {
        const int layer_count = cell_count(prep_.groups()) * series_count_;
        const int side = CellGrid::side_for(pass_.dimensions, layer_count);
        std::vector<CellGrid::Steps> layers(layer_count);
        for (int layer = 0; layer < layer_count; ++layer)
            for (int axis = 0; axis < pass_.dimensions; ++axis)
                layers[layer][axis] =
                    categ_equal_steps(prep_, prep_.slots[column_of(layer % series_count_, axis)], side);
        return CellGrid(std::move(layers));
    }

    CellGrid count_cells() {
        CellGrid grid = empty_grid();
        for_each_row([&](const TakenCase&, int cell) {
            for (int series = 0; series < series_count_; ++series) {
                CellGrid::Point point{};
                for (int axis = 0; axis < pass_.dimensions; ++axis)
                    point[axis] = row_[column_of(series, axis)];
                grid.add(cell * series_count_ + series, point);
            }
        });
        return grid;
    }

    void take_mean_points() {
        const auto layers = count_cells().condense(pass_.most_mean_points);
        result_.table = CaseTable(row_.size());
        result_.cell_sizes.resize(cell_count(prep_.groups()));
        result_.merged = true;
        for (int layer = 0; layer < std::ssize(layers); ++layer) {
            std::ranges::fill(row_, missing_value);
            for (const CellGrid::Point& point : layers[layer]) {
                for (int axis = 0; axis < pass_.dimensions; ++axis)
                    row_[column_of(layer % series_count_, axis)] = point[axis];
                result_.table.add(row_);
            }
            result_.cell_sizes[layer / series_count_] += static_cast<int>(layers[layer].size());
        }
    }

    Preparation& prep_;
    const PointPass pass_;
    const CaseLabeller labeller_;
    const int first_height_;
    const int series_count_;
    std::vector<float> row_;
    std::int64_t row_count_ = 0;
    PointRows result_;
};

} // namespace

PointRows read_points(Preparation& prep, const PointPass& pass) {
    return PointReader(prep, pass).read();
}

} // namespace nuv::grafmenu
