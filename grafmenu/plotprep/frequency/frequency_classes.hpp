#pragma once

#include "grafmenu/plotprep/frequency/frequencies.hpp"

namespace nuv::grafmenu {

/// Points of a similar frequency, which share a marker size.
struct FrequencyClass {
    double lowest; ///< The frequencies, rounded up to whole numbers.
    double highest;
    std::vector<Frequency> records;
};

/// Divides records into classes of rising frequency: one for each frequency while `most_classes` suffice, else classes
/// of about equal size that never part equal frequencies.
std::vector<FrequencyClass> frequency_classes(std::vector<Frequency> records, int most_classes);

} // namespace nuv::grafmenu
