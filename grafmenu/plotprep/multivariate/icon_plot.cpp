#include "grafmenu/plotprep/multivariate/icon_plot.hpp"

#include "common/graph/cases.hpp"
#include "grafmenu/plotprep/labels/case_labels.hpp"
#include "grafmenu/plotprep/labels/names.hpp"
#include "grafmenu/plotprep/labels/titles.hpp"
#include "grafmenu/plotprep/lines/line_rows.hpp"
#include "grafmenu/plotprep/multivariate/codes.hpp"
#include "grafmenu/plotprep/statistics/moments.hpp"

namespace nuv::grafmenu {
namespace {

/// Turns the values `value(0)` to `value(count - 1)` into standard scores. A missing one counts as the mean; where
/// all are alike, each keeps the mean.
template <class Values>
void standardize(int count, Values value) {
    Moments moments;
    for (int i = 0; i < count; ++i)
        if (!is_missing_value(value(i)))
            moments.add_weighted(value(i));
    const double deviation = moments.standard_deviation();
    for (int i = 0; i < count; ++i) {
        if (is_missing_value(value(i)))
            value(i) = 0;
        else
            value(i) = to_stored(deviation > 0 ? (value(i) - moments.mean()) / deviation : moments.mean());
    }
}

/// Once is by variable; twice is by variable and then by case.
void standardize_table(DataValues& table, int variable_count, Standardize choice) {
    if (choice == Standardize::Off)
        return;
    for (int column = 0; column < variable_count; ++column)
        standardize(table.size(), [&](int row) -> float& { return table.row(row)[column]; });
    if (choice == Standardize::Twice)
        for (int row = 0; row < table.size(); ++row)
            standardize(variable_count, [&](int column) -> float& { return table.row(row)[column]; });
}

/// The ranges of the values that the icons show.
void take_ranges(const DataValues& table, std::span<Slot> slots) {
    for (Slot& slot : slots)
        slot.range = {};
    for (int row = 0; row < table.size(); ++row)
        widen_ranges(slots, table.row(row));
}

/// An icon without a label is captioned by its place, which is not its case's number once a case has been left out.
std::vector<std::string> icon_labels(const LineRows& rows) {
    std::vector<std::string> labels = rows.table.labels();
    for (int row = 0; row < rows.table.size(); ++row)
        if (labels[row].empty() && rows.case_numbers[row] != row + 1)
            labels[row] = numbered_case_caption(rows.case_numbers[row]);
    return labels;
}

} // namespace

void prep_icon_plot(Preparation& prep, GraphDescription& description) {
    const int variable_count = static_cast<int>(prep.slots.size());
    LineRows rows = prep_line_data_pass(prep, {.row_limit = max_case_labels});
    standardize_table(rows.table, variable_count, prep.options.standardize);
    take_ranges(rows.table, prep.slots);

    BuilderMv& graph = prep_scale_to_codes(prep, rows.table, Coding::OverRange, description);
    graph.set_case_labels(icon_labels(rows));
    graph.set_icons({.type = static_cast<IconType>(prep.request.subtype() - 1),
                     .standardized = prep.options.standardize != Standardize::Off,
                     .criterion = prep.data.selection.program.text,
                     .label_variable = own_name,
                     .legend = prep.options.legend});

    TopTitles titles(prep, graph);
    titles.standard_mv();
    if (rows.truncated)
        titles.add("Truncated Data");
}

} // namespace nuv::grafmenu
