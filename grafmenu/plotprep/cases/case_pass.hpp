#pragma once

#include "common/data/case_reader.hpp"
#include "grafmenu/plotprep/preparation.hpp"
#include "records/fields.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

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

/// How a case takes part in the graph.
struct Participation {
    /// Above 0; 1 without weighting.
    double weight;
    /// The graph marks the selected cases, and this is one.
    bool marked;
};

/// Whether a case takes part: its weight must be above 0, and the case selection must take it, unless the graph marks
/// the cases that the selection takes rather than leaving the others out.
inline std::optional<Participation> takes_part(const DataSet& data, bool marking, const Case& next) {
    const double weight = data.weight_of(next);
    if (!(weight > 0))
        return std::nullopt;
    const bool selected = data.selects(next);
    if (!selected && !marking)
        return std::nullopt;
    return Participation{.weight = weight, .marked = marking && selected};
}

/// What a visitor may return to end a pass early.
enum class Pass { GoOn, Done };

/// Abandons the graph when the user has asked to break off and confirms it.
void abandon_if_stopped(const Preparation& prep);

/// Tells the user that the data file cannot be read, and abandons the graph.
[[noreturn]] void abandon_for_read_error(const Preparation& prep);

/// The cases of a stretch of the data file that take part in the graph, with the values of the pass's slots read out
/// of all of them at once. It is valid only while it is being visited.
class CaseBlock {
public:
    /// The most cases in a block.
    static constexpr int most_cases = 256;

    CaseBlock(CaseReader& reader, std::size_t columns) : reader_(&reader), columns_(columns), complete_(columns) {}

    int size() const { return count_; }
    /// The value of the pass's slot number `column` in each case, or `missing_value`.
    std::span<const float> column(std::size_t column) const { return std::span(columns_[column]).first(count_); }
    /// The same with the places past the block's size, which hold the values of an earlier block or 0, for loops that
    /// go faster over a whole array.
    const std::array<float, most_cases>& whole_column(std::size_t column) const { return columns_[column]; }
    /// Whether no value of the column is missing.
    bool complete(std::size_t column) const { return complete_[column]; }
    /// Above 0; 1 without weighting.
    double weight(int index) const { return filtered_ ? weights_[index] : 1; }
    /// The case as a whole, for what the columns do not hold.
    TakenCase taken(int index) const {
        return {.data = *reader_->read(number(index)), .weight = weight(index), .marked = filtered_ && marks_[index]};
    }

    /// Takes the `length` cases from `first` on, which the reader holds, unless weight or case selection leave them
    /// out, and reads the slots' values of those it takes.
    void take(const DataSet& data, bool marking, int first, int length, std::span<const Slot> slots) {
        // Without weight and case selection every case takes part, and the block need not say which.
        filtered_ = data.weight.on || data.selection.active;
        first_ = first;
        count_ = filtered_ ? take_filtered(data, marking, first, length) : length;
        for (std::size_t column = 0; column < slots.size(); ++column) {
            const int variable = slots[column].variable;
            complete_[column] = filtered_
                                    ? reader_->read_singles(std::span(numbers_).first(count_), variable, missing_value,
                                                            columns_[column])
                                    : reader_->read_singles(first, count_, variable, missing_value, columns_[column]);
        }
    }

private:
    int number(int index) const { return filtered_ ? numbers_[index] : first_ + index; }

    int take_filtered(const DataSet& data, bool marking, int first, int length) {
        int count = 0;
        for (int number = first; number < first + length; ++number) {
            const auto part = takes_part(data, marking, *reader_->read(number));
            if (!part)
                continue;
            numbers_[count] = number;
            weights_[count] = part->weight;
            marks_[count] = part->marked;
            ++count;
        }
        return count;
    }

    CaseReader* reader_;
    bool filtered_ = false;
    int first_ = 1;
    int count_ = 0;
    std::array<int, most_cases> numbers_{};
    std::array<double, most_cases> weights_{};
    std::array<bool, most_cases> marks_{};
    std::vector<std::array<float, most_cases>> columns_;
    std::vector<bool> complete_;
};

/// Visits, in order and behind a progress box, blocks of the cases of the request's range that have a weight above 0
/// and that the case selection takes or merely leaves unmarked, with the values of `slots` read out. `visit` takes a
/// `const CaseBlock&` and returns nothing or a `Pass`. A read error or the user's break abandons the graph.
template <class Visit>
void for_each_case_block(const Preparation& prep, std::span<const Slot> slots, Visit&& visit) {
    const DataSet& data = prep.data;
    const bool marking = prep.request.mark_selected_cases && data.selection.active;
    const int before_first = std::max(prep.request.first_case, 1) - 1;
    const int count = std::min(prep.request.last_case, data.case_count()) - before_first;

    CaseReader reader(prep.file());
    CaseBlock block(reader, slots.size());
    const ProgressScope progress(prep.console.progress, count);
    for (int done = 0; done < count;) {
        // The keyboard is polled, and the bar follows, before each block: a poll costs one memory read while no key
        // has come. A block ends before the case at which the bar grows next, so that it grows as if it followed each
        // case.
        abandon_if_stopped(prep);
        prep.console.progress.step(done);
        const int first = before_first + done + 1;
        const int buffered = reader.buffer_from(first);
        if (buffered == 0)
            abandon_for_read_error(prep);
        // A block ends where the reader's buffer does too, so that the cases stay where the block points.
        const auto to_next_step = static_cast<int>(
            std::clamp<std::int64_t>(prep.console.progress.next_step() - done, 1, CaseBlock::most_cases));
        const int length = std::min({buffered, count - done, to_next_step});
        block.take(data, marking, first, length, slots);
        done += length;
        if constexpr (std::is_void_v<decltype(visit(block))>)
            visit(block);
        else if (visit(block) == Pass::Done)
            return;
    }
}

/// Visits one at a time the cases that `for_each_case_block` visits. `visit` takes a `const TakenCase&` and returns
/// nothing or a `Pass`.
template <class Visit>
void for_each_case(const Preparation& prep, Visit&& visit) {
    for_each_case_block(prep, {}, [&](const CaseBlock& block) {
        for (int index = 0; index < block.size(); ++index) {
            const TakenCase taken = block.taken(index);
            if constexpr (std::is_void_v<decltype(visit(taken))>)
                visit(taken);
            else if (visit(taken) == Pass::Done)
                return Pass::Done;
        }
        return Pass::GoOn;
    });
}

} // namespace nuv::grafmenu
