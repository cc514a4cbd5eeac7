/*
 * Turns a slot's variable and categories into the texts that titles and legends show.
 * category_texts reads the value labels once and joins one prefix to the text of each category;
 * that text is a label or a number for integers, and otherwise a pair of bounds from bound_text.
 * Nothing is kept between calls: the texts are built anew from the preparation and the slot.
 */
#include "grafmenu/plotprep/labels/names.hpp"

#include "common/text/numbers.hpp"
#include "common/text/strings.hpp"
#include "records/graph_2d.hpp"

namespace nuv::grafmenu {

std::string var_name_from_letter(const Preparation& prep, const Slot& slot) {
    const std::string name = prep.file().variable_name(slot.variable);
    // Drops the leading characters below '@', such as blanks and digits, so that " 12AGE" gives
    // "AGE"; a name without a higher character gives an empty text. The unsigned type makes bytes
    // above 127 count as letters.
    return {std::ranges::find_if(name, [](unsigned char c) { return c >= '@'; }), name.end()};
}

std::string var_name_with_side(const Preparation& prep, const Slot& slot, YSide side) {
    std::string name = var_name_from_letter(prep, slot);
    if (!is_double_y(prep.graph()))
        return name;
    const std::string mark = side == YSide::Left ? "/L" : "/R";
    // The blank is given up when the name field is short: with a capacity of 10, say, a name of 7
    // characters gets it and one of 8 does not.
    const bool room_for_blank = name.size() + mark.size() < decltype(PlotRecord2D::name)::capacity;
    return name + (room_for_blank ? " " : "") + mark;
}

std::optional<std::string> label_of_value(std::span<const ValueLabel> labels, float value) {
    // The match is exact, so the value must come in stored precision, as category_text passes it.
    const auto found = std::ranges::find(labels, value, &ValueLabel::value);
    return found == labels.end() ? std::nullopt : std::optional(found->text);
}

std::vector<std::string> category_texts(const Preparation& prep, const Slot& slot) {
    const CategoryRecord& categories = slot.categories;
    const std::vector<ValueLabel> labels = prep.file().read_value_labels(slot.variable);
    const std::string prefix = category_legend_prefix(slot);

    std::vector<std::string> texts;
    for (int index = 0; index < categories.count(); ++index)
        texts.push_back(prefix + category_text(categories, labels, index));
    return texts;
}

std::string category_text(const CategoryRecord& categories, std::span<const ValueLabel> labels, int index) {
    if (categories.kind() != CategoryKind::Integers)
        return interval_text(categories, index);
    const double value = categories.lower(index);
    return label_of_value(labels, to_stored(value)).value_or(formatted("%.9g", value));
}

std::string category_legend_prefix(const Slot& slot) {
    const bool integers = slot.categories.kind() == CategoryKind::Integers;
    return formatted("v%d", slot.variable) + (integers ? "=" : "\xEE");
}

std::string interval_text(const CategoryRecord& categories, int index) {
    constexpr int number_width = 6;
    return "<" + bound_text(categories, categories.lower(index), number_width) + ";" +
           bound_text(categories, categories.upper(index), number_width) + ">";
}

std::string bound_text(const CategoryRecord& categories, double bound, int width) {
    constexpr double least_step_for_two_decimals = 0.02;
    const bool narrow = categories.step() < least_step_for_two_decimals;
    if (narrow && std::abs(bound) < categories.step() / 1000) // 0 but for rounding
        return "0";
    std::string text = numconv_put_real(bound, {.width = width,
                                                .decimals = narrow ? width - 1 : 2,
                                                .bare_integers = true,
                                                .unpadded = true,
                                                .negative_exponents = narrow});
    // Only the zeros that end a fraction may go: without this test 100 would become 1, and an
    // exponent such as E-10 would lose its 0.
    if (text.find('.') == std::string::npos || text.find('E') != std::string::npos)
        return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    // A text like "-.00" has shrunk to "-" by now, and ".00" to nothing.
    return text.empty() || text == "-" ? "0" : text;
}

} // namespace nuv::grafmenu
