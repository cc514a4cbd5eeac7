#include "grafmenu/shell/dialogs/number_entry.hpp"

#include "common/text/numbers.hpp"
#include "common/text/strings.hpp"
#include "grafmenu/shell/data/value_review.hpp"

#include <cmath>

namespace nuv::grafmenu {
namespace {

/// The complaint about a value outside the limits, nothing within them. The value is the one read, which may lie
/// beyond what the kind of number holds.
using RangeCheck = std::optional<std::string_view> (*)(double value, Limits<double> limits);

std::optional<std::string_view> range_check_long(double value, Limits<double> limits) {
    if (value < limits.min)
        return " TOO  SMALL ";
    if (value > limits.max)
        return " TOO  LARGE ";
    return std::nullopt;
}

std::optional<std::string_view> range_check_real(double value, Limits<double> limits) {
    if (value < limits.min)
        return " too small ";
    if (value > limits.max)
        return " too large ";
    return std::nullopt;
}

/// What differs between the entry of whole and of real numbers.
struct NumberKind {
    NumberSyntax syntax;
    int significant_digits;
    RangeCheck range_check;
};

constexpr NumberKind whole_number{{.integer = true}, 10, range_check_long};
constexpr NumberKind real_number{{}, 7, range_check_real};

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

/// The value of a text such as 'MALE' or 'male, which names one of the owner's value labels. A ninth character of the
/// label goes from the field.
std::optional<double> labelled_value(TextField& text, const ValueOwner& owner) {
    const std::size_t quote = text.text.find('\'');
    std::string label = text.text.substr(quote + 1);
    label = label.substr(0, label.find('\''));
    if (label.size() > value_label_length) {
        text.text[quote + 1 + value_label_length] = ' ';
        label.resize(value_label_length);
    }
    const DataSet& data = owner.data;
    const auto value = data.loaded() ? data.file->value_label_lookup(owner.variable, str_upper(label)) : std::nullopt;
    if (!value)
        text.cursor = static_cast<int>(quote + 1);
    return value;
}

bool names_label(const TextField& text, const NumberField& field) {
    const std::size_t first = text.text.find_first_not_of(' ');
    return field.owner && first != std::string::npos && text.text[first] == '\'';
}

/// The hint that the field's kind has, and F9 off while it shows.
struct EntryHint {
    EntryHint(Console& console, const NumberField& field) {
        if (field.kind != FieldKind::VariableNumber && !field.owner)
            return;
        options_window_off.emplace(console.keys, HotKey::OptionsWindow);
        Screen& screen = console.screen;
        line.emplace(screen, screen.from_row(screen.rows()));
        hint_line_show(screen, field.owner ? Hint::ReviewValues : Hint::VariableByName);
    }

    std::optional<HotKeyOff> options_window_off;
    std::optional<Window> line;
};

/// How the editing of a value ended: Enter, Esc, or a value picked from the review.
struct EditEnd {
    KeyCode key;
    std::optional<float> picked{};
};

EditEnd edit_value(Console& console, TextField& text, const NumberField& field, ValueReviewState& reviewed) {
    for (;;) {
        const KeyCode key = text_edit(console, text);
        if (key == key::enter || key == key::esc)
            return {key};
        if (key != key::f(1) || !field.owner)
            continue;
        Screen& screen = console.screen;
        screen.clear_last_row();
        const ValueReviewOptions options{
            .row = 3, .column = 50, .max_height = screen.rows() - 3, .reuse = reviewed.variable != 0};
        const ReviewResult review =
            categ_review_values(console, field.owner->data, field.owner->variable, reviewed, options);
        hint_line_show(screen, Hint::ReviewValues);
        if (review.value)
            return {key::enter, review.value->value};
    }
}

/// A missing value that was picked is no number for the field.
std::optional<double> number_picked(std::optional<float> picked) {
    return picked && !std::isnan(*picked) ? std::optional<double>(*picked) : std::nullopt;
}

std::optional<double> field_value_entry(Console& console, NumberField field, const NumberKind& kind,
                                        std::optional<double> shown, Limits<double> limits) {
    if (kind.syntax.integer)
        field.owner.reset();
    Screen& screen = console.screen;
    const EntryHint hint(console, field);
    std::optional<Window> cells = Window(screen, {field.at.row, field.at.column, field.width, 1});
    std::optional<Window> complaint;

    ValueReviewState reviewed;
    const std::string offered = shown ? text_of(*shown, field, kind) : "";
    TextField text{.at = field.at, .capacity = field.width - 1, .text = offered, .selected = true, .kind = field.kind};
    for (;;) {
        const EditEnd end = edit_value(console, text, field, reviewed);
        if (end.key == key::esc)
            return std::nullopt;
        complaint.reset();
        // A value that is only confirmed keeps the digits that the field has no room for.
        const std::optional<double> value = end.picked                      ? number_picked(end.picked)
                                            : shown && text.text == offered ? shown
                                            : names_label(text, field)      ? labelled_value(text, *field.owner)
                                                                            : num_parse(text, kind);
        const std::optional<std::string_view> out_of_range = value ? kind.range_check(*value, limits) : std::nullopt;
        if (value && !out_of_range) {
            cells.reset();
            screen.write_field(field.at, text_of(*value, field, kind), field.width, Ink::Item);
            return value;
        }
        const std::string_view message = out_of_range.value_or(" Correct it ");
        if (value)
            text.cursor = 0;
        if (value && end.picked)
            text.text = text_of(*value, field, kind);
        text.selected = true;
        complaint = Window::label(screen, field.message_at, message);
        console.beep();
    }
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
