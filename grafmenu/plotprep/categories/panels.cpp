/*
 * Sets a graph's panel mode and scales, then describes the categories along each axis of the grid.
 * One category variable always goes to X; with two, `swapped` decides which goes to X and which to
 * Y.
 */
#include "grafmenu/plotprep/categories/panels.hpp"

#include "grafmenu/plotprep/labels/names.hpp"

namespace nuv::grafmenu {
namespace {

/// Describes the categories of the first (0) or second (1) category variable in the order of its panels. The second
/// variable's cells are counted from its highest category down, wherever its captions stand.
void category_legends(const Preparation& prep, int variable_index, CategoryVariable variable, Builder2D& graph) {
    const Slot& slot = prep.slots[variable_index];
    const CategoryRecord& categories = slot.categories;
    const std::vector<std::string> texts = category_texts(prep, slot);
    graph.plot_create_pie(variable, var_name_from_letter(prep, slot), categories.count());
    // Categories beyond `max_entries` get no entry, though the count passed above includes them.
    for (int entry = 0; entry < std::min(categories.count(), PieRecord::max_entries); ++entry) {
        // The reversal matches `categ_case_cell_2d`: of 4 categories of the second variable, entry
        // 0 describes category 3. It depends on the variable and not on the axis, so a swapped
        // grid keeps it.
        const int index = variable_index == 1 ? categories.count() - 1 - entry : entry;
        graph.pie_set_entry(variable, entry,
                            {.name = texts[index],
                             .value = 1,
                             .lower_bound = to_stored(categories.lower(index)),
                             .upper_bound = to_stored(categories.upper(index))});
    }
}

} // namespace

void lay_out_panels(const Preparation& prep, Builder2D& graph, bool swapped) {
    if (prep.group_count == 0)
        return;
    const bool by_two = prep.group_count > 1;
    const bool independent = prep.options.scales_choice == ScalesChoice::Independent;
    graph.set_categorized({.mode = by_two ? Graph2DMode::CategorizedByTwo : Graph2DMode::CategorizedByOne,
                           .scales = independent ? PanelScales::Independent : PanelScales::Common});
    // `swapped` has no effect here, as there is no second variable to trade places with.
    if (!by_two) {
        category_legends(prep, 0, CategoryVariable::X, graph);
        return;
    }
    category_legends(prep, swapped ? 1 : 0, CategoryVariable::X, graph);
    category_legends(prep, swapped ? 0 : 1, CategoryVariable::Y, graph);
}

} // namespace nuv::grafmenu
