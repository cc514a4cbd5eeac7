/*
 * Settles which categories each slot of a graph has, from the user's options and the ranges of the
 * data. categ_setup_slots reads the ranges in one pass over the cases, unless boundaries make that
 * needless, then fixes the category variables in rising order and the first plotted slot after
 * them. That order matters because the limit on integer categories divides by the panels that
 * earlier slots already make. Whenever a division proves too fine, the change is written through
 * the slot's rule into the user's own option. categ_limit_cells comes later, on slots that already
 * have their categories.
 */
#include "grafmenu/plotprep/categories/set_up.hpp"

#include "common/text/strings.hpp"
#include "grafmenu/plotprep/cases/case_pass.hpp"
#include "grafmenu/plotprep/categories/cells.hpp"
#include "grafmenu/shell/dialogs/list_entry.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"
#include "platform/machine/memory.hpp"

#include <array>

namespace nuv::grafmenu {
namespace {

/// The most categories that a panel's code and an option's count can tell apart.
constexpr int most_categories = 127;

/// The cells that the largest free block holds, at a paragraph each.
constexpr int free_paragraphs = machine::largest_free_block / 16;

/// The panels and cells that a categorized graph of counts keeps to when its cells outgrow the free memory.
constexpr int most_panels_of_boxes = 285;
constexpr int most_panels = 1429;
constexpr int most_cells = 3000;
constexpr int most_cells_counted = 32000;

bool counts_cells(GraphNumber graph) {
    return graph == GraphNumber::CategorizedBoxPlot || graph == GraphNumber::CategorizedHistogram ||
           graph == GraphNumber::CategorizedPie;
}

// The second of two category variables is limited by the panels that the first leaves, the first
// plotted slot by the cells that fit in all panels, and anything else by the usual limit.
int integer_category_limit(const Preparation& prep, int index, int count) {
    const int usual = gopt_max_categories(prep.request.entry, index + 1);
    if (!counts_cells(prep.graph()))
        return usual;
    const bool boxes = prep.graph() == GraphNumber::CategorizedBoxPlot;
    // Slot 0 must have its categories by now, as its count is the divisor. If it has 10, a box
    // plot allows 285 / 10 = 28 here, while the other graphs get 1429 / 10 = 142, cut to 127.
    if (index == 1 && prep.group_count == 2)
        return std::min(most_categories,
                        (boxes ? most_panels_of_boxes : most_panels) / prep.slots[0].categories.count());
    if (index != prep.group_count)
        return usual;

    // A box takes five numbers and a bar one.
    const int panels = cell_count(prep.groups());
    // The product is formed in 64 bits because a wide integer range times many panels can exceed
    // an int. The cap then keeps the later multiplication by 5 small.
    const std::int64_t cells = std::min<std::int64_t>(most_cells_counted, std::int64_t{panels} * count);
    const int per_cell = boxes ? 5 : 1;
    if (cells * per_cell <= free_paragraphs)
        return usual;
    // With 20 panels of boxes, 3000 / 5 = 600 cells leave 30 categories a panel, or fewer where
    // the free paragraphs are the tighter bound.
    const int limit = std::min(free_paragraphs, most_cells / per_cell) / panels;
    return limit > 1 ? std::min(limit, most_categories) : usual;
}

// Boundaries come from the option's text and not from the data, so such a slot needs neither a
// range nor a limit.
bool has_boundaries(const Slot& slot) {
    return slot.categories.kind() == CategoryKind::Boundaries;
}

/// Returns whether any value was found.
bool read_ranges(Preparation& prep, RangePass pass) {
    const std::span<Slot> ranged = std::span(prep.slots).first(pass.ranged);
    // A slot may be required without getting a range, or the reverse, so the longer of the two
    // leading stretches is read.
    const auto read = std::span(prep.slots).first(std::max(pass.ranged, pass.required));
    std::array<bool, CaseBlock::most_cases> counted;
    for_each_case_block(prep, read, [&](const CaseBlock& block) {
        // Each block starts with all its cases counted, and a missing value in any required column
        // strikes the case out for every range. Columns known to be complete are not searched.
        std::fill_n(counted.begin(), block.size(), true);
        for (int column = 0; column < pass.required; ++column)
            if (!block.complete(column))
                for (int index = 0; const float value : block.column(column))
                    counted[index++] &= !is_missing_value(value);
        for (std::size_t column = 0; column < ranged.size(); ++column)
            include_counted(ranged[column].range, block.whole_column(column), block.size(), counted);
    });
    // The plotted slots share one set of categories, so the first takes the union of their ranges:
    // 2 to 8 and 5 to 20 become 2 to 20. The others keep their own.
    if (pass.ranged > prep.group_count)
        ranged[prep.group_count].range = merged_range(ranged.subspan(prep.group_count));
    return !merged_range(ranged).empty();
}

} // namespace

// The slot keeps a pointer to the option, which must therefore outlive it. Text is turned into
// boundaries at once; the other modes wait for categ_setup_slot, which needs the range.
void categ_from_option_text(Slot& slot, CategoryOption& option) {
    slot.rule = &option;
    if (option.mode == TextMode::Text)
        slot.categories = CategoryRecord::boundaries(read_boundaries(option.text()).values);
}

void categ_setup_slot(Preparation& prep, int index) {
    Slot& slot = prep.slots.at(index);
    if (!slot.rule || has_boundaries(slot))
        return;
    if (slot.rule->mode != TextMode::EqualSteps) {
        // Integers are tried first. If they number 300 and the limit is 100, the rule itself
        // becomes 100 equal steps, and control falls through to the division below.
        slot.categories = CategoryRecord::integers(slot.range);
        const int limit = integer_category_limit(prep, index, slot.categories.count());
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
    // No case is read on this path, so the ranges are taken from the boundaries for later users of
    // the slots.
    if (std::ranges::all_of(ranged, has_boundaries)) {
        for (Slot& slot : ranged)
            slot.range = slot.categories.range();
        return;
    }
    // Cases are checked before any categories are made, since without a value there is no range to
    // divide.
    plotvars_check_cases(prep, read_ranges(prep, pass));
    categ_setup_groups(prep);
    if (!prep.plotted().empty())
        categ_setup_slot(prep, prep.group_count);
}

void categ_limit_cells(Preparation& prep, int variable_count) {
    if (prep.group_count == 0)
        return;
    Slot& slot = prep.plotted().front();
    const int panels = cell_count(prep.groups());
    const std::int64_t cells = std::int64_t{panels} * variable_count * slot.categories.count();
    if (cells <= free_paragraphs)
        return;
    msg_error(prep.console, Message::TooManyCategories);
    // For 50 panels, 3000 / 50 = 60 is the most that can come out here.
    const int most = std::min(free_paragraphs, most_cells) / panels;
    if (most < 2)
        throw PreparationAbandoned{};
    // The slot must have a rule by now, whatever its mode was: even boundaries typed by the user
    // give way to equal steps.
    slot.rule->mode = TextMode::EqualSteps;
    slot.rule->count = static_cast<std::uint8_t>(std::min(most, most_categories));
    slot.categories = categ_equal_steps(prep, slot, slot.rule->count);
}

// Widths of 0 are passed over, so constant variables never supply the step: widths of 0, 12 and 5
// give 5. If all are constant, 0 is handed on.
CategoryRecord categ_equal_steps(const Preparation& prep, const Slot& slot, int count) {
    double narrowest = 0;
    for (const Slot& other : prep.slots)
        if (const double width = other.range.width(); width > 0 && (narrowest == 0 || width < narrowest))
            narrowest = width;
    return CategoryRecord::equal_steps(slot.range, count, narrowest);
}

} // namespace nuv::grafmenu
