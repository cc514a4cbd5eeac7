/*
 * Sums the case weights of each distinct value or pair, exactly while these are few and on a grid
 * when they are many. count_frequencies makes one pass that widens the slots' ranges, gathers the
 * moments and fills a hash table. Only if the table overflows are the cases read again, and that
 * second pass needs the finished ranges to lay out its grid.
 */
#include "grafmenu/plotprep/frequency/frequencies.hpp"

#include "grafmenu/plotprep/cases/case_pass.hpp"
#include "grafmenu/plotprep/categories/set_up.hpp"

#include <unordered_map>

namespace nuv::grafmenu {
namespace {

/// How finely the values are told apart.
struct Resolution {
    std::size_t most_distinct;
    int grid_columns;
    int grid_rows;
};
constexpr Resolution one_variable{.most_distinct = 7499, .grid_columns = 5000, .grid_rows = 1};
// Past 5000 different pairs, the grid brings the records down to at most 70 * 70 = 4900.
constexpr Resolution two_variables{.most_distinct = 5000, .grid_columns = 70, .grid_rows = 70};

using ValuePair = std::array<float, 2>;

template <class Visit>
void for_each_complete_case(const Preparation& prep, Visit visit) {
    for_each_case(prep, [&](const TakenCase& taken) {
        // Adding 0 makes -0 and +0 the same value.
        const float x = taken.value(prep.slots[0]) + 0.0f;
        // The table compares bits, in which the two zeros differ, hence the addition here too. A
        // single variable is paired with a constant 0, so one key type serves both kinds of graph.
        const float y = prep.slots.size() > 1 ? taken.value(prep.slots[1]) + 0.0f : 0.0f;
        if (!is_missing_value(x) && !is_missing_value(y))
            visit(ValuePair{x, y}, taken.weight);
    });
}

// A hash table has no useful order, so the keys are unpacked into pairs again and sorted.
std::vector<Frequency> sorted_records(const std::unordered_map<std::uint64_t, double>& weights) {
    std::vector<Frequency> records;
    for (const auto& [bits, weight] : weights) {
        const auto [x, y] = std::bit_cast<ValuePair>(bits);
        records.push_back({.x = x, .y = y, .weight = weight});
    }
    std::ranges::sort(records, {}, [](const Frequency& record) { return ValuePair{record.x, record.y}; });
    return records;
}

std::vector<Frequency> gridded_records(const Preparation& prep, const Resolution& resolution) {
    const CategoryRecord columns = categ_equal_steps(prep, prep.slots[0], resolution.grid_columns);
    const CategoryRecord rows =
        prep.slots.size() > 1 ? categ_equal_steps(prep, prep.slots[1], resolution.grid_rows) : CategoryRecord();
    std::vector<double> weights(columns.count() * rows.count());
    for_each_complete_case(prep, [&](ValuePair values, double weight) {
        const auto column = columns.index_of_value(values[0]);
        const auto row = rows.index_of_value(values[1]);
        // A value that falls in none of the steps has no index, and its case is left out of the
        // grid.
        if (column && row)
            weights[*column * rows.count() + *row] += weight;
    });

    std::vector<Frequency> records;
    // Cells are numbered column by column: with 70 rows, cell 145 is column 2, row 5. Walking them
    // in turn gives records ascending by x and then y without a sort, and empty cells yield none.
    for (int cell = 0; cell < std::ssize(weights); ++cell)
        if (weights[cell] > 0)
            records.push_back({.x = to_stored(columns.centre(cell / rows.count())),
                               .y = to_stored(rows.centre(cell % rows.count())),
                               .weight = weights[cell]});
    return records;
}

} // namespace

Frequencies count_frequencies(Preparation& prep) {
    const Resolution& resolution = prep.slots.size() > 1 ? two_variables : one_variable;
    Frequencies result;
    std::unordered_map<std::uint64_t, double> weights;
    for_each_complete_case(prep, [&](ValuePair values, double weight) {
        widen_ranges(prep.slots, values);
        result.moments.add_weighted(values[0], values[1], weight);
        // One entry too many is let in as the mark of overflow: with 5000 allowed, the table stops
        // at 5001. From then on no weight is added, not even to known values, so its sums are
        // unusable and the grid starts afresh. Ranges and moments still take in every complete
        // case.
        if (weights.size() <= resolution.most_distinct)
            weights[std::bit_cast<std::uint64_t>(values)] += weight;
    });
    plotvars_check_cases(prep, !weights.empty());
    result.records =
        weights.size() <= resolution.most_distinct ? sorted_records(weights) : gridded_records(prep, resolution);
    return result;
}

} // namespace nuv::grafmenu
