#include "grafmenu/plotprep/labels/axis_labels.hpp"

#include "grafmenu/plotprep/labels/names.hpp"

namespace nuv::grafmenu {
namespace {

/// All of the labels while they are no more than `most`; else every (count / (most - 1))-th, walking in from both
/// ends. Only those that `fits` admits are taken, and no more than `most` of them.
template <class Fits>
std::vector<AxisLabel> thinned(const std::vector<AxisLabel>& labels, int most, Fits fits) {
    const int count = static_cast<int>(labels.size());
    const int stride = count > most && most > 1 ? count / (most - 1) : 1;
    std::vector<AxisLabel> kept;
    const auto take = [&](int index) {
        if (std::ssize(kept) < most && fits(labels[index]))
            kept.push_back(labels[index]);
    };
    for (int low = 0, high = count - 1; low <= high && std::ssize(kept) < most; low += stride, high -= stride) {
        take(low);
        if (high != low)
            take(high);
    }
    return kept;
}

} // namespace

std::vector<AxisLabel> axis_value_labels(const Preparation& prep, const Slot& slot) {
    std::vector<AxisLabel> labels;
    for (const ValueLabel& label : prep.file().read_value_labels(slot.variable))
        labels.push_back({label.value, label.text});
    return thinned(labels, max_axis_labels,
                   [&](const AxisLabel& label) { return slot.range.contains(label.position); });
}

std::vector<AxisLabel> axis_category_labels(const Slot& slot) {
    constexpr int number_width = 8;
    std::vector<AxisLabel> labels;
    for (const float bound : slot.categories.bounds())
        labels.push_back({bound, bound_text(slot.categories, bound, number_width)});
    return thinned(labels, max_axis_labels, [](const AxisLabel&) { return true; });
}

std::vector<std::string> value_labels_by_category(const Preparation& prep, const Slot& slot) {
    std::vector<std::string> texts(slot.categories.count());
    for (const ValueLabel& label : prep.file().read_value_labels(slot.variable))
        if (const auto index = slot.categories.index_of_value(label.value))
            texts[*index] = label.text;
    return texts;
}

} // namespace nuv::grafmenu
