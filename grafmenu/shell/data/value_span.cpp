/*
 * Goes through all the cases in order, whatever selection is active, and widens a range with each
 * value that is not missing. A stop or a failed read drops the range found so far, so a caller
 * never gets a partial one.
 */
#include "grafmenu/shell/data/value_span.hpp"

#include "common/data/case_reader.hpp"
#include "grafmenu/shell/console.hpp"

#include <algorithm>

namespace nuv::grafmenu {

std::optional<ValueSpan> variable_value_span(Console& console, const DataSet& data, int variable) {
    if (!data.loaded() || !data.file->has_variable(variable))
        return std::nullopt;
    const int case_count = data.case_count();
    const ProgressScope progress(console.progress, *data.file);
    CaseReader reader(*data.file);
    std::optional<ValueSpan> range;
    for (int number = 1; number <= case_count; ++number) {
        if (console.keys.poll_stop())
            return std::nullopt;
        console.progress.step(number);
        const Case* current = reader.read(number);
        if (!current)
            return std::nullopt;
        if (current->is_missing(variable))
            continue;
        const float value = current->single(variable);
        // The first value sets both ends; starting from 0 would put a zero into a range such as 5
        // to 9.
        if (!range)
            range = ValueSpan{value, value};
        range->lowest = std::min(range->lowest, value);
        range->highest = std::max(range->highest, value);
    }
    return range;
}

} // namespace nuv::grafmenu
