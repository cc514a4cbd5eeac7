/*
 * Reads one variable from the cases, boils it down to its distinct values and shows them in a
 * scrolling box until the user picks one or leaves. The reading fills the caller's state with
 * numbers, then missing marks, and then a parallel list of labels if the variable has them.
 * Drawing and picking use the same index into both lists. The state outlives the call, so a later
 * review can skip the reading and start at the old cursor position.
 */
#include "grafmenu/shell/data/value_review.hpp"

#include "common/data/case_reader.hpp"
#include "common/text/numbers.hpp"
#include "grafmenu/shell/data/distinct_values.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"
#include "grafmenu/shell/output/page_text.hpp"

#include <algorithm>
#include <bit>
#include <set>

namespace nuv::grafmenu {
namespace {

constexpr int window_width = 26;
// The frame's two rows and a blank row above and below the values.
constexpr int rows_around_list = 4;

NumberLayout value_layout(PrinterKind printer) {
    return {.width = 12,
            .decimals = 4,
            .negative_exponents = true,
            .blank_trailing_zeros = true,
            .own_mark = horizontal_line(printer)};
}

/// The value in single precision. A double's missing mark becomes the float mark with the same code, which a plain
/// conversion would not give.
float single_keeping_mark(const Case& data, int variable, bool double_precision) {
    if (!double_precision)
        return data.single(variable);
    const double value = data.value(variable);
    // Code 1 becomes -1, whose bits are all ones, and that is a NaN as a float. Code 0 stands for
    // an ordinary number.
    if (const int code = double_mark_code(value))
        return std::bit_cast<float>(-code);
    return static_cast<float>(value);
}

/// The values read, and whether every case was.
struct ReadValues {
    std::vector<float> values;
    bool complete = true;
};

/// Nothing when the user stops or the file cannot be read. Values that are no numbers, such as missing marks, follow
/// the numbers, each once.
std::optional<ReadValues> read_values(Console& console, const DataSet& data, int variable, int workspace_bytes) {
    const int case_count = data.case_count();
    const bool double_precision = data.file->layout().double_precision();
    const ProgressScope progress(console.progress, *data.file);
    CaseReader reader(*data.file);
    DistinctValues distinct(workspace_bytes);
    std::set<std::uint32_t, std::greater<>> marks; // by code, which counts down from all ones

    int number = 1;
    // The reading ends early once no more values fit, since the rest could not be listed.
    for (; number <= case_count && !distinct.full(); ++number) {
        if (console.keys.poll_stop())
            return std::nullopt;
        console.progress.step(number);
        const Case* current = reader.read(number);
        if (!current) {
            msg_read_error(console);
            return std::nullopt;
        }
        if (data.selection.active && !(data.weight_of(*current) > 0 && data.selects(*current)))
            continue;
        // A NaN equals nothing, not even itself, so it would break the sorted search in the
        // collection. The marks are told apart by their bits instead, and the set keeps each
        // pattern once.
        if (const float value = single_keeping_mark(*current, variable, double_precision); std::isnan(value))
            marks.insert(std::bit_cast<std::uint32_t>(value));
        else
            distinct.add(value);
    }
    // The counter moves on after the last case read. If the collection fills at case 10 of 100, it
    // stands at 11 and the list is incomplete; if it fills at case 100, it stands at 101 and
    // nothing was missed.
    ReadValues read{.values = std::move(distinct).finish(), .complete = number > case_count};
    for (const std::uint32_t mark : marks)
        read.values.push_back(std::bit_cast<float>(mark));
    return read;
}

bool same_value(float a, float b) {
    // The bits match equal marks, which == never does; == matches 0 and -0, whose bits differ.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) || a == b;
}

/// Labels need room too, so the list may get shorter. False when it did.
bool attach_labels(ValueReviewState& state, const std::vector<ValueLabel>& labels, int workspace_bytes) {
    // The empty label list is kept as the sign that there are none; drawing and picking test it
    // before they use an index.
    if (labels.empty())
        return true;
    std::vector<float>& values = state.values;
    const auto room = static_cast<std::size_t>(workspace_bytes) / sizeof(ValueLabelEntry);
    const bool all_fit = values.size() <= room;
    // Shortening cuts from the end, so the marks go first and then the highest numbers.
    values.resize(std::min(values.size(), room));
    state.labels.resize(values.size());
    for (const ValueLabel& label : labels) {
        // A mark compares false with any number, so the marks at the end do not upset the search.
        // A label above all the numbers lands on the first mark or on the end, and the test below
        // turns it away.
        const auto found = std::ranges::lower_bound(values, label.value, [](float a, float b) { return a < b; });
        if (found != values.end() && same_value(*found, label.value))
            state.labels[static_cast<std::size_t>(found - values.begin())] = label;
    }
    return all_fit;
}

/// False when the user stopped the reading, the file failed or no case was there; each has been reported.
bool review_afresh(Console& console, DataSet& data, int variable, ValueReviewState& state, int workspace_bytes) {
    // Clears the old list and cursor first, so that a reading that fails leaves nothing for a
    // later call to reuse.
    state = {.variable = variable};
    auto read = read_values(console, data, variable, workspace_bytes);
    if (!read)
        return false;
    if (read->values.empty()) {
        msg_error(console, Message::NoCases);
        return false;
    }
    state.values = std::move(read->values);
    const bool labels_fit = attach_labels(state, data.file->read_value_labels(variable), workspace_bytes);
    // Only a warning: the shortened list is still shown.
    if (!read->complete || !labels_fit)
        dlg_message_wait(console, " Insufficient DOS workspace to review ALL values of variable " +
                                      str_pad_blank(data.file->variable_name(variable), variable_name_length));
    return true;
}

void draw_values(Console& console, Place first, const ValueReviewState& state) {
    Screen& screen = console.screen;
    const NumberLayout layout = value_layout(console.settings.paging.printer_kind);
    const ListAxis& rows = state.rows;
    for (int line = 0; line < rows.visible; ++line) {
        // Within the list, because fit_rows() keeps the scroll at most the count less the visible
        // rows.
        const auto index = static_cast<std::size_t>(rows.scroll + line);
        std::string text = numconv_put_real(state.values[index], layout);
        if (!state.labels.empty())
            text += "   " + state.labels[index].text;
        screen.write_field({first.row + line, first.column}, text, window_width - 2,
                           line == rows.cursor ? Ink::BoxInverse : Ink::Box);
    }
}

/// The value under the cursor with its labels, or the code of a failed read.
ReviewResult pick(const DataFile& file, int variable, const ValueReviewState& state) {
    const auto index = static_cast<std::size_t>(state.rows.position());
    PickedValue picked{.value = state.values[index]};
    // The parts add up: 1 for a bare value, 3 with a short label, 5 with a long one alone, 7 with
    // both.
    int code = ReviewResult::picked;
    if (!state.labels.empty()) {
        const ValueLabel& label = state.labels[index];
        const auto long_label = file.value_long_label(variable, label);
        // A default result has the same code as Esc, so the caller gets no value at all rather
        // than one without its long label.
        if (!long_label)
            return {};
        picked.label = label.text;
        // A long label that starts with a zero byte counts as none.
        if (!long_label->empty() && long_label->front() != '\0')
            picked.long_label = std::string(unpadded(*long_label));
        code += (picked.label.empty() ? 0 : ReviewResult::labelled) +
                (picked.long_label.empty() ? 0 : ReviewResult::long_labelled);
    }
    return {.code = code, .value = std::move(picked)};
}

/// Keeps the cursor where the last review of the list left it, as far as the new window allows.
void fit_rows(ListAxis& rows, int count, int visible) {
    const int position = std::clamp(rows.position(), 0, count - 1);
    rows.total = count;
    rows.visible = visible;
    rows.scroll = std::clamp(rows.scroll, 0, count - visible);
    rows.scroll = std::clamp(rows.scroll, position - visible + 1, position);
    rows.cursor = position - rows.scroll;
}

ReviewResult categ_pick_values(Console& console, const DataFile& file, ValueReviewState& state,
                               const ValueReviewOptions& options) {
    Screen& screen = console.screen;
    const int count = static_cast<int>(state.values.size());
    // A height of 20 leaves up to 16 rows for values; three values shrink the box to 3 rows plus
    // the 4 around them.
    fit_rows(state.rows, count, std::clamp(options.max_height - rows_around_list, 1, count));
    const Area area{options.row, options.column, window_width, state.rows.visible + rows_around_list};

    const Window window = Window::open(screen, area);
    const std::string name = file.variable_name(state.variable);
    screen.write({area.row, area.column + 1}, formatted(" V%d: %s values ", state.variable, name.c_str()), Ink::Prompt);
    const std::string_view keys = options.selectable ? " <cr>-select  <esc> " : " <esc> ";
    screen.write({area.last_row(), area.last_column() - static_cast<int>(keys.size())}, keys, Ink::Prompt);

    for (;;) {
        draw_values(console, {area.row + 2, area.column + 1}, state);
        const KeyCode pressed = console.keys.read_code();
        if (pressed == key::esc)
            return {};
        if (pressed == key::enter)
            return pick(file, state.variable, state);
        // The keys act on a copy of the rows, which is put back below so that the next drawing and
        // a later reuse see the move.
        ListView view{.rows = state.rows};
        list_nav_key(view, pressed, {.scroll_lock = console.keys.scroll_lock()});
        state.rows = view.rows;
    }
}

} // namespace

ReviewResult categ_review_values(Console& console, DataSet& data, int variable, ValueReviewState& state,
                                 const ValueReviewOptions& options) {
    if (!data.loaded() || !data.file->has_variable(variable))
        return {.code = ReviewResult::not_read};
    // A list left by another variable or by a failed reading is not reused, even when the caller
    // asks for it.
    const bool reused = options.reuse && state.variable == variable && !state.values.empty();
    if (!reused && !review_afresh(console, data, variable, state, options.workspace_bytes))
        return {.code = ReviewResult::not_read};
    return categ_pick_values(console, *data.file, state, options);
}

} // namespace nuv::grafmenu
