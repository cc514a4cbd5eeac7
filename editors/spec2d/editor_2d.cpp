#include "editors/spec2d/editor_2d.hpp"

#include "editors/shared/forms/error_box.hpp"

#include <utility>

namespace nuv::editors {

Editor2D::Editor2D(GraphSession& session, FormKit& form_kit)
    : record(session.record()), graph(record.g2d), general(deref(graph.general_record)), arena(session.arena()),
      kit(form_kit), scaled_for_(data_ranges()) {
    for (int slot = 0; slot < max_plots; ++slot)
        first_bases_.push_back(fit_basis(plot(slot)));
}

PlotRecord2D& Editor2D::plot(int slot) const {
    return deref(graph.plot_records.at(static_cast<std::size_t>(slot)));
}

void Editor2D::report(ErrorNumber number) const {
    show_settings_error(kit, number, KeyHint::Omitted);
}

Editor2D::DataRanges Editor2D::data_ranges() const {
    DataRanges ranges;
    for (const AxisId axis : scaled_axes_2d) {
        const std::optional<DataRange> range = axis_data_range(graph, axis);
        ranges.push_back(range ? std::optional(std::pair(range->lo, range->hi)) : std::nullopt);
    }
    return ranges;
}

std::optional<AxisId> Editor2D::follow_data() {
    const DataRanges before = std::exchange(scaled_for_, data_ranges());
    return before == scaled_for_ ? std::nullopt : scale_automatic_axes(graph);
}

Editor2D::FitBasis Editor2D::fit_basis(const PlotRecord2D& fitted) const {
    const ScaleRecord& x = general.scales[AxisId::LowerX];
    const ScaleRecord& y = general.scales[fitted.y_axis()];
    const bool custom = fitted.fit.type == FitType::Custom && fitted.fit.function;
    return {fitted.fit.type,
            custom ? deref(fitted.fit.function).str() : "",
            fitted.side,
            {x.type, y.type},
            {x.min, x.max, y.min, y.max}};
}

void Editor2D::invalidate_fits() const {
    for (int slot = 0; slot < max_plots; ++slot)
        if (points_changed_ || fit_basis(plot(slot)) != first_bases_[slot])
            plot(slot).fit.cached = false;
}

FillStyleCode Editor2D::next_case_style() {
    FillStyleCode style = FillStyleCode::numbered(++case_styles_given_);
    if (style.colour == record.head_colour)
        style.colour = (style.colour + colour_count / 2) % colour_count;
    if (style.code() == 0)
        style.pattern = FillStyleCode::numbered(++case_styles_given_).pattern;
    return style;
}

} // namespace nuv::editors
