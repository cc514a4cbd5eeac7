/*
 * Turns the cases of a 3D graph into a table of points, in one to three passes over the data. The
 * first pass widens the ranges and keeps the first rows that fit; the categories are set up after
 * it, because the later steps place rows by them. When more cases came than fit, a further pass or
 * two replaces those rows with an even sample or with mean points from a grid. A trace is read
 * once and simply stops at the limit. The passes share one row buffer, and the finished result is
 * moved out at the end.
 */
#include "grafmenu/plotprep/space/space_points.hpp"

#include "grafmenu/plotprep/cases/case_pass.hpp"
#include "grafmenu/plotprep/categories/cells.hpp"
#include "grafmenu/plotprep/categories/set_up.hpp"
#include "grafmenu/plotprep/labels/case_labels.hpp"
#include "grafmenu/plotprep/space/cell_grid_3d.hpp"
#include "grafmenu/plotprep/statistics/even_sample.hpp"

namespace nuv::grafmenu {
namespace {

/// How many numbers a graph holds. Mean points get more, since they need no room for labels.
constexpr int most_case_values = 5000;
constexpr int most_mean_values = 8000;

/// The passes of one 3D graph. A row holds a case's category value, if any, its X, its Y and its Z values.
class SpaceReader {
public:
    // With one category variable and five slots, X is column 1, Y column 2 and Z starts at column
    // 3, which leaves two Z variables and a limit of 5000 / 5 - 1 = 999 rows.
    SpaceReader(Preparation& prep, Overflow overflow)
        : prep_(prep), overflow_(overflow), labeller_(prep), x_column_(prep.group_count), y_column_(x_column_ + 1),
          z_column_(x_column_ + 2), z_count_(static_cast<int>(prep.slots.size()) - z_column_),
          row_limit_(most_case_values / static_cast<int>(prep.slots.size()) - 1),
          row_(prep.slots.size()), result_{.table = CaseTable(row_.size())} {}

    SpacePoints read() {
        if (overflow_ == Overflow::Truncate)
            read_trace();
        else
            read_ranges_and_first_rows();
        // An empty table ends the graph here, before any category is set up. Everything below
        // depends on the groups that the next call leaves in the preparation.
        plotvars_check_cases(prep_, !result_.table.empty());
        categ_setup_groups(prep_);

        if (result_.overflowed && overflow_ == Overflow::MeanPoints) {
            take_mean_points();
        } else {
            // Without an overflow the first pass already kept every row, so no second pass is
            // needed. A truncated trace also goes straight to the sort.
            if (result_.overflowed && overflow_ == Overflow::Sample)
                sample_rows();
            result_.group_sizes = result_.table.sort_by_cell(prep_.groups());
        }
        // A member is not moved from implicitly, so the move is spelled out. It leaves the table
        // spent: a reader serves for one read.
        return std::move(result_);
    }

private:
    /// Reads the case into `row_`; false when it gives no point.
    bool read_row(const TakenCase& taken) {
        taken.read_row(prep_.slots, row_);
        // The columns before the first Z must all be present, but one Z is enough. A case with two
        // Z variables and one of them missing is still a point.
        const auto first_z = row_.begin() + z_column_;
        return std::none_of(row_.begin(), first_z, is_missing_value) &&
               !std::all_of(first_z, row_.end(), is_missing_value);
    }

    void widen_ranges() {
        for (std::size_t column = 0; column < row_.size(); ++column)
            prep_.slots[column].range.include(row_[column]);
    }

    void keep_row(const TakenCase& taken) {
        result_.table.add(row_, taken.marked, labeller_.case_label_text(taken.data));
    }

    /// Visits the cases that give a point, with their category; `row_` holds the values.
    template <class Visit>
    void for_each_row(Visit visit) {
        // Works only once the categories are set up, which is why the first pass tests the
        // category itself. A case without a cell is passed over.
        for_each_case(prep_, [&](const TakenCase& taken) {
            if (read_row(taken))
                if (const auto group = categ_cell_3d(prep_.groups(), row_))
                    visit(taken, *group);
        });
    }

    void read_trace() {
        for_each_case(prep_, [&](const TakenCase& taken) {
            taken.read_row(prep_.slots, row_);
            // A wholly missing case is dropped and leaves no gap; a partly missing one becomes a
            // gap below.
            if (std::ranges::all_of(row_, is_missing_value))
                return Pass::GoOn;
            // Tested before adding, so a trace that fills the table exactly has not overflowed: it
            // takes one more usable case to set the flag.
            if (result_.table.size() == row_limit_) {
                result_.overflowed = true;
                return Pass::Done;
            }
            // Must come before the row is blanked, so that the values present in a partly missing
            // case still count towards the ranges.
            widen_ranges();
            if (std::ranges::any_of(row_, is_missing_value))
                std::ranges::fill(row_, missing_value);
            keep_row(taken);
            return Pass::GoOn;
        });
    }

    void read_ranges_and_first_rows() {
        for_each_case(prep_, [&](const TakenCase& taken) {
            if (!read_row(taken))
                return;
            // Comes before the limit is tested, so the ranges also cover the cases that find no
            // room in the table.
            widen_ranges();
            const bool has_category = prep_.group_count == 0 || prep_.slots.front().within_boundaries(row_.front());
            // Counting goes on past the limit: with a limit of 999 and 1500 cases, the table holds
            // 999 rows and the count ends at 1500. That total tells of the overflow and sizes the
            // sample.
            if (has_category && ++row_count_ <= row_limit_)
                keep_row(taken);
        });
        result_.overflowed = row_count_ > row_limit_;
    }

    std::vector<std::int64_t> count_rows_by_group() {
        // The first pass has already counted the only group, which saves a pass.
        if (prep_.group_count == 0)
            return {row_count_};
        std::vector<std::int64_t> sizes(cell_count(prep_.groups()));
        for_each_row([&](const TakenCase&, int group) { ++sizes[group]; });
        return sizes;
    }

    /// Samples each category by itself, so that a rare one keeps enough points for its surface.
    void sample_rows() {
        std::vector<EvenSample> samples = samples_by_group(count_rows_by_group(), row_limit_);
        // Drops the rows of the first pass, which would otherwise appear beside the sample.
        result_.table = CaseTable(row_.size());
        for_each_row([&](const TakenCase& taken, int group) {
            // Each sample counts the items offered to it, so every row of the group must come here
            // once, in the same pass order as it was counted.
            if (samples[group].take())
                keep_row(taken);
        });
    }

    /// A grid with a layer for each Z variable of each category.
    CellGrid3D prep_count_cells_3d() {
        // Layers are numbered category by category: with two Z variables, layer 3 is the second Z
        // of category 1. The remainder by the Z count gives the variable, the quotient the
        // category.
        const int layer_count = cell_count(prep_.groups()) * z_count_;
        const auto steps_of = [&](int column) {
            return categ_equal_steps(prep_, prep_.slots[column], CellGrid3D::side_for(layer_count));
        };
        std::vector<CellGrid3D::Steps> layers;
        for (int layer = 0; layer < layer_count; ++layer)
            layers.push_back({steps_of(x_column_), steps_of(y_column_), steps_of(z_column_ + layer % z_count_)});

        CellGrid3D grid(std::move(layers));
        for_each_row([&](const TakenCase&, int group) {
            for (int z = 0; z < z_count_; ++z)
                grid.add(group * z_count_ + z, {row_[x_column_], row_[y_column_], row_[z_column_ + z]});
        });
        return grid;
    }

    /// The plots share their X and Y, so each mean point takes a row in which the other Z values are missing.
    void take_mean_points() {
        const auto layers = prep_count_cells_3d().condense(most_mean_values / static_cast<int>(prep_.plotted().size()));
        result_.table = CaseTable(row_.size());
        result_.group_sizes.resize(cell_count(prep_.groups()));
        result_.real_cases = false;
        for (int layer = 0; layer < std::ssize(layers); ++layer) {
            // Clears the Z column that the previous layer filled. The category column stays
            // missing too; the group sizes alone tell the categories apart, and layer order
            // already keeps their rows together.
            std::ranges::fill(row_, missing_value);
            for (const auto [x, y, z] : layers[layer]) {
                row_[x_column_] = x;
                row_[y_column_] = y;
                row_[z_column_ + layer % z_count_] = z;
                result_.table.add(row_);
            }
            result_.group_sizes[layer / z_count_] += static_cast<int>(layers[layer].size());
        }
    }

    Preparation& prep_;
    const Overflow overflow_;
    const CaseLabeller labeller_;
    // Declaration order matters here: each column is computed from the one before it, and the
    // result's table takes its width from the row buffer.
    const int x_column_;
    const int y_column_;
    const int z_column_;
    const int z_count_;
    const int row_limit_;
    std::vector<float> row_;
    std::int64_t row_count_ = 0;
    SpacePoints result_;
};

} // namespace

SpacePoints prep_3d_points(Preparation& prep, Overflow overflow) {
    return SpaceReader(prep, overflow).read();
}

} // namespace nuv::grafmenu
