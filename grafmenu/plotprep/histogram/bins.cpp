#include "grafmenu/plotprep/histogram/bins.hpp"

#include "grafmenu/plotprep/cases/case_pass.hpp"
#include "grafmenu/plotprep/categories/cells.hpp"
#include "grafmenu/plotprep/categories/set_up.hpp"

namespace nuv::grafmenu {
namespace {

/// Returns the number of categories in all panels together. Each of `counted` variables takes a cell of each.
int set_up_categories(Preparation& prep, int ranged_slots, int counted) {
    categ_setup_slots(prep, {.ranged = ranged_slots, .required = prep.group_count});
    categ_limit_cells(prep, counted);
    return cell_count(prep.groups()) * prep.plotted().front().categories.count();
}

/// The tallies of a counting pass over cases without weights. Every case adds 1, so the counts are whole numbers,
/// which any order adds up alike. They go to several tallies in turn, so that a case need not wait for the one before
/// it in the same bar.
struct UnweightedTallies {
    /// How many tallies a bar is counted in.
    static constexpr int tallies_per_bar = 4;

    /// No tallies for none of the tables, when the cases have weights.
    UnweightedTallies(std::size_t tables, int cells)
        : cells(cells), tallies(tables * static_cast<std::size_t>(cells) * tallies_per_bar) {}

    /// The tally of a table's cell that the case of that index in its block adds to.
    std::int64_t& tally(std::size_t table, int cell, int index) {
        return tallies[(table * cells + cell) * tallies_per_bar + index % tallies_per_bar];
    }

    /// Adds each cell's tallies to the counts of its table.
    void add_to(std::span<HistogramTable> tables) {
        for (std::size_t i = 0; i < tables.size(); ++i)
            for (int cell = 0; cell < cells; ++cell)
                for (int index = 0; index < tallies_per_bar; ++index)
                    tables[i].counts[cell] += static_cast<double>(tally(i, cell, index));
    }

    int cells;
    std::vector<std::int64_t> tallies;
};

/// Where `for_each_block_in_panels` puts a case that lies in no panel.
constexpr int outside_panels = -1;

/// Visits the cases a block at a time, with the values of all slots and, for each case, the place of its panel's first
/// category among all, or `outside_panels`.
template <class Visit>
void for_each_block_in_panels(const Preparation& prep, Visit visit) {
    const std::span<const Slot> groups = prep.groups();
    const int per_panel = prep.plotted().front().categories.count();
    std::array<int, CaseBlock::most_cases> first_cells{};
    std::vector<float> values(groups.size());
    for_each_case_block(prep, prep.slots, [&](const CaseBlock& block) {
        if (!groups.empty()) {
            for (int index = 0; index < block.size(); ++index) {
                for (std::size_t column = 0; column < groups.size(); ++column)
                    values[column] = block.column(column)[index];
                const auto panel = categ_case_cell_2d(groups, values);
                first_cells[index] = panel ? *panel * per_panel : outside_panels;
            }
        }
        visit(block, std::span<const int>(first_cells).first(block.size()));
    });
}

bool any_counted(std::span<const double> counts) {
    return std::ranges::any_of(counts, [](double count) { return count > 0; });
}

} // namespace

std::vector<HistogramTable> prep_histogram_bins(Preparation& prep, BinOptions options) {
    const std::span<Slot> plotted = prep.plotted();
    categ_from_option_text(plotted.front(), prep.request.options.x_categories);
    const int cells = set_up_categories(prep, static_cast<int>(prep.slots.size()), static_cast<int>(plotted.size()));
    const CategoryRecord& categories = plotted.front().categories;

    std::vector<HistogramTable> histograms(plotted.size(), {.counts = std::vector<double>(cells)});
    const bool weighted = prep.data.weight.on;
    UnweightedTallies tallies(weighted ? 0 : plotted.size(), cells);
    std::array<int, CaseBlock::most_cases> categories_of{};
    for_each_block_in_panels(prep, [&](const CaseBlock& block, std::span<const int> first_cells) {
        // Each histogram takes the cases in their order, so a histogram at a time adds up as a case at a time does.
        for (std::size_t i = 0; i < plotted.size(); ++i) {
            HistogramTable& histogram = histograms[i];
            const std::span<const float> values = block.column(prep.group_count + i);
            if (options.moments)
                for (int index = 0; index < block.size(); ++index)
                    if (first_cells[index] != outside_panels && !is_missing_value(values[index]))
                        histogram.moments.add_weighted(values[index], block.weight(index));
            // The categories of the whole block first, whose divisions the compiler can take several at once.
            categories_of.fill(0);
            categories.fold_places(block.whole_column(prep.group_count + i), outside_panels, categories_of);
            for (int index = 0; index < block.size(); ++index) {
                if (categories_of[index] == outside_panels || first_cells[index] == outside_panels)
                    continue;
                const int cell = first_cells[index] + categories_of[index];
                if (weighted)
                    histogram.counts[cell] += block.weight(index);
                else
                    ++tallies.tally(i, cell, index);
            }
        }
    });
    if (!weighted)
        tallies.add_to(histograms);
    if (std::ranges::none_of(histograms, any_counted, &HistogramTable::counts))
        abandon_for_no_cases(prep);
    return histograms;
}

std::vector<Moments> prep_box_moments(Preparation& prep) {
    Slot& by = prep.plotted().front();
    const bool divided = has_box_categories(prep);
    if (divided)
        categ_from_option_text(by, prep.request.options.x_categories);

    std::vector<Moments> boxes(set_up_categories(prep, prep.group_count + 1, 1));
    const std::size_t by_column = prep.group_count, value_column = prep.slots.size() - 1;
    for_each_block_in_panels(prep, [&](const CaseBlock& block, std::span<const int> first_cells) {
        for (int index = 0; index < block.size(); ++index) {
            if (first_cells[index] == outside_panels)
                continue;
            const std::optional<int> category =
                divided ? by.categories.index_of_value(block.column(by_column)[index]) : 0;
            const float value = block.column(value_column)[index];
            if (category && !is_missing_value(value))
                boxes[first_cells[index] + *category].add_weighted(value, block.weight(index));
        }
    });
    if (std::ranges::none_of(boxes, [](const Moments& box) { return box.weight() > 0; }))
        abandon_for_no_cases(prep);
    return boxes;
}

std::vector<double> prep_pair_counts(Preparation& prep) {
    prep.group_count = 2;
    categ_from_option_text(prep.slots.at(0), prep.request.options.x_categories);
    categ_from_option_text(prep.slots.at(1), prep.request.options.y_categories);
    categ_setup_slots(prep, {.ranged = 2, .required = 2});

    const std::span<const Slot> groups = prep.groups();
    std::vector<double> counts(cell_count(groups));
    for_each_case(prep, [&](const TakenCase& taken) {
        if (const auto cell = categ_case_cell_3d(groups, std::array{taken.value(groups[0]), taken.value(groups[1])}))
            counts[*cell] += taken.weight;
    });
    if (!any_counted(counts))
        abandon_for_no_cases(prep);
    return counts;
}

} // namespace nuv::grafmenu
