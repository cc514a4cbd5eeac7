#include "grafmenu/shell/data/value_review.hpp"

#include "common/data/case_reader.hpp"
#include "common/text/numbers.hpp"
#include "grafmenu/shell/data/distinct_values.hpp"
#include "grafmenu/shell/dialogs/list_view.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"

#include <algorithm>

namespace nuv::grafmenu {
namespace {

constexpr int window_width = 26;
constexpr int rows_around_list = 4;
constexpr NumberLayout value_layout = {
    .width = 12, .decimals = 4, .negative_exponents = true, .blank_trailing_zeros = true};

/// The values of one variable, ascending, and the label of each if the variable has labels.
struct ReviewedValues {
    std::vector<float> values;
    std::vector<std::string> labels;
    bool complete = true;
};

/// Nothing when the user stops or the file cannot be read.
std::optional<ReviewedValues> read_values(Console& console, const DataSet& data, int variable, int workspace_bytes) {
    const int case_count = data.case_count();
    const ProgressScope progress(console.progress, case_count);
    CaseReader reader(*data.file);
    DistinctValues distinct(workspace_bytes);

    int number = 1;
    for (; number <= case_count && !distinct.full(); ++number) {
        if (console.key_poll_stop())
            return std::nullopt;
        console.progress.step(number);
        const Case* current = reader.read(number);
        if (!current) {
            msg_read_error(console);
            return std::nullopt;
        }
        const bool taken = !data.selection.active || (data.weight_of(*current) > 0 && data.selects(*current));
        if (const float value = current->single(variable); taken && !std::isnan(value))
            distinct.add(value);
    }
    return ReviewedValues{.values = std::move(distinct).finish(), .complete = number > case_count};
}

/// Labels need room too, so the list may get shorter.
void attach_labels(ReviewedValues& reviewed, const std::vector<ValueLabel>& labels, int workspace_bytes) {
    if (labels.empty())
        return;
    std::vector<float>& values = reviewed.values;
    if (const std::size_t room = static_cast<std::size_t>(workspace_bytes) / sizeof(ValueLabelEntry);
        values.size() > room) {
        values.resize(room);
        reviewed.complete = false;
    }
    reviewed.labels.resize(values.size());
    for (const ValueLabel& label : labels)
        if (const auto found = std::ranges::lower_bound(values, label.value);
            found != values.end() && *found == label.value)
            reviewed.labels[static_cast<std::size_t>(found - values.begin())] = label.text;
}

void draw_values(Screen& screen, Place first, const ReviewedValues& reviewed, const ListAxis& rows) {
    for (int line = 0; line < rows.visible; ++line) {
        const auto index = static_cast<std::size_t>(rows.scroll) + line;
        std::string text = numconv_put_real(reviewed.values[index], value_layout);
        if (!reviewed.labels.empty())
            text += "   " + reviewed.labels[index];
        screen.write_field({first.row + line, first.column}, text, window_width - 2,
                           line == rows.cursor ? Ink::BoxInverse : Ink::Box);
    }
}

std::optional<float> categ_pick_values(Console& console, const ReviewedValues& reviewed, const std::string& title,
                                       const ValueReviewOptions& options) {
    Screen& screen = console.screen;
    const int count = static_cast<int>(reviewed.values.size());
    ListView view{.rows = {.total = count, .visible = std::clamp(options.max_height - rows_around_list, 1, count)}};
    const Area area{options.row, options.column, window_width, view.rows.visible + rows_around_list};

    const Window window = Window::box(screen, area);
    screen.write({area.row, area.column + 1}, title, Ink::Prompt);
    const std::string_view keys = options.selectable ? " <cr>-select  <esc> " : " <esc> ";
    screen.write({area.last_row(), area.last_column() - static_cast<int>(keys.size())}, keys, Ink::Prompt);

    for (;;) {
        draw_values(screen, {area.row + 2, area.column + 1}, reviewed, view.rows);
        const KeyCode pressed = console.keys.read();
        if (pressed == key::esc)
            return std::nullopt;
        if (pressed == key::enter)
            return reviewed.values[static_cast<std::size_t>(view.rows.position())];
        list_nav_key(view, pressed, {.scroll_lock = console.keys.scroll_lock()});
    }
}

} // namespace

std::optional<float> categ_review_values(Console& console, DataSet& data, int variable,
                                         const ValueReviewOptions& options) {
    if (!data.loaded() || !data.file->has_variable(variable))
        return std::nullopt;
    auto reviewed = read_values(console, data, variable, options.workspace_bytes);
    if (!reviewed)
        return std::nullopt;
    if (reviewed->values.empty()) {
        msg_error(console, Message::NoCases);
        return std::nullopt;
    }

    const std::string name = data.file->variable_name(variable);
    attach_labels(*reviewed, data.file->value_labels(variable), options.workspace_bytes);
    if (!reviewed->complete)
        dlg_message_wait(console, " Insufficient DOS workspace to review ALL values of variable " + name);
    return categ_pick_values(console, *reviewed, formatted(" V%d: %s values ", variable, name.c_str()), options);
}

} // namespace nuv::grafmenu
