/*
 * Reads the cases of a sequence graph into a table of rows, each with its place on the case axis.
 * Without aggregation a case makes a row; with an index above 1, each cell gathers its own groups
 * of cases, and a group makes a row. number_rows then brings the rows of a cell together and sets
 * their places. When more cases came than rows fit and the pass permits it, condense discards the
 * table and reads the cases a second time, now knowing their count. The ranges of the slots are
 * widened along the way, for the axes to use.
 */
#include "grafmenu/plotprep/lines/line_rows.hpp"

#include "grafmenu/plotprep/cases/case_pass.hpp"
#include "grafmenu/plotprep/categories/cells.hpp"
#include "grafmenu/plotprep/categories/set_up.hpp"
#include "grafmenu/plotprep/labels/case_labels.hpp"
#include "grafmenu/plotprep/statistics/even_sample.hpp"
#include "grafmenu/plotprep/statistics/moments.hpp"

namespace nuv::grafmenu {
namespace {

constexpr std::size_t range_mark_columns = 3;

/// The values that one variable has in a run of cases. Each takes one place in the sequence, whatever its weight.
class Stretch {
public:
    void add(float value) {
        if (is_missing_value(value))
            return;
        range_.include(value);
        moments_.add_weighted(value);
    }

    float lowest() const { return range_.empty() ? missing_value : range_.min; }
    float mean() const { return range_.empty() ? missing_value : to_stored(moments_.mean()); }
    float highest() const { return range_.empty() ? missing_value : range_.max; }

private:
    ValueRange range_;
    Moments moments_;
};

/// The cases that are being gathered into one row of an aggregated graph.
struct Group {
    std::vector<float> categories;
    std::vector<Stretch> variables;
    int size = 0;
};

class LineReader {
public:
    LineReader(Preparation& prep, const LinePass& pass)
        : prep_(prep), pass_(pass), aggregation_(aggregation_index(prep)),
          row_(prep.slots.size()), result_{.table =
                                               DataValues(has_range_marks(prep) ? range_mark_columns : row_.size())} {}

    LineRows read() {
        if (aggregation_ > 1)
            read_groups();
        else
            read_cases();
        if (result_.condensed)
            condense();
        else
            number_rows();
        // The result is moved out, so a reader is good for one read only.
        return std::move(result_);
    }

private:
    bool table_full() const { return result_.table.size() >= pass_.row_limit; }

    float place_of(int running_number) const {
        return static_cast<float>(prep_.request.first_case - 1.0 + running_number);
    }

    /// Reads the case into `row_`; false when it belongs to no panel.
    bool read_row(const TakenCase& taken) {
        taken.read_row(prep_.slots, row_);
        return within_boundaries(prep_.groups(), row_);
    }

    void read_cases() {
        const CaseLabeller labeller = case_labels_setup(prep_);
        for_each_case(prep_, [&](const TakenCase& taken) {
            if (!read_row(taken))
                return Pass::GoOn;
            if (!table_full()) {
                result_.table.add(row_, taken.marked, labeller.case_label_text(taken.data));
                result_.case_numbers.push_back(taken.data.number());
            } else if (pass_.overflow == LongSequence::Truncate) {
                result_.truncated = true;
                return Pass::Done;
            }
            // Cases beyond the row limit still widen the ranges and raise the count, since a
            // condensed graph has to cover them all.
            widen_ranges(prep_.slots, row_);
            ++case_count_;
            return Pass::GoOn;
        });
        // A truncated pass stops before it counts the case that did not fit, so the two numbers
        // are equal then.
        result_.condensed = case_count_ > result_.table.size();
        plotvars_check_cases(prep_, case_count_ > 0);
        categ_setup_groups(prep_);
    }

    /// Each cell gathers its own cases, so the categories must be known beforehand.
    void read_groups() {
        if (prep_.group_count > 0)
            categ_setup_slots(prep_, {.ranged = static_cast<int>(row_.size()), .required = prep_.group_count});
        // The ranges start again from empty, because the axis must span the means or range marks
        // shown rather than the single values; close_group fills them.
        for (Slot& slot : prep_.plotted())
            slot.range = {};

        std::vector<Group> groups(cell_count(prep_.groups()));
        for_each_case(prep_, [&](const TakenCase& taken) {
            if (const auto cell = read_row(taken) ? categ_case_cell_2d(prep_.groups(), row_) : std::nullopt)
                add_to_group(groups[*cell]);
            return result_.truncated ? Pass::Done : Pass::GoOn;
        });
        // Of 23 cases in a cell with an index of 5, the last 3 are still waiting here and become a
        // smaller group.
        for (Group& group : groups)
            if (group.size > 0)
                close_group(group);
        plotvars_check_cases(prep_, !result_.table.empty());
    }

    void add_to_group(Group& group) {
        // close_group resets nothing but the size, so the old values are replaced here when the
        // next case comes.
        if (group.size == 0) {
            group.categories.assign(row_.begin(), row_.begin() + prep_.group_count);
            group.variables.assign(prep_.plotted().size(), Stretch());
        }
        for (std::size_t i = 0; i < group.variables.size(); ++i)
            group.variables[i].add(row_[prep_.group_count + i]);
        if (++group.size == aggregation_)
            close_group(group);
    }

    void close_group(Group& group) {
        group.size = 0;
        if (table_full()) {
            result_.truncated = true;
            return;
        }
        std::vector<float> row = group.categories;
        for (std::size_t i = 0; i < group.variables.size(); ++i) {
            const Stretch& values = group.variables[i];
            const std::vector<float> shown = has_range_marks(prep_)
                                                 ? std::vector{values.lowest(), values.mean(), values.highest()}
                                                 : std::vector{values.mean()};
            for (const float value : shown) {
                row.push_back(value);
                prep_.plotted()[i].range.include(value);
            }
        }
        result_.table.add(row);
    }

    /// Every panel counts its rows afresh. A group stands at its last case.
    void number_rows() {
        result_.cell_sizes = result_.table.group_by_cell(prep_.groups());
        if (prep_.group_count > 0)
            result_.case_numbers.clear();
        for (const int run : result_.cell_sizes) {
            // With an index of 5 and a first case of 1, rows 1, 2 and 3 of a cell stand at 5, 10
            // and 15.
            for (int row = 1; row <= run; ++row)
                result_.places.push_back(place_of(row * aggregation_));
            result_.length = std::max(result_.length, run * aggregation_);
        }
    }

    void condense() {
        // The count is carried over, but the places start empty. Both ways of condensing read the
        // first slot alone and add one value per row, so the graph must have a single variable.
        result_ = {.table = DataValues(row_.size()), .length = case_count_, .condensed = true};
        if (pass_.overflow == LongSequence::Sample)
            take_sample();
        else
            take_envelope();
    }

    void add_condensed(float value, int running_number) {
        result_.table.add(std::array{value});
        result_.places.push_back(place_of(std::min(running_number, case_count_)));
    }

    void take_sample() {
        EvenSample sample(case_count_, pass_.row_limit);
        // Rounds up: 14000 cases in 6000 rows make 13999 / 6000 + 1 = 3.
        result_.cases_per_row = (case_count_ - 1) / pass_.row_limit + 1;
        int seen = 0;
        for_each_case(prep_, [&](const TakenCase& taken) {
            ++seen;
            if (sample.take())
                add_condensed(taken.value(prep_.slots.front()), seen);
        });
    }

    /// Each block of cases gives two rows, which stand in the middles of its halves.
    void take_envelope() {
        // For 20000 cases and 6000 rows, blocks of 4 would give 10000 rows and blocks of 8 give
        // 5000, so 8 is taken. Starting at 4 and doubling keeps the quarters used below whole.
        int block = 4;
        while (2 * ((case_count_ - 1) / block + 1) > pass_.row_limit)
            block *= 2;
        result_.cases_per_row = block / 2;
        ValueRange values;
        int seen = 0;
        for_each_case(prep_, [&](const TakenCase& taken) {
            values.include(taken.value(prep_.slots.front()));
            if (++seen % block != 0 && seen != case_count_)
                return;
            // With blocks of 8 and a first case of 1, case 16 closes the block that starts after
            // 8, and its rows stand at 10 and 14. The final case closes a short last block, whose
            // places add_condensed holds within the count.
            const int start = (seen - 1) / block * block;
            add_condensed(values.empty() ? missing_value : values.min, start + block / 4);
            add_condensed(values.empty() ? missing_value : values.max, start + block / 4 * 3);
            values = {};
        });
    }

    Preparation& prep_;
    const LinePass pass_;
    const int aggregation_;
    std::vector<float> row_;
    int case_count_ = 0;
    LineRows result_;
};

} // namespace

int aggregation_index(const Preparation& prep) {
    // An option of 0 or less counts as 1, which means no aggregation, and one above the number of
    // cases is brought down to it, though the upper end is never below 2.
    return std::clamp(prep.options.aggregation.value_or(1), 1, std::max(prep.data.case_count(), 2));
}

bool has_range_marks(const Preparation& prep) {
    return aggregation_index(prep) > 1 && prep.options.range_marks && prep.slots.size() == 1;
}

LineRows prep_line_data_pass(Preparation& prep, const LinePass& pass) {
    return LineReader(prep, pass).read();
}

} // namespace nuv::grafmenu
