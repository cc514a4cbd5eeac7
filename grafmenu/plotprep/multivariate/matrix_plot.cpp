#include "grafmenu/plotprep/multivariate/matrix_plot.hpp"

#include "grafmenu/plotprep/cases/case_pass.hpp"
#include "grafmenu/plotprep/cases/data_values.hpp"
#include "grafmenu/plotprep/fits/fit_options.hpp"
#include "grafmenu/plotprep/labels/names.hpp"
#include "grafmenu/plotprep/labels/titles.hpp"
#include "grafmenu/plotprep/multivariate/codes.hpp"

namespace nuv::grafmenu {
namespace {

/// A multiplicative generator with a fixed seed, so that the same data always give the same sample.
class RandomNumbers {
public:
    /// The first number lies just above 1, all others between 0 and 1.
    double prep_random_uniform() {
        const double number = static_cast<double>(state_) / modulus;
        state_ = state_ * multiplier % modulus;
        return number;
    }

private:
    static constexpr std::uint32_t modulus = 131072;
    static constexpr std::uint32_t multiplier = 8197;
    static constexpr std::uint32_t seed = 131075;
    std::uint32_t state_ = seed;
};

/// Visits the cases that have any value, with their values.
template <class Visit>
void for_each_row(const Preparation& prep, Visit visit) {
    std::vector<float> row(prep.slots.size());
    for_each_case(prep, [&](const TakenCase& taken) {
        taken.read_row(prep.slots, row);
        return std::ranges::all_of(row, is_missing_value) ? Pass::GoOn : visit(taken, row);
    });
}

/// Leaves the ranges in the slots, and returns the number of cases with data.
int read_ranges(Preparation& prep) {
    int count = 0;
    for_each_row(prep, [&](const TakenCase&, std::span<const float> row) {
        widen_ranges(prep.slots, row);
        ++count;
        return Pass::GoOn;
    });
    plotvars_check_cases(prep, count > 0);
    return count;
}

int case_limit(int variable_count, int room) {
    constexpr int most_cases = 7500;
    constexpr int most_bytes = 50000;
    const int nominal = most_bytes - variable_count * static_cast<int>(sizeof(MvVariable));
    const int free = room - static_cast<int>(sizeof(FitRecord) + case_bit_bytes(most_cases));
    return std::min(most_cases, std::min(nominal, free) / variable_count);
}

DataValues read_cases(const Preparation& prep, int case_count, int limit) {
    const double share = static_cast<double>(limit) / case_count;
    RandomNumbers random;
    DataValues table(prep.slots.size());
    for_each_row(prep, [&](const TakenCase& taken, std::span<const float> row) {
        if (share >= 1 || random.prep_random_uniform() <= share)
            table.add(row, taken.marked);
        return table.size() < limit ? Pass::GoOn : Pass::Done;
    });
    return table;
}

/// Names the variables and writes the codes of their values. The variables of the rows come first: in a rectangular
/// matrix those of the Y list, which follows the X list.
void prep_scale_to_codes(const Preparation& prep, const DataValues& table, BuilderMv& graph) {
    const int count = static_cast<int>(prep.slots.size());
    for (int index = 0; index < count; ++index) {
        const int column = (prep.request.roles.count(Role::XList) + index) % count;
        const Slot& slot = prep.slots[column];
        const std::span<u8> codes = graph.var_create(index, var_name_from_letter(prep, slot), "");
        for (int row = 0; row < table.size(); ++row)
            codes[row] = prep_scale_to_code(table.row(row)[column], slot.range);
    }
}

MatrixOptions matrix_options(const Preparation& prep) {
    const bool square = prep.graph() == GraphNumber::SquareMatrix;
    return {.type = square ? MatrixType::SquareScatter : MatrixType::RectangularScatter,
            .rows = prep.request.roles.count(square ? Role::XList : Role::YList),
            .columns = prep.request.roles.count(Role::XList),
            .half = prep.options.half_matrix,
            .histograms = prep.options.matrix_histograms};
}

FitOptions cell_fit(const Preparation& prep) {
    const FitType chosen = chosen_curve_fit(prep);
    const bool formula = chosen == FitType::Off && prep.options.custom_function.on();
    FitOptions fit = fit_options(prep, formula ? FitType::Custom : chosen);
    fit.log_base = prep.options.log_base == LogBaseChoice::E ? FitLogBase::Natural : FitLogBase::Ten;
    return fit;
}

} // namespace

void prep_matrix_plot(Preparation& prep, GraphDescription& description) {
    const int variable_count = static_cast<int>(prep.slots.size());
    const int case_count = read_ranges(prep);
    const DataValues table =
        read_cases(prep, case_count, case_limit(variable_count, description.room_mv(variable_count)));

    BuilderMv& graph = description.begin_mv(
        {.font_index = prep.request.font_number, .variable_count = variable_count, .case_count = table.size()});
    prep_scale_to_codes(prep, table, graph);
    if (prep.request.mark_selected_cases)
        graph.alloc_case_bits(case_bits(table.marks()));
    graph.set_matrix(matrix_options(prep));
    graph.set_fit(cell_fit(prep));
    set_fit_params(prep, graph);
    TopTitles(prep, graph).standard_mv();
}

} // namespace nuv::grafmenu
