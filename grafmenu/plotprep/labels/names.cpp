#include "grafmenu/plotprep/labels/names.hpp"

#include "common/text/numbers.hpp"
#include "common/text/strings.hpp"
#include "records/graph_2d.hpp"

namespace nuv::grafmenu {

std::string var_name_from_letter(const Preparation& prep, const Slot& slot) {
    const std::string name = prep.file().variable_name(slot.variable);
    return {std::ranges::find_if(name, [](unsigned char c) { return c >= '@'; }), name.end()};
}

std::string var_name_with_side(const Preparation& prep, const Slot& slot, YSide side) {
    const std::string name = var_name_from_letter(prep, slot);
    if (!is_double_y(prep.graph()))
        return name;
    const std::string mark = side == YSide::Left ? "/L" : "/R";
    const bool room_for_blank = name.size() + mark.size() < decltype(PlotRecord2D::name)::capacity;
    return name + (room_for_blank ? " " : "") + mark;
}

std::optional<std::string> label_of_value(std::span<const ValueLabel> labels, float value) {
    const auto found = std::ranges::find(labels, value, &ValueLabel::value);
    return found == labels.end() ? std::nullopt : std::optional(found->text);
}

std::vector<std::string> category_texts(const Preparation& prep, const Slot& slot) {
    constexpr int number_width = 6;
    const Categories& categories = slot.categories;
    const std::vector<ValueLabel> labels = prep.file().value_labels(slot.variable);
    const std::string variable = formatted("v%d", slot.variable);

    std::vector<std::string> texts;
    for (int index = 0; index < categories.count(); ++index) {
        const double lower = categories.lower(index);
        if (categories.kind() == CategoryKind::Integers)
            texts.push_back(variable + "=" +
                            label_of_value(labels, to_stored(lower)).value_or(formatted("%.9g", lower)));
        else
            texts.push_back(variable + "\xEE<" + bound_text(lower, number_width) + ";" +
                            bound_text(categories.upper(index), number_width) + ">");
    }
    return texts;
}

std::string bound_text(double bound, int width) {
    std::string text =
        numconv_put_real(bound, {.width = width, .decimals = 2, .bare_integers = true, .unpadded = true});
    if (text.find('.') == std::string::npos)
        return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text.empty() || text == "-" ? "0" : text;
}

} // namespace nuv::grafmenu
