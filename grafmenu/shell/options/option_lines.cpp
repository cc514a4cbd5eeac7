/*
 * Builds what the option list shows: items with hot letters, the texts of the values and the width
 * of a line. The value's text and width follow from the type of the option's field, which
 * option_field returns as a variant.
 */
#include "grafmenu/shell/options/option_lines.hpp"

#include "common/text/numbers.hpp"
#include "common/text/strings.hpp"
#include "grafmenu/shell/options/option_table.hpp"

namespace nuv::grafmenu {
namespace {

/// Where the words begin in "x - words".
constexpr std::size_t words_start = 4;

/// Gives the item a letter that is not taken yet.
void move_hot_letter(std::string& item, const std::string& taken) {
    // Characters are replaced in place, so the length stays the same and OptionList::value_place
    // can go on using that of option_text. With o taken and r free, "o - order" becomes "r -
    // oRder".
    const auto is_free = [&](char c) { return c >= 'a' && c <= 'z' && taken.find(c) == std::string::npos; };
    item = str_lower(item);
    const auto letter = std::find_if(item.begin() + words_start, item.end(), is_free);
    if (letter != item.end()) {
        item.front() = *letter;
        *letter = to_upper(*letter);
        return;
    }
    // No letter of the words is free, so the search runs down from z; a is the last resort and is
    // used without a test.
    char spare = 'z';
    while (spare > 'a' && !is_free(spare))
        --spare;
    item.front() = spare;
}

struct ValueText {
    Option option;

    std::string operator()(const Flag* on) const { return *on ? "ON" : "OFF"; }
    std::string operator()(ChoiceRef choice) const { return std::string(choice_text(option, *choice.current)); }

    template <class T>
    std::string operator()(const NumberOption<T>* number) const {
        if (!number->is_set())
            return "OFF";
        if constexpr (std::is_integral_v<T>)
            return std::to_string(number->stored.get());
        else
            return std::string(str_trim(
                numconv_put_real(number->stored.get(),
                                 {.width = 8, .decimals = 6, .bare_integers = true, .blank_trailing_zeros = true})));
    }

    std::string operator()(const TextOption* text) const {
        switch (text->mode) {
        case TextMode::Off: return "OFF";
        case TextMode::Integer: return "INTEGER";
        case TextMode::Text: return text->text().empty() ? "OFF" : std::string(text->text());
        default: return std::to_string(text->count);
        }
    }
};

int value_width(Option option) {
    // A default set of values serves just to learn the type of the field; the width does not
    // depend on its contents.
    OptionValues values;
    const OptionRef field = option_field(values, option);
    if (std::holds_alternative<Flag*>(field))
        return 3;
    if (std::holds_alternative<TextOption*>(field))
        return 15;
    if (std::holds_alternative<ChoiceRef>(field))
        return option == Option::CurveFit || option == Option::SurfaceFit ? 20 : 12;
    return 9;
}

} // namespace

std::vector<std::string> with_unique_hot_letters(std::vector<std::string> items) {
    std::string taken;
    std::vector<std::string*> conflicting;
    // The first pass collects the letters of all items before one is moved, so a moved item cannot
    // take the letter of a later one. The pointers stay valid because the vector is not resized
    // meanwhile.
    for (std::string& item : items) {
        if (taken.find(item.front()) != std::string::npos)
            conflicting.push_back(&item);
        taken += item.front();
    }
    for (std::string* item : conflicting) {
        move_hot_letter(*item, taken);
        taken += item->front();
    }
    return items;
}

std::string option_value_text(OptionValues& values, Option option) {
    return std::visit(ValueText{option}, option_field(values, option));
}

int option_line_width(Option option) {
    constexpr int frame_and_gaps = 6;
    // A flag with a text of 20 characters needs 20 + 6 + 3 = 29 columns.
    return static_cast<int>(option_text(option).size()) + frame_and_gaps + value_width(option);
}

} // namespace nuv::grafmenu
