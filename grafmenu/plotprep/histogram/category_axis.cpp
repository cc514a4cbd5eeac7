#include "grafmenu/plotprep/histogram/category_axis.hpp"

namespace nuv::grafmenu {
namespace {

constexpr int most_decimals = 6;

/// The edges of equal steps are seldom round, and are then written only to a hundredth of a step or so.
u8 edge_format(AxisSpan span) {
    const int decimals = std::max(1 - static_cast<int>(std::floor(std::log10(span.step))), 0);
    if (decimals > most_decimals || std::abs(span.start) + span.step > 1e7)
        return 0;
    const auto is_round = [&](double value) {
        return std::abs(std::remainder(value * std::pow(10, decimals + 1), 1)) < 0.01;
    };
    return is_round(span.start) && is_round(span.step) ? 0 : static_cast<u8>(10 * (decimals + 2) + decimals);
}

/// Categories spread by their values start the axis on a round number at or below their first edge.
CategoryAxis axis_of_steps(ValueRange edges, double width, int count, Spacing spacing) {
    const int steps_per_value = (count - 1) / max_axis_labels + 1;
    const float start = spacing == Spacing::ByValue ? axis_nice_scale(edges).start : edges.min;
    const AxisSpan span{start, edges.max,
                        std::max(to_stored(steps_per_value * width), std::numeric_limits<float>::min())};
    return {.scale = linear_scale(span, ScalingMode::Manual), .value_format = edge_format(span)};
}

/// Integers step by 1 while they span no more than the labels an axis holds, and past that by about a 36th of their
/// span. Beyond six figures they step as a round scale does.
double integer_step(ValueRange centres) {
    constexpr double six_figures = 999999;
    const double span = centres.width();
    if (span <= max_axis_labels)
        return 1;
    if (std::max(std::abs(centres.min), std::abs(centres.max)) < six_figures)
        return std::round(span / max_axis_labels + 0.5);
    return axis_nice_scale(centres).step;
}

CategoryAxis axis_of_integers(ValueRange centres, Spacing spacing) {
    const double step = integer_step(centres);
    const double margin = spacing == Spacing::Even ? 0.5 : step / 2;
    const ValueRange ends{to_stored(centres.min - margin), to_stored(centres.max + margin)};
    // Single precision cannot tell very large whole numbers from their halves.
    if (ends.min == centres.min || ends.max == centres.max)
        return {.scale = linear_scale(scale_with_margin(ends))};
    return {.scale = linear_scale({ends.min, ends.max, to_stored(step)})};
}

CategoryAxis axis_of_boundaries(const Slot& slot, Spacing spacing) {
    const CategoryRecord& categories = slot.categories;
    const ValueRange ends = categories.range();
    const double mean_width = ends.width() / categories.count();
    const double step = spacing == Spacing::Even ? mean_width : categories.upper(0) - categories.lower(0);
    CategoryAxis axis{.scale = linear_scale({ends.min, ends.max, to_stored(step)}, ScalingMode::Manual)};
    if (mean_width < 1.001 * categories.step())
        return axis;

    // Evenly spaced numbers would not tell where such categories end.
    axis.kind = CategoryLabels::Bounds;
    axis.labels = axis_category_labels(slot);
    if (spacing == Spacing::Even)
        for (AxisLabel& label : axis.labels) {
            const auto index = std::ranges::find(categories.bounds(), label.position) - categories.bounds().begin();
            label.position = to_stored(ends.min + static_cast<double>(index) * mean_width);
        }
    return axis;
}

ValueRange extended(ValueRange range, ValueRange reach, double step) {
    if (reach.empty())
        return range;
    return {to_stored(prep_align_bin_start(reach.min, range.min, -step)),
            to_stored(prep_align_bin_start(reach.max, range.max, step))};
}

} // namespace

CategoryAxis category_axis(const Preparation& prep, const Slot& slot, Spacing spacing, ValueRange reach) {
    const CategoryRecord& categories = slot.categories;
    if (categories.kind() == CategoryKind::Boundaries)
        return axis_of_boundaries(slot, spacing);
    const ValueRange own{to_stored(categories.lower(0)), to_stored(categories.upper(categories.count() - 1))};
    const ValueRange range = extended(own, reach, categories.step());
    if (categories.kind() == CategoryKind::EqualSteps)
        return axis_of_steps(range, categories.step(), categories.count(), spacing);

    CategoryAxis axis = axis_of_integers(range, spacing);
    if (prep.options.alpha_categories) {
        axis.kind = CategoryLabels::Values;
        axis.labels = axis_value_labels(prep, slot);
    }
    return axis;
}

double prep_align_bin_start(double target, double start, double step) {
    const double steps = (target - start) / step;
    return steps > 0 ? start + std::max(std::ceil(steps - 0.5), 1.0) * step : start;
}

ScaleRecord count_scale(float largest) {
    const AxisSpan nice = axis_nice_scale({0, largest > 0 ? to_stored(1.1 * largest) : 1});
    return linear_scale({.start = 0, .end = nice.end, .step = nice.end < 1 ? nice.step : std::max(nice.step, 1.0f)});
}

} // namespace nuv::grafmenu
