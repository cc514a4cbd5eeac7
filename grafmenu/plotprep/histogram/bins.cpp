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

/// Visits each case that lies in a panel, with the place of that panel's first category among all.
template <class Visit>
void for_each_case_in_panel(const Preparation& prep, Visit visit) {
    const std::span<const Slot> groups = prep.groups();
    const int per_panel = prep.plotted().front().categories.count();
    std::vector<float> values(groups.size());
    for_each_case(prep, [&](const TakenCase& taken) {
        int first_cell = 0;
        if (!groups.empty()) {
            taken.read_row(groups, values);
            const auto panel = categ_cell_2d(groups, values);
            if (!panel)
                return;
            first_cell = *panel * per_panel;
        }
        visit(taken, first_cell);
    });
}

bool any_counted(std::span<const double> counts) {
    return std::ranges::any_of(counts, [](double count) { return count > 0; });
}

} // namespace

std::vector<Histogram> prep_histogram_bins(Preparation& prep, BinOptions options) {
    const std::span<Slot> plotted = prep.plotted();
    categ_from_option_text(plotted.front(), prep.request.options.x_categories);
    const int cells = set_up_categories(prep, static_cast<int>(prep.slots.size()), static_cast<int>(plotted.size()));
    const Categories& categories = plotted.front().categories;

    std::vector<Histogram> histograms(plotted.size(), {.counts = std::vector<double>(cells)});
    for_each_case_in_panel(prep, [&](const TakenCase& taken, int first_cell) {
        for (std::size_t i = 0; i < plotted.size(); ++i) {
            const float value = taken.value(plotted[i]);
            if (options.moments && !is_missing_value(value))
                histograms[i].moments.add(value, taken.weight);
            if (const auto index = categories.index_of(value))
                histograms[i].counts[first_cell + *index] += taken.weight;
        }
    });
    if (std::ranges::none_of(histograms, any_counted, &Histogram::counts))
        abandon_for_no_cases(prep);
    return histograms;
}

std::vector<Moments> prep_box_moments(Preparation& prep) {
    Slot& by = prep.plotted().front();
    const bool divided = has_box_categories(prep);
    if (divided)
        categ_from_option_text(by, prep.request.options.x_categories);

    std::vector<Moments> boxes(set_up_categories(prep, prep.group_count + 1, 1));
    for_each_case_in_panel(prep, [&](const TakenCase& taken, int first_cell) {
        const std::optional<int> index = divided ? by.categories.index_of(taken.value(by)) : 0;
        const float value = taken.value(prep.slots.back());
        if (index && !is_missing_value(value))
            boxes[first_cell + *index].add(value, taken.weight);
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
        if (const auto cell = categ_cell_3d(groups, std::array{taken.value(groups[0]), taken.value(groups[1])}))
            counts[*cell] += taken.weight;
    });
    if (!any_counted(counts))
        abandon_for_no_cases(prep);
    return counts;
}

} // namespace nuv::grafmenu
