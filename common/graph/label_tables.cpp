/*
 * Sorts the rows of label tables by ascending coordinate, while rows with a missing coordinate
 * stay where they are.
 */
#include "common/graph/label_tables.hpp"

#include "platform/machine/memory.hpp"

#include <algorithm>
#include <vector>

namespace nuv {

void sort_label_table(AxisDescTable& table) {
    // Rows are overwritten below while others are still to be read, so reading goes through a
    // copy.
    const AxisDescTable before = table;
    std::vector<std::size_t> places;
    for (std::size_t row = 0; row < AxisDescTable::row_count; ++row)
        if (!is_missing_value(before.coordinates[row]))
            places.push_back(row);

    std::vector<std::size_t> order = places;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return before.coordinates[a] < before.coordinates[b]; });
    // Coordinates 5, missing, 2 give places 0, 2 and order 2, 0, and become 2, missing, 5.
    for (std::size_t i = 0; i < places.size(); ++i) {
        table.labels[places[i]] = before.labels[order[i]];
        table.coordinates[places[i]] = before.coordinates[order[i]];
    }
}

void axis_desc_sort(std::span<const FarPtr<AxisDescTable>> tables) {
    for (const FarPtr<AxisDescTable> table : tables)
        if (table)
            sort_label_table(deref(table));
}

} // namespace nuv
