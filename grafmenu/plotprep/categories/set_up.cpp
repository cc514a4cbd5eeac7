#include "grafmenu/plotprep/categories/set_up.hpp"

#include "common/text/strings.hpp"
#include "grafmenu/plotprep/cases/case_pass.hpp"
#include "grafmenu/plotprep/categories/cells.hpp"
#include "grafmenu/shell/dialogs/list_entry.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"

namespace nuv::grafmenu {
namespace {

/// The most categories that a panel's code and an option's count can tell apart.
constexpr int most_categories = 127;

/// How many panels, and how many bars or boxes in all, a categorized graph of counts has room for.
struct CellLimits {
    int panels;
    int cells;
};

std::optional<CellLimits> cell_limits(GraphNumber graph) {
    if (graph == GraphNumber::CategorizedBoxPlot)
        return CellLimits{.panels = 285, .cells = 600};
    if (graph == GraphNumber::CategorizedHistogram || graph == GraphNumber::CategorizedPie)
        return CellLimits{.panels = 1429, .cells = 3000};
    return std::nullopt;
}

int integer_category_limit(const Preparation& prep, int index) {
    const int usual = gopt_max_categories(prep.request.entry, index + 1);
    const auto limits = cell_limits(prep.graph());
    if (!limits)
        return usual;
    if (index == 1 && prep.group_count == 2)
        return std::min(most_categories, limits->panels / prep.slots[0].categories.count());
    const int per_panel = index == prep.group_count ? limits->cells / cell_count(prep.groups()) : usual;
    return per_panel > 1 ? std::min(usual, per_panel) : usual;
}

bool has_boundaries(const Slot& slot) {
    return slot.categories.kind() == CategoryKind::Boundaries;
}

/// Returns whether any value was found.
bool read_ranges(Preparation& prep, RangePass pass) {
    const std::span<Slot> ranged = std::span(prep.slots).first(pass.ranged);
    const std::span<const Slot> required = std::span(prep.slots).first(pass.required);
    for_each_case(prep, [&](const TakenCase& taken) {
        for (const Slot& slot : required)
            if (is_missing_value(taken.value(slot)))
                return;
        for (Slot& slot : ranged)
            slot.range.include(taken.value(slot));
    });
    if (pass.ranged > prep.group_count)
        ranged[prep.group_count].range = merged_range(ranged.subspan(prep.group_count));
    return !merged_range(ranged).empty();
}

} // namespace

void categ_from_option_text(Slot& slot, CategoryOption& option) {
    slot.rule = &option;
    if (option.mode == TextMode::Text)
        slot.categories = Categories::boundaries(read_boundaries(option.text()).values);
}

void categ_setup_slot(Preparation& prep, int index) {
    Slot& slot = prep.slots.at(index);
    if (!slot.rule || has_boundaries(slot))
        return;
    if (slot.rule->mode != TextMode::EqualSteps) {
        slot.categories = Categories::integers(slot.range);
        const int limit = integer_category_limit(prep, index);
        if (slot.categories.count() <= limit)
            return;
        dlg_message_wait(prep.console, formatted(" More than %d Integer Categories", limit));
        slot.rule->mode = TextMode::EqualSteps;
        slot.rule->count = static_cast<std::uint8_t>(limit);
    }
    slot.categories = categ_equal_steps(prep, slot, std::min<int>(slot.rule->count, most_categories));
}

void categ_setup_groups(Preparation& prep) {
    for (int index = 0; index < prep.group_count; ++index)
        categ_setup_slot(prep, index);
}

void categ_setup_slots(Preparation& prep, RangePass pass) {
    const std::span<Slot> ranged = std::span(prep.slots).first(pass.ranged);
    if (std::ranges::all_of(ranged, has_boundaries)) {
        for (Slot& slot : ranged)
            slot.range = slot.categories.range();
        return;
    }
    plotvars_check_cases(prep, read_ranges(prep, pass));
    categ_setup_groups(prep);
    if (!prep.plotted().empty())
        categ_setup_slot(prep, prep.group_count);
}

void categ_limit_cells(Preparation& prep) {
    const auto limits = cell_limits(prep.graph());
    Slot& slot = prep.plotted().front();
    const int most = limits ? limits->cells / cell_count(prep.groups()) : slot.categories.count();
    if (slot.categories.count() <= most)
        return;
    msg_error(prep.console, Message::TooManyCategories);
    if (most < 2)
        throw PreparationAbandoned{};
    slot.rule->mode = TextMode::EqualSteps;
    slot.rule->count = static_cast<std::uint8_t>(most);
    slot.categories = categ_equal_steps(prep, slot, most);
}

Categories categ_equal_steps(const Preparation& prep, const Slot& slot, int count) {
    double narrowest = 0;
    for (const Slot& other : prep.slots)
        if (const double width = other.range.width(); width > 0 && (narrowest == 0 || width < narrowest))
            narrowest = width;
    return Categories::equal_steps(slot.range, count, narrowest);
}

} // namespace nuv::grafmenu
