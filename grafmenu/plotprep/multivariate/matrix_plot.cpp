/*
 * Builds a matrix of scatterplots in two passes over the cases. read_ranges goes first: it leaves
 * the ranges in the slots and counts the cases, and the sampling and the coding both rest on its
 * results. read_cases then draws the sample into a table, which prep_scale_to_codes turns into the
 * codes of a new graph. The matrix options, fit and titles are set on that graph afterwards.
 */
#include "grafmenu/plotprep/multivariate/matrix_plot.hpp"

#include "grafmenu/plotprep/cases/case_pass.hpp"
#include "grafmenu/plotprep/cases/data_values.hpp"
#include "grafmenu/plotprep/fits/fit_options.hpp"
#include "grafmenu/plotprep/labels/names.hpp"
#include "grafmenu/plotprep/labels/titles.hpp"
#include "grafmenu/plotprep/multivariate/codes.hpp"

namespace nuv::grafmenu {
namespace {

/// Visits the cases that have any value, with their values.
template <class Visit>
void for_each_row(const Preparation& prep, Visit visit) {
    // One buffer serves all the cases and is overwritten by the next, so a visitor must not keep a
    // view of it.
    std::vector<float> row(prep.slots.size());
    for_each_case(prep, [&](const TakenCase& taken) {
        taken.read_row(prep.slots, row);
        return std::ranges::all_of(row, is_missing_value) ? Pass::GoOn : visit(taken, row);
    });
}

/// The cases that a pass takes, and those of them with data.
struct CaseCounts {
    // Includes the cases whose values are all missing; coding_for goes by this number.
    int taken = 0;
    // The base of the sampling share, so it must leave out the same cases as for_each_row does.
    int with_data = 0;
};

/// Leaves the ranges in the slots.
CaseCounts read_ranges(Preparation& prep) {
    CaseCounts counts;
    std::vector<float> row(prep.slots.size());
    for_each_case(prep, [&](const TakenCase& taken) {
        taken.read_row(prep.slots, row);
        ++counts.taken;
        if (!std::ranges::all_of(row, is_missing_value)) {
            widen_ranges(prep.slots, row);
            ++counts.with_data;
        }
        // The pass runs to the end, so the ranges also cover cases that the sample may leave out.
        return Pass::GoOn;
    });
    plotvars_check_cases(prep, counts.with_data > 0);
    return counts;
}

/// A table of values holds a row for so many cases; a matrix of more keeps only the codes of their steps.
Coding coding_for(const Preparation& prep, const CaseCounts& counts) {
    constexpr int table_values = 6000;
    // With 10 variables this gives 600 rows, so 601 taken cases switch to equal steps, however few
    // of them are sampled. There must be at least one slot to divide by.
    const int rows = table_values / static_cast<int>(prep.slots.size());
    return counts.taken > rows ? Coding::EqualSteps : Coding::OverRange;
}

// Each value takes one byte, so the bytes left are divided by the variables: 40000 bytes for 10
// variables give 4000 cases, while 45000 for 5 would give 9000 and are held to 7500.
int case_limit(int variable_count, int room) {
    constexpr int most_cases = 7500;
    constexpr int most_bytes = 50000;
    const int nominal = most_bytes - variable_count * static_cast<int>(sizeof(MvVariable));
    // The mark bits are reserved for the highest number of cases, since the real number is only
    // being worked out here.
    const int free = room - static_cast<int>(sizeof(FitRecord) + case_bit_bytes(most_cases));
    return std::min(most_cases, std::min(nominal, free) / variable_count);
}

DataValues read_cases(const Preparation& prep, int case_count, int limit) {
    // Each case is drawn separately with the same chance: a limit of 7500 for 10000 cases gives
    // 0.75. The table can therefore end with fewer rows than the limit.
    const double share = static_cast<double>(limit) / case_count;
    DataValues table(prep.slots.size());
    for_each_row(prep, [&](const TakenCase& taken, std::span<const float> row) {
        if (share >= 1 || prep.sampler.random_uniform() <= share)
            table.add(row, taken.marked);
        return table.size() < limit ? Pass::GoOn : Pass::Done;
    });
    return table;
}

MatrixOptions matrix_options(const Preparation& prep) {
    // A square matrix plots the X list against itself, so that list gives both the rows and the
    // columns.
    const bool square = prep.graph() == GraphNumber::SquareMatrix;
    return {.type = square ? MatrixType::SquareScatter : MatrixType::RectangularScatter,
            .rows = prep.request.roles.count(square ? Role::XList : Role::YList),
            .columns = prep.request.roles.count(Role::XList),
            .half = prep.options.half_matrix,
            .histograms = prep.options.matrix_histograms};
}

FitOptions cell_fit(const Preparation& prep) {
    const FitType chosen = chosen_curve_fit(prep);
    // The formula serves only when no curve is chosen; line_fit gives the formula precedence
    // instead.
    const bool formula = chosen == FitType::Off && prep.options.custom_function.on();
    FitOptions fit = fit_options(prep, formula ? FitType::Custom : chosen);
    fit.log_base = prep.options.log_base == LogBaseChoice::E ? FitLogBase::Natural : FitLogBase::Ten;
    return fit;
}

} // namespace

void prep_matrix_plot(Preparation& prep, GraphDescription& description) {
    const int variable_count = static_cast<int>(prep.slots.size());
    const CaseCounts counts = read_ranges(prep);
    // The rows must be final before the graph is begun, because begin_mv is given their number.
    const DataValues table =
        read_cases(prep, counts.with_data, case_limit(variable_count, description.room_mv(variable_count)));

    BuilderMv& graph = prep_scale_to_codes(prep, table, coding_for(prep, counts), description);
    graph.set_matrix(matrix_options(prep));
    graph.set_fit(cell_fit(prep));
    set_fit_params(prep, graph);
    TopTitles(prep, graph).standard_mv();
}

} // namespace nuv::grafmenu
