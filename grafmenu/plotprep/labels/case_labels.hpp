#pragma once

#include "grafmenu/plotprep/labels/axis_labels.hpp"

namespace nuv::grafmenu {

/// The label variable that stands for each case's own name, or its number in a file without names.
inline constexpr int own_name = 0;

/// Names cases as the option "case Labels" asks: by a variable's values or value labels, or by name or number.
class CaseLabeller {
public:
    /// Whether the graph labels its cases.
    bool on() const { return variable_.has_value(); }

    /// The label of a case. It is empty for a missing value, and while the labels are off.
    std::string case_label_text(const Case& data) const;

private:
    friend CaseLabeller case_labels_setup(const Preparation& prep);

    explicit CaseLabeller(bool named_cases) : named_cases_(named_cases) {}

    std::optional<int> variable_;
    bool named_cases_;
    std::vector<ValueLabel> value_labels_;
};

/// The labeller of the graph's cases, with the value labels of its variable. It is off unless the option names the
/// cases themselves or a variable of the file.
CaseLabeller case_labels_setup(const Preparation& prep);

/// Reads the labels of the cases that take part, each at the place of its point in a sequence that starts at the
/// first case of the range. Of many cases, every so many gets one. There are none while the labels are off.
std::vector<AxisLabel> case_labels_place(const Preparation& prep, int case_count);

} // namespace nuv::grafmenu
