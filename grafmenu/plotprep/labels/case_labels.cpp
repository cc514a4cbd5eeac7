/*
 * Gives cases their label texts and spreads these along an axis. The setup settles once where the
 * text comes from, and the labeller it returns is then asked case by case.
 */
#include "grafmenu/plotprep/labels/case_labels.hpp"

#include "common/text/numbers.hpp"
#include "grafmenu/plotprep/cases/case_pass.hpp"
#include "grafmenu/plotprep/labels/names.hpp"

namespace nuv::grafmenu {
namespace {

std::string number_label(double number) {
    return "#" +
           numconv_put_real(
               number, {.width = 8, .decimals = 3, .significant_digits = 14, .bare_integers = true, .unpadded = true});
}

} // namespace

CaseLabeller case_labels_setup(const Preparation& prep) {
    CaseLabeller labeller(prep.file().has_case_names());
    const int variable = prep.options.case_labels.value_or(-1);
    // An unknown variable leaves `variable_` unset, and the labels then stay empty.
    if (variable != own_name && !prep.file().has_variable(variable))
        return labeller;
    labeller.variable_ = variable;
    labeller.value_labels_ = prep.file().read_value_labels(variable);
    return labeller;
}

std::string CaseLabeller::case_label_text(const Case& data) const {
    if (!on())
        return {};
    if (*variable_ == own_name)
        return named_cases_ ? std::string(data.name()) : number_label(data.number());
    // Missing data is ruled out before the value is looked up, so it yields no text rather than a
    // number.
    if (data.is_missing(*variable_))
        return {};
    const auto label = label_of_value(value_labels_, data.single(*variable_));
    return label ? *label : number_label(data.value(*variable_));
}

std::vector<AxisLabel> case_labels_place(const Preparation& prep, int case_count) {
    const CaseLabeller labeller = case_labels_setup(prep);
    std::vector<AxisLabel> labels;
    if (!labeller.on() || case_count < 1)
        return labels;

    // At 100 cases the step is 100 / 35 + 1 = 3, which labels places 3 to 99: 33 labels, within
    // the limit.
    const int step = case_count > max_axis_labels ? case_count / (max_axis_labels - 1) + 1 : 1;
    int place = 0;
    for_each_case(prep, [&](const TakenCase& taken) {
        ++place;
        // Places count from 1, so with a first case of 11 the third place stands at 13.
        if (place % step == 0)
            labels.push_back(
                {static_cast<float>(prep.request.first_case + place - 1), labeller.case_label_text(taken.data)});
        return place < case_count ? Pass::GoOn : Pass::Done;
    });
    return labels;
}

} // namespace nuv::grafmenu
