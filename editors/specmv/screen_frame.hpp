#pragma once

#include "common/forms/bindings.hpp"
#include "editors/shared/layout/screen_parts.hpp"

// What ICON/LAYOUT and MATRIX/LAYOUT have in common.
namespace nuv::editors {

/// The parts in which the two screens differ.
struct MvScreen {
    std::vector<FormRow> upper_rows; ///< The twelve above the ruler.
    std::array<SideSetting, title::count> side;
    FormMarkup help; ///< Ten lines on the screen's own switches.
    std::function<void()> draw_picture;
    FormCallback field_changed; ///< The form's own, after that of the field.
};

/// Runs a screen from the field on which it was last left, until Esc.
void run_mv_screen(FormKit& kit, const SharedRecord& record, const MvScreen& screen, u8& current_field);

/// A row right of the picture: a label and, in one column for all rows, its value.
FormRow beside_picture(const char* label, const FormRow& value);

/// A switch that is not stored, and opens a window whenever it is set to its second entry.
FormField window_switch(ChoiceTexts entries, std::function<void()> open);

/// The pattern and colour of an area, for a `SideSetting`.
FormRow area_slots(FillStyle& style);

/// The font, as a setting beside the titles.
SideSetting font_setting(SharedRecord& record);

} // namespace nuv::editors
