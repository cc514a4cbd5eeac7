#include "grafmenu/plotprep/multivariate/codes.hpp"

#include "grafmenu/plotprep/categories/set_up.hpp"
#include "grafmenu/plotprep/labels/names.hpp"

namespace nuv::grafmenu {
namespace {

constexpr int lowest_code = 35;
constexpr int code_steps = 180;

/// The code of a value of a variable with that range, by `Coding::OverRange`.
u8 range_code(float value, ValueRange range) {
    constexpr u8 constant_code = 127;
    if (is_missing_value(value))
        return MvVariable::missing_code;
    if (range.width() == 0)
        return constant_code;
    const double share = std::clamp((double{value} - range.min) / range.width(), 0.0, 1.0);
    return static_cast<u8>(lowest_code + share * code_steps);
}

/// The codes of one slot's values in the table's rows.
void write_codes(const Preparation& prep, const DataValues& table, int column, Coding coding, std::span<u8> codes) {
    const Slot& slot = prep.slots[column];
    const CategoryRecord steps =
        coding == Coding::EqualSteps ? categ_equal_steps(prep, slot, code_steps) : CategoryRecord();
    for (int row = 0; row < table.size(); ++row) {
        const float value = table.row(row)[column];
        if (coding == Coding::OverRange) {
            codes[row] = range_code(value, slot.range);
        } else {
            // The steps cover the slot's range, so every present value has one.
            const std::optional<int> step = steps.index_of_value(value);
            codes[row] = step ? static_cast<u8>(lowest_code + *step) : MvVariable::missing_code;
        }
    }
}

} // namespace

BuilderMv& prep_scale_to_codes(const Preparation& prep, const DataValues& table, Coding coding,
                               GraphDescription& description) {
    const int count = static_cast<int>(prep.slots.size());
    BuilderMv& graph = description.begin_mv(
        {.font_index = prep.request.font_number, .variable_count = count, .case_count = table.size()});
    for (int index = 0; index < count; ++index) {
        const int column = (prep.request.roles.count(Role::XList) + index) % count;
        write_codes(prep, table, column, coding,
                    graph.var_create(index, var_name_from_letter(prep, prep.slots[column]), ""));
    }

    // An icon graph frames each marked icon; a matrix marks the points of its cases.
    if (prep.request.type() == GraphType::Icons)
        for (int row = 0; row < table.size(); ++row)
            graph.set_case_mark(row, table.marks()[row]);
    else if (prep.request.mark_selected_cases)
        graph.alloc_case_bits(case_bits(table.marks()));
    return graph;
}

} // namespace nuv::grafmenu
