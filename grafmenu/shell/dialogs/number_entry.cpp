#include "grafmenu/shell/dialogs/number_entry.hpp"

#include "common/text/numbers.hpp"
#include "common/text/strings.hpp"

#include <cmath>

namespace nuv::grafmenu {
namespace {

/// What differs between the entry of whole and of real numbers.
struct NumberKind {
    NumberSyntax syntax;
    int significant_digits;
    std::string_view too_small, too_large;
};

constexpr NumberKind whole_number{{.integer = true}, 10, " TOO  SMALL ", " TOO  LARGE "};
constexpr NumberKind real_number{{}, 7, " too small ", " too large "};

std::string text_of(double value, const NumberField& field, const NumberKind& kind) {
    const NumberLayout layout{.width = field.width - 1,
                              .decimals = field.decimals,
                              .significant_digits = kind.significant_digits,
                              .bare_integers = true,
                              .negative_exponents = true,
                              .blank_trailing_zeros = true};
    return std::string(str_trim(numconv_put_real(value, layout)));
}

/// The number that is all of the field's text. Without one, the cursor goes to where the text is wrong.
std::optional<double> num_parse(TextField& text, const NumberKind& kind) {
    const ParsedNumber number = numconv_parse(text.text, kind.syntax);
    if (number.ok() && number.end >= text.text.size() && std::abs(number.value) <= largest_entered_number)
        return kind.syntax.integer ? number.value : static_cast<float>(number.value);
    text.cursor = static_cast<int>(number.end);
    return std::nullopt;
}

std::optional<double> field_value_entry(Console& console, const NumberField& field, const NumberKind& kind,
                                        std::optional<double> shown, Limits<double> limits) {
    Screen& screen = console.screen;
    std::optional<Window> hint;
    if (field.kind == FieldKind::VariableNumber) {
        hint.emplace(screen, screen.from_row(screen.rows()));
        hint_line_show(screen, Hint::VariableByName);
    }
    std::optional<Window> cells = Window(screen, {field.at.row, field.at.column, field.width, 1});
    std::optional<Window> complaint;

    const std::string offered = shown ? text_of(*shown, field, kind) : "";
    TextField text{.at = field.at, .capacity = field.width - 1, .text = offered, .selected = true, .kind = field.kind};
    while (text_accept(console, text)) {
        complaint.reset();
        // A value that is only confirmed keeps the digits that the field has no room for.
        const std::optional<double> value = shown && text.text == offered ? shown : num_parse(text, kind);
        if (value && *value >= limits.min && *value <= limits.max) {
            cells.reset();
            screen.write_field(field.at, text_of(*value, field, kind), field.width, Ink::Item);
            return value;
        }
        std::string_view message = " Correct it ";
        if (value) {
            message = *value < limits.min ? kind.too_small : kind.too_large;
            text.cursor = 0;
        }
        text.selected = true;
        complaint = Window::label(screen, field.message_at, message);
        console.beep();
    }
    return std::nullopt;
}

template <class Number>
std::optional<Number> number_entry(Console& console, const NumberField& field, const NumberKind& kind,
                                   std::optional<Number> shown, Limits<Number> limits) {
    const Limits<double> wide_limits{static_cast<double>(limits.min), static_cast<double>(limits.max)};
    if (const auto value = field_value_entry(console, field, kind, shown, wide_limits))
        return static_cast<Number>(*value);
    return std::nullopt;
}

} // namespace

std::optional<int> int_entry(Console& console, const NumberField& field, std::optional<int> shown, Limits<int> limits) {
    return number_entry(console, field, whole_number, shown, limits);
}

std::optional<float> real_entry(Console& console, const NumberField& field, std::optional<float> shown,
                                Limits<float> limits) {
    return number_entry(console, field, real_number, shown, limits);
}

} // namespace nuv::grafmenu
