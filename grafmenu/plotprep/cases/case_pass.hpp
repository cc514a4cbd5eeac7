#pragma once

#include "common/data/case_reader.hpp"
#include "grafmenu/plotprep/preparation.hpp"
#include "records/fields.hpp"

#include <type_traits>

namespace nuv::grafmenu {

/// A case that takes part in the graph. It is valid only while it is being visited.
struct TakenCase {
    const Case& data;
    /// Above 0; 1 without weighting.
    double weight;
    /// The graph marks the selected cases, and this is one.
    bool marked;

    /// The value of a slot's variable, or `missing_value`.
    float value(const Slot& slot) const {
        return data.is_missing(slot.variable) ? missing_value : data.single(slot.variable);
    }

    /// Fills `row` with the value of each slot.
    void read_row(std::span<const Slot> slots, std::span<float> row) const {
        for (std::size_t i = 0; i < slots.size(); ++i)
            row[i] = value(slots[i]);
    }
};

/// What a visitor may return to end a pass early.
enum class Pass { GoOn, Done };

/// Abandons the graph when the user has asked to break off and confirms it.
void abandon_if_stopped(const Preparation& prep);

/// Tells the user that the data file cannot be read, and abandons the graph.
[[noreturn]] void abandon_for_read_error(const Preparation& prep);

/// Visits, in order and behind a progress box, each case of the request's range that has a weight above 0 and that
/// the case selection takes or merely leaves unmarked. `visit` takes a `const TakenCase&` and returns nothing or a
/// `Pass`. A read error or the user's break abandons the graph.
template <class Visit>
void for_each_case(const Preparation& prep, Visit&& visit) {
    constexpr int cases_between_polls = 256;
    const DataSet& data = prep.data;
    const bool marking = prep.request.mark_selected_cases && data.selection.active;
    const int before_first = std::max(prep.request.first_case, 1) - 1;
    const int count = std::min(prep.request.last_case, data.case_count()) - before_first;

    CaseReader reader(prep.file());
    const ProgressScope progress(prep.console.progress, count);
    for (int done = 0; done < count; ++done) {
        if (done % cases_between_polls == 0) {
            abandon_if_stopped(prep);
            prep.console.progress.step(done);
        }
        const Case* next = reader.read(before_first + done + 1);
        if (!next)
            abandon_for_read_error(prep);
        const double weight = data.weight_of(*next);
        if (!(weight > 0))
            continue;
        const bool selected = data.selects(*next);
        if (!selected && !marking)
            continue;

        const TakenCase taken{.data = *next, .weight = weight, .marked = marking && selected};
        if constexpr (std::is_void_v<decltype(visit(taken))>)
            visit(taken);
        else if (visit(taken) == Pass::Done)
            return;
    }
}

} // namespace nuv::grafmenu
