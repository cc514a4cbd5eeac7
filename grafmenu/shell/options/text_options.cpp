/*
 * Carries out the opening of options that hold a text. Categories go round a cycle of modes, two
 * of which need an answer first, while a formula and the point selection switch between off and a
 * text. The questions appear in windows that last as long as the function that asks, and an
 * abandoned count, boundary or formula question leaves the stored text and count as they were.
 */
#include "grafmenu/shell/options/text_options.hpp"

#include "common/formula/formula.hpp"
#include "grafmenu/shell/dialogs/list_entry.hpp"
#include "grafmenu/shell/dialogs/number_entry.hpp"
#include "grafmenu/shell/selection/selection_menu.hpp"
#include "grafmenu/shell/tools/help_pages.hpp"

namespace nuv::grafmenu {
namespace {

// The caller has to keep the returned window for as long as the help should be seen.
Window show_formula_help(Screen& screen) {
    constexpr Area area{.row = 2, .column = 7, .width = 67, .height = 13};
    Window window = Window::open(screen, area);
    screen.write({area.row + 1, area.column + 3}, "CUSTOM FUNCTIONS", Ink::Box);
    screen.repeat({area.row + 2, area.column + 1}, '\xCD', area.width - 2, Ink::Box);
    // The title and the rule take the first two rows inside the frame, which leaves nine of the 13
    // rows for the help lines.
    int row = area.row + 3;
    for (const std::string& line : formula_help())
        screen.write({row++, area.column + 3}, line, Ink::Box);
    return window;
}

std::optional<std::string> ask_formula(Console& console, std::string_view old_text, FormulaVariables variables) {
    Screen& screen = console.screen;
    const Window help = show_formula_help(screen);
    // Held for its lifetime: it covers the bottom row, where the error texts are written below.
    const Window message_row(screen, screen.from_row(screen.rows()));
    TextWindow entry{.at = {screen.rows() - 4, 1},
                     .title = " Enter function: ",
                     .capacity = TextOption::capacity - 1,
                     .text = std::string(old_text),
                     .cursor = static_cast<int>(old_text.size())};
    for (;;) {
        auto text = text_entry_window(console, entry);
        // Esc gives no text and so no error, and the empty result is returned just like a valid
        // formula.
        const auto error = text ? expr_check(*text, variables) : std::nullopt;
        if (!error)
            return text;
        screen.write_field({screen.rows(), 2}, error->error_text(), 40, Ink::Prompt);
        console.beep();
        // The rejected text goes back into the entry with the cursor at the error, so the user
        // corrects it instead of typing it again.
        entry.text = *text;
        entry.cursor = error->error_pos();
    }
}

bool ask_category_count(Console& console, CategoryOption& categories, int most) {
    Screen& screen = console.screen;
    const Area area{.row = screen.rows() - 2, .column = 3, .width = 34, .height = 3};
    const Window window = Window::open_plain(screen, area, FrameStyle::Double);
    const Place after = screen.write({area.row + 1, area.column + 2}, " Number of categories: ", Ink::Prompt);
    const NumberField field{.at = {after.row, after.column + 1}, .width = 5, .message_at = {area.row, area.column + 2}};
    // The old count may lie outside the allowed range, so it is clamped for the start: with `most`
    // at 10, a count of 0 starts as 2 and one of 40 as 10. `most` must be at least 2 for the clamp
    // to be valid, and at most 255 for the answer to fit the count's byte.
    const auto count = int_entry(console, field, std::clamp<int>(categories.count, 2, most), {2, most});
    if (count)
        categories.count = static_cast<std::uint8_t>(*count);
    return count.has_value();
}

bool ask_boundaries(Console& console, const DataSet& data, CategoryOption& categories, CategoryBounds bounds) {
    const auto boundaries = cut_points_entry(console, {.title = " Enter boundaries: ",
                                                       .text = std::string(categories.text()),
                                                       .max_count = bounds.most_categories + 1,
                                                       .values = variable_value_span(console, data, bounds.variable)});
    if (boundaries) {
        // The text is kept as entered for the next edit, while the count comes from the values
        // parsed out of it.
        categories.set_text(boundaries->text);
        categories.count = static_cast<std::uint8_t>(boundaries->values.size() - 1);
    }
    return boundaries.has_value();
}

} // namespace

void edit_categories(Console& console, const DataSet& data, CategoryOption& categories, CategoryBounds bounds) {
    switch (categories.mode) {
    case TextMode::Text: categories.mode = TextMode::Integer; break;
    case TextMode::Integer:
        // The mode follows the answer, so EqualSteps is not set without a count that the user has
        // confirmed.
        categories.mode =
            ask_category_count(console, categories, bounds.most_categories) ? TextMode::EqualSteps : TextMode::Text;
        break;
    case TextMode::EqualSteps:
        categories.mode = ask_boundaries(console, data, categories, bounds) ? TextMode::Text : TextMode::Integer;
        break;
    // No step of the round leads back to NoRule; after Off the next opening goes to INTEGER.
    case TextMode::NoRule: categories.mode = TextMode::Off; break;
    // Off and any other byte, which only a damaged settings area holds, start the round again.
    default: categories.mode = TextMode::Integer; break;
    }
}

FormulaVariables formula_variables(GraphNumber graph) {
    using G = GraphNumber;
    // The function plot of 3D fitting draws z over x and y too, so it needs y as much as the others.
    constexpr G two_arguments[] = {G::FunctionPlot3D,      G::Scatterplot3D, G::MultipleScatterplot3D, G::SpikesPlot,
                                   G::SurfaceFunctionPlot, G::Scatterplot4D, G::SurfacePlot4D};
    return std::ranges::find(two_arguments, graph) != std::end(two_arguments) ? FormulaVariables::XAndY
                                                                              : FormulaVariables::X;
}

void edit_formula(Console& console, TextOption& formula, GraphNumber graph) {
    // Turning a formula off takes the same path as Esc: no text, mode Off. The old text stays in
    // the option and is offered the next time.
    const auto text = formula.on() ? std::nullopt : ask_formula(console, formula.text(), formula_variables(graph));
    formula.mode = text ? TextMode::Text : TextMode::Off;
    if (text)
        formula.set_text(*text);
}

void edit_point_selection(Console& console, DataSet& data, TextOption& selection) {
    if (selection.on()) {
        selection.mode = TextMode::Off;
        // The option and the selection must go off together, since the condition is held in both.
        data.selection.switch_off();
        return;
    }
    const int row = console.screen.rows() - 3;
    const Window window(console.screen, console.screen.from_row(row));
    // With a case selection already on, its program stays as it is and the menu starts from that.
    // Otherwise the option's last text is put there first.
    if (!data.selection.on)
        data.selection.program.text = selection.text();
    selcond_menu(console, data, row);
    // If the menu is left without an active selection, the option stays off and keeps its text.
    if (data.selection.active) {
        selection.mode = TextMode::Text;
        selection.set_text(data.selection.program.text);
    }
}

} // namespace nuv::grafmenu
