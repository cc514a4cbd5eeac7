#include "grafmenu/plotprep/axes/nice_scale.hpp"

#include <array>

namespace nuv::grafmenu {
namespace {

/// The steps on offer, in hundredths of the decade that holds the range.
constexpr std::array step_table{1, 2, 5, 10, 20, 50};
constexpr float most_steps = 8;

double floor_to_decade(double decade, double x) {
    return std::trunc(x / decade - (x < 0 ? 1 : 0)) * decade;
}

/// The finest step on offer that crosses the width in few enough steps, in hundredths of the decade.
int step_hundredths(double width, double decade) {
    for (const int entry : step_table)
        if (to_stored(width / (entry * decade / 100)) <= most_steps)
            return entry;
    return step_table.back();
}

/// Large whole numbers in a narrow window, such as dates, get a tick each.
bool wants_whole_steps(ValueRange range) {
    constexpr double widest_window = 36;
    constexpr double largest_ordinary = 999999;
    return range.width() <= widest_window && std::abs(range.min) > largest_ordinary;
}

} // namespace

ValueRange range_widen(ValueRange range, double fraction) {
    range = range.or_zero();
    const double width = range.width() > 0 ? range.width() : 1;
    for (double margin = width * fraction;; margin = std::max(1.0, width * (fraction *= 2))) {
        const ValueRange wide{to_stored(range.min - margin), to_stored(range.max + margin)};
        if ((wide.min < range.min && wide.max > range.max) || margin > std::numeric_limits<float>::max())
            return wide;
    }
}

AxisSpan axis_nice_scale(ValueRange range) {
    if (range.width() == 0)
        range = range_widen(range, 0.01);
    const double decade = std::pow(10.0, std::trunc(std::log10(range.width()) + 1));
    const double base = std::round(floor_to_decade(decade, range.min) / decade) * 100;
    const int step = step_hundredths(range.width(), decade);
    // Counting in hundredths keeps a grid value that should be 0 at exactly 0.
    const auto grid = [&](int index) { return to_stored((base + index * step) * decade / 100); };

    int first = 0;
    while (grid(first + 1) < range.min)
        ++first;
    int last = first + 1;
    while (grid(last) < range.max)
        ++last;

    if (wants_whole_steps(range))
        return {.start = std::round(grid(first)), .end = std::round(grid(last)), .step = 1};
    return {.start = grid(first), .end = grid(last), .step = to_stored(step * decade / 100)};
}

} // namespace nuv::grafmenu
