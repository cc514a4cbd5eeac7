/*
 * Makes the fields of the settings screens. The choice fields go through list_field with a
 * vocabulary whose entry index is the stored code, so reordering a vocabulary changes what stored
 * settings mean. Two protected fields, one blank and one with a fixed text, fill the places
 * without a choice.
 */
#include "editors/shared/forms/list_fields.hpp"

#include "codes/graph_colours.hpp"

namespace nuv::editors {

namespace {

constexpr Attribute background_bits = 0xF0;

// The modulus keeps a code beyond the table inside it; the cast comes first so that a negative
// code cannot give a negative index.
Attribute text_colour_of(int graph_colour) {
    return text_colours[static_cast<std::size_t>(graph_colour) % text_colours.size()];
}

/// The colour on the field's usual background. One that would vanish there gets a background of its own.
Attribute colour_sample(Attribute foreground, Attribute usual) {
    constexpr Attribute white = 0x07, on_white = 0x70, on_blue = 0x10;
    Attribute background = usual & background_bits;
    // Colour 4 on 0x40 would vanish and becomes 0x74; white, 7, on 0x70 becomes 0x17.
    if (background >> 4 == foreground)
        background = foreground == white ? on_blue : on_white;
    return background | foreground;
}

} // namespace

FormField list_field(IntegerRef index, ChoiceTexts entries) {
    return choice_field(std::move(index), std::move(entries), {.centred = false});
}

FormField switch_field(const IntegerRef& on) {
    // Reading folds any non-zero value to 1, so that the index stays within the two entries.
    return list_field({[on] { return on.get() != 0 ? 1 : 0; }, [on](int index) { on.set(index); }}, vocabulary::off_on);
}

FormField colour_field(const IntegerRef& colour) {
    return list_field(colour, vocabulary::colours).coloured([colour](const FormColours& colours, FieldState state) {
        // Without colour there is no sample: every state but Normal is shown as Current.
        if (!colours.in_colour)
            return colours.attr_default(state == FieldState::Normal ? state : FieldState::Current);
        return colour_sample(text_colour_of(colour.get()), colours.attr_default(state));
    });
}

FormField size_field(IntegerRef size) {
    return list_field(std::move(size), vocabulary::sizes);
}

FormField line_style_field(IntegerRef style) {
    return list_field(std::move(style), vocabulary::line_styles);
}

FormField marker_field(IntegerRef marker) {
    return list_field(std::move(marker), vocabulary::markers);
}

FormField pattern_field(IntegerRef pattern) {
    return list_field(std::move(pattern), vocabulary::fill_patterns);
}

FormField blank_field() {
    return markable_entry().protect().coloured([](const FormColours& colours, FieldState) { return colours.text; });
}

FormField label_field(std::string_view text) {
    // The label is copied into the closure, so the caller's text need not outlive the field.
    return blank_field().covered_by([label = std::string(text)] { return std::optional(label); });
}

} // namespace nuv::editors
