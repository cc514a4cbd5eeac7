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
        : prep_(prep), pass_(pass), labeller_(case_labels_setup(prep)),
          first_height_(prep.group_count + pass.dimensions - 1),
          series_count_(static_cast<int>(prep.slots.size()) - first_height_),
          row_(prep.slots.size()), result_{.table = DataValues(row_.size())} {}

    PointRows read() {
        read_ranges_and_first_rows();
        plotvars_check_cases(prep_, !result_.table.empty());
        categ_setup_groups(prep_);

        if (result_.overflowed && pass_.overflow == Overflow::MeanPoints) {
            take_mean_points();
        } else {
            if (result_.overflowed && pass_.overflow == Overflow::Sample)
                sample_rows();
            result_.cell_sizes = result_.table.group_by_cell(prep_.groups());
            result_.labelled = labeller_.on();
            result_.marked = prep_.request.mark_selected_cases;
        }
        return std::move(result_);
    }

private:
    /// The first column of which one value, at least, must be present.
    std::size_t first_optional() const { return pass_.gaps ? prep_.group_count : first_height_; }

    /// Reads a case of the block into `row_`; false when it gives neither a point nor a gap. A gap's values count for
    /// no range.
    bool read_row(const CaseBlock& block, int index) {
        for (std::size_t column = 0; column < row_.size(); ++column)
            row_[column] = block.column(column)[index];
        const auto first_optional = row_.begin() + this->first_optional();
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

    /// Visits the cases that give a point, with their block, their place in it and their cell; `row_` holds the
    /// values.
    template <class Visit>
    void for_each_row(Visit visit) {
        const std::span<const Slot> groups = prep_.groups();
        for_each_case_block(prep_, prep_.slots, [&](const CaseBlock& block) {
            for (int index = 0; index < block.size(); ++index) {
                if (!read_row(block, index))
                    continue;
                // Without categories every row lies in the one cell, and a hot loop is spared the optional.
                if (groups.empty())
                    visit(block, index, 0);
                else if (const auto cell = categ_case_cell_2d(groups, row_))
                    visit(block, index, *cell);
            }
        });
    }

    /// Marks the cases of the block that `read_row` would take, a column at a time, and returns how many they are.
    int mark_rows(const CaseBlock& block, std::span<bool> kept) const {
        const std::size_t first_optional = this->first_optional();
        const int size = block.size();
        // Most blocks have no missing value: then every case gives a row when some column is optional.
        bool complete = true;
        for (std::size_t column = 0; column < row_.size(); ++column)
            complete = complete && block.complete(column);
        if (complete) {
            const bool all = first_optional < row_.size();
            std::fill_n(kept.begin(), size, all);
            return all ? size : 0;
        }
        std::array<bool, CaseBlock::most_cases> optional{};
        std::fill_n(kept.begin(), size, true);
        for (std::size_t column = 0; column < row_.size(); ++column) {
            const float* const values = block.column(column).data();
            // Without branches, so that the compiler can take several values at once.
            if (column < first_optional)
                for (int index = 0; index < size; ++index)
                    kept[index] = kept[index] & !is_missing_value(values[index]);
            else
                for (int index = 0; index < size; ++index)
                    optional[index] = optional[index] | !is_missing_value(values[index]);
        }
        int count = 0;
        for (int index = 0; index < size; ++index) {
            kept[index] = kept[index] & optional[index];
            count += kept[index];
        }
        return count;
    }

    /// The values of the category variables of a case of the block.
    std::span<const float> group_values(const CaseBlock& block, int index) {
        for (int column = 0; column < prep_.group_count; ++column)
            row_[column] = block.column(column)[index];
        return std::span(row_).first(prep_.group_count);
    }

    /// A case at a time, for the passes whose gaps change a row's values before the ranges take them.
    void read_ranges_and_first_rows_with_gaps() {
        for_each_case_block(prep_, prep_.slots, [&](const CaseBlock& block) {
            for (int index = 0; index < block.size(); ++index) {
                if (!read_row(block, index))
                    continue;
                const bool in_panel = within_boundaries(prep_.groups(), row_);
                result_.overflowed |= in_panel && ++row_count_ > pass_.most_cases;
                if (result_.overflowed && pass_.overflow == Overflow::Truncate)
                    return Pass::Done;
                widen_ranges(prep_.slots, row_);
                if (pass_.moments && !is_missing_value(row_[prep_.group_count]) &&
                    !is_missing_value(row_[first_height_]))
                    result_.moments.add_weighted(row_[prep_.group_count], row_[first_height_], block.weight(index));
                if (in_panel && !result_.overflowed)
                    keep_row(block.taken(index));
            }
            return Pass::GoOn;
        });
    }

    void read_ranges_and_first_rows() {
        if (pass_.gaps) {
            read_ranges_and_first_rows_with_gaps();
            return;
        }
        const std::span<const Slot> groups = prep_.groups();
        std::array<bool, CaseBlock::most_cases> kept{};
        for_each_case_block(prep_, prep_.slots, [&](const CaseBlock& block) {
            const int kept_count = mark_rows(block, kept);
            int end = block.size();
            std::int64_t rows = row_count_;
            bool overflowed = result_.overflowed;
            const bool counting_only = groups.empty() && overflowed && pass_.overflow != Overflow::Truncate;
            if (counting_only)
                rows += kept_count;
            for (int index = 0; index < block.size() && !counting_only; ++index) {
                if (!kept[index])
                    continue;
                const bool in_panel = groups.empty() || within_boundaries(groups, group_values(block, index));
                overflowed |= in_panel && ++rows > pass_.most_cases;
                if (overflowed && pass_.overflow == Overflow::Truncate) {
                    end = index;
                    break;
                }
                if (in_panel && !overflowed) {
                    read_row(block, index);
                    keep_row(block.taken(index));
                }
            }
            row_count_ = rows;
            result_.overflowed = overflowed;
            // Ranges and moments are the same whether they take the cases one at a time or a column at a time.
            for (std::size_t column = 0; column < row_.size(); ++column)
                include_counted(prep_.slots[column].range, block.whole_column(column), end, kept);
            if (pass_.moments) {
                const std::span<const float> xs = block.column(prep_.group_count), ys = block.column(first_height_);
                for (int index = 0; index < end; ++index)
                    if (kept[index] && !is_missing_value(xs[index]) && !is_missing_value(ys[index]))
                        result_.moments.add_weighted(xs[index], ys[index], block.weight(index));
            }
            return end < block.size() ? Pass::Done : Pass::GoOn;
        });
    }

    std::vector<std::int64_t> count_rows_by_cell() {
        if (prep_.group_count == 0)
            return {row_count_};
        std::vector<std::int64_t> sizes(cell_count(prep_.groups()));
        for_each_row([&](const CaseBlock&, int, int cell) { ++sizes[cell]; });
        return sizes;
    }

    /// Samples each cell by itself, so that a rare category keeps enough points for its fit.
    void sample_rows() {
        std::vector<EvenSample> samples = samples_by_group(count_rows_by_cell(), pass_.most_cases);
        result_.table = DataValues(row_.size());
        for_each_row([&](const CaseBlock& block, int index, int cell) {
            if (samples[cell].take())
                keep_row(block.taken(index));
        });
    }

    /// The column that holds a series' values along an axis.
    int column_of(int series, int axis) const {
        return prep_.group_count + axis + (axis == pass_.dimensions - 1 ? series : 0);
    }

    /// A grid whose layers divide each axis into `side` steps.
    CellGrid empty_grid(int layer_count, int side) const {
        std::vector<CellGrid::Steps> layers(layer_count);
        for (int layer = 0; layer < layer_count; ++layer)
            for (int axis = 0; axis < pass_.dimensions; ++axis)
                layers[layer][axis] =
                    categ_equal_steps(prep_, prep_.slots[column_of(layer % series_count_, axis)], side);
        return CellGrid(std::move(layers));
    }

    /// Counts the points of all series a block at a time, an axis at a time, which spares the loops' divisions from
    /// waiting on each other. Each layer still takes its points in the order of the cases. A layer holds a series of
    /// a cell: layer = cell x series count + series.
    CellGrid count_cells(int layer_count, int side) {
        CellGrid grid = empty_grid(layer_count, side);
        if (pass_.gaps)
            count_rows_with_gaps(grid);
        else
            count_blocks(grid);
        return grid;
    }

private:
    /// The gaps change a row's values, so its points come from the row.
    void count_rows_with_gaps(CellGrid& grid) {
        for_each_row([&](const CaseBlock&, int, int cell) {
            for (int series = 0; series < series_count_; ++series) {
                CellGrid::Point point{};
                for (int axis = 0; axis < pass_.dimensions; ++axis)
                    point[axis] = row_[column_of(series, axis)];
                grid.add(cell * series_count_ + series, point);
            }
        });
    }

    /// Where the cases of a block go: a cell each, and a place among all the grid's cells; `outside` for none.
    struct BlockPlaces {
        static constexpr int outside = -1;
        std::array<bool, CaseBlock::most_cases> kept{};
        std::array<int, CaseBlock::most_cases> cells{}, places{};
    };

    void count_blocks(CellGrid& grid) {
        // The steps of a series are the same in every cell. Copies of them stay apart from the places written below.
        std::vector<CellGrid::Steps> series_steps;
        for (int series = 0; series < series_count_; ++series)
            series_steps.push_back(grid.steps(series));
        BlockPlaces places;
        for_each_case_block(prep_, prep_.slots, [&](const CaseBlock& block) {
            find_cells(block, places);
            for (int series = 0; series < series_count_; ++series) {
                find_places(block, series, series_steps[series], places);
                grid.add_at(std::span<const int>(places.places).first(block.size()));
            }
        });
    }

    /// The cell of each case of the block that gives a point.
    void find_cells(const CaseBlock& block, BlockPlaces& places) {
        const std::span<const Slot> groups = prep_.groups();
        mark_rows(block, places.kept);
        if (groups.empty()) {
            // Every point lies in the one cell. Over the whole array, so that the compiler can take several at once.
            for (std::size_t index = 0; index < places.cells.size(); ++index)
                places.cells[index] = places.kept[index] ? 0 : BlockPlaces::outside;
            return;
        }
        for (int index = 0; index < block.size(); ++index)
            places.cells[index] =
                places.kept[index]
                    ? categ_case_cell_2d(groups, group_values(block, index)).value_or(BlockPlaces::outside)
                    : BlockPlaces::outside;
    }

    /// The place of one series' point in the grid, for each case of the block: its layer, then its step along each
    /// axis from the last to the first, as the grid orders its cells. In a plane z has a single step.
    void find_places(const CaseBlock& block, int series, const CellGrid::Steps& steps, BlockPlaces& places) const {
        // The places past the block's size are found too, and left unused.
        for (std::size_t index = 0; index < places.places.size(); ++index)
            places.places[index] = places.cells[index] == BlockPlaces::outside
                                       ? BlockPlaces::outside
                                       : places.cells[index] * series_count_ + series;
        for (int axis = pass_.dimensions - 1; axis >= 0; --axis)
            steps[axis].fold_places(block.whole_column(column_of(series, axis)), BlockPlaces::outside, places.places);
    }

    void take_mean_points();

    Preparation& prep_;
    const PointPass pass_;
    const CaseLabeller labeller_;
    const int first_height_;
    const int series_count_;
    std::vector<float> row_;
    std::int64_t row_count_ = 0;
    PointRows result_;
};

/// The cases are counted into a layer of cells for each series of each cell of the categories, and the layers'
/// counts are merged into mean points.
void PointReader::take_mean_points() {
    const int layer_count = cell_count(prep_.groups()) * series_count_;
    const CellGrid grid = count_cells(layer_count, CellGrid::side_for(pass_.dimensions, layer_count));
    const auto layers =
        pass_.dimensions == 2 ? condense_2d(grid, pass_.most_mean_points) : condense_3d(grid, pass_.most_mean_points);
    result_.table = DataValues(row_.size());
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

} // namespace

PointRows read_points(Preparation& prep, const PointPass& pass) {
    return PointReader(prep, pass).read();
}

} // namespace nuv::grafmenu
