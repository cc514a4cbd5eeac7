/*
 * Sorts records by weight and cuts them into consecutive runs, each running on to the last record
 * of its highest rounded frequency.
 */
#include "grafmenu/plotprep/frequency/frequency_classes.hpp"

namespace nuv::grafmenu {
namespace {

// Whole weights stay as they are, since 2.49 rounds to 2, while 2.1 becomes 2.59 and rounds to 3.
double rounded_frequency(const Frequency& record) {
    return std::round(record.weight + 0.49);
}

// Only neighbours are compared, so the records must be sorted by weight.
int distinct_frequencies(std::span<const Frequency> sorted) {
    int count = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i)
        count += i == 0 || rounded_frequency(sorted[i]) != rounded_frequency(sorted[i - 1]) ? 1 : 0;
    return count;
}

} // namespace

std::vector<FrequencyClass> frequency_classes(std::vector<Frequency> records, int most_classes) {
    std::ranges::stable_sort(records, {}, &Frequency::weight);
    const bool one_each = distinct_frequencies(records) <= most_classes;

    std::vector<FrequencyClass> classes;
    for (auto first = records.begin(); first != records.end();) {
        const std::ptrdiff_t followers = records.end() - first - 1;
        // Ten records of different frequency in three classes split into 4, 4 and 2. The last
        // class allowed reaches the final record, so the divisor never gets to 0.
        const std::ptrdiff_t share = followers / (most_classes - std::ssize(classes)) + (classes.empty() ? 0 : 1);
        const double highest = rounded_frequency(first[one_each ? 0 : std::min(share, followers)]);
        const auto end = std::ranges::upper_bound(first, records.end(), highest, {}, rounded_frequency);
        classes.push_back({.lowest = rounded_frequency(*first), .highest = highest, .records = {first, end}});
        first = end;
    }
    return classes;
}

} // namespace nuv::grafmenu
