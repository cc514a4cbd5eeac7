/*
 * Runs the form that both layout screens share, and builds the rows they have in common. The
 * caller's upper rows come first, then the ruler, the titles with their side settings, and the key
 * bar. The callbacks from `MvScreen` are wired into the form, which refers to them until its loop
 * ends.
 */
#include "editors/specmv/screen_frame.hpp"

#include "editors/shared/forms/list_fields.hpp"

namespace nuv::editors {

namespace {

constexpr int label_column = 30;
constexpr int value_column = 51;

constexpr machine::CellRect upper_panel{.left = 0, .top = 0, .right = 79, .bottom = 11};
// Overlaps the last four upper rows and reaches over the ruler in row 12 to the first title row.
constexpr machine::CellRect bridge_panel{.left = value_column, .top = 8, .right = 79, .bottom = 13};

// Takes a copy, because help can be opened repeatedly and the screen's own lines must not grow by
// four each time.
void show_help(FormKit& kit, FormMarkup lines) {
    lines.insert(lines.end(), {" ^c[k]t:^c[t]   top title (5 lines)", " ^c[k]X:^c[t]   bottom title (2 lines)",
                               " ^c[k]Yl:^c[t]  vertical left (2 lines)", " ^c[k]Yr:^c[t]  vertical right (2 lines)"});
    show_layout_help(kit, lines);
}

} // namespace

void run_mv_screen(FormKit& kit, const SharedRecord& record, const MvScreen& screen, u8& current_field) {
    std::vector<FormRow> rows = screen.upper_rows;
    rows.emplace_back(title_ruler() + side_ruler());
    for (const FormRow& row : title_rows_beside(record, screen.side))
        rows.push_back(row);
    rows.emplace_back(footer_bar({arrow_keys, "F9-Help", "<esc>-Show graph", "^Q-Quit"}));

    const auto specmv_layout_keys = [&](Form&, KeyCode key) {
        return screen_keys(key, [&] { show_help(kit, screen.help); });
    };
    const auto draw_picture = [&](Form&) { screen.draw_picture(); };
    Form form(kit, with_rows({.vertical_moves = VerticalMoves::ByColumn,
                              .panels = {upper_panel, bridge_panel, side_panel},
                              .on_key = specmv_layout_keys,
                              .on_change = screen.field_changed,
                              .on_draw = draw_picture},
                             rows));
    // The field is set before the first drawing. It is written back only after the loop has
    // returned, as a `u8`, so field numbers must stay below 256.
    form.goto_field(current_field);
    form.draw();
    form.loop();
    current_field = static_cast<u8>(form.current());
}

FormRow beside_picture(const char* label, const FormRow& value) {
    // A label has 51 - 30 = 21 columns before its value.
    return padded(padded("", label_column) + label, value_column) + value;
}

FormField window_switch(ChoiceTexts entries, std::function<void()> open) {
    // The field needs a variable to work on, though nothing is stored in the record. The callback
    // shares ownership, so the number lives as long as the callback does. It starts at 0 whenever
    // the screen is built.
    const auto entry = std::make_shared<int>(0);
    return list_field(*entry, std::move(entries)).on_change([entry, open = std::move(open)](Form&) {
        if (*entry == 1)
            open();
    });
}

FormRow area_slots(FillStyle& style) {
    return short_fill_slots(style.pattern, style.colour) + "  ";
}

SideSetting font_setting(SharedRecord& record) {
    return {"Font:", word_slot(font_width, font_field(record))};
}

} // namespace nuv::editors
