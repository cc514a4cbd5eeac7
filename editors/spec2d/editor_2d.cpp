/*
 * Gives the screens one view of the graph's records and carries changes of points and scales over
 * to what depends on them. The constructor notes what each plot's fit rests on, and
 * `invalidate_fits` compares that with the state on the way out. In between, scaling to data may
 * copy one Y scale to the other.
 */
#include "editors/spec2d/editor_2d.hpp"

#include "editors/shared/forms/error_box.hpp"

#include <utility>

namespace nuv::editors {

Editor2D::Editor2D(GraphSession& session, FormKit& form_kit)
    : record(session.record()), graph(record.g2d), general(deref(graph.general_record)), arena(session.arena()),
      kit(form_kit) {
    for (int slot = 0; slot < max_plots; ++slot)
        first_bases_.push_back(fit_basis(plot(slot)));
}

PlotRecord2D& Editor2D::plot(int slot) const {
    return deref(graph.plot_records.at(static_cast<std::size_t>(slot)));
}

void Editor2D::report(ErrorNumber number) const {
    show_settings_error(kit, number, KeyHint::Omitted);
}

bool Editor2D::has_data(AxisId axis) const {
    return axis_data_range(graph, axis).has_value();
}

// Two Y scales cannot follow each other, since the follower must lack data and the leader must
// have it.
bool Editor2D::follows(AxisId y_scale) const {
    return general.scales[y_scale].automatic() && !has_data(y_scale) && has_data(other_y_axis(y_scale));
}

void Editor2D::lead_other_y_scale(AxisId y_scale) {
    // `other_y_axis` gives LeftY for the lower X axis, so without the first test an X scale could
    // be copied to a Y scale.
    if (y_scale != AxisId::LowerX && follows(other_y_axis(y_scale)))
        copy_scale_to(general.scales[y_scale], general.scales[other_y_axis(y_scale)]);
}

std::optional<AxisId> Editor2D::scale_to_data() {
    for (const AxisId axis : scaled_axes_2d) {
        ScaleRecord& scale = general.scales[axis];
        // A manual scale is passed over before `axis_autoscale` can change it. The early return
        // also skips the copying between the Y scales.
        if (scale.automatic() && axis_autoscale(graph, axis, scale) == Autoscaled::LogNotPositive)
            return axis;
    }
    lead_other_y_scale(AxisId::LeftY);
    lead_other_y_scale(AxisId::RightY);
    return std::nullopt;
}

Editor2D::FitBasis Editor2D::fit_basis(const PlotRecord2D& fitted) const {
    const ScaleRecord& x = general.scales[AxisId::LowerX];
    const ScaleRecord& y = general.scales[fitted.y_axis()];
    // The formula counts for a custom fit with a function; otherwise it stays empty and does not
    // affect the comparison.
    const bool custom = fitted.fit.type == FitType::Custom && fitted.fit.function;
    return {fitted.fit.type,
            custom ? deref(fitted.fit.function).str() : "",
            fitted.side,
            {x.type, y.type},
            {x.min, x.max, y.min, y.max}};
}

void Editor2D::invalidate_fits() const {
    // Changed points drop the curves of all slots. A setting that was changed and then put back
    // compares equal and keeps its curve.
    for (int slot = 0; slot < max_plots; ++slot)
        if (points_changed_ || fit_basis(plot(slot)) != first_bases_[slot])
            plot(slot).fit.cached = false;
}

FillStyleCode Editor2D::next_case_style() {
    FillStyleCode style = FillStyleCode::numbered(++case_styles_given_);
    if (style.colour == record.background_colour)
        style.colour = (style.colour + colour_count / 2) % colour_count;
    // Taking the pattern of the following number uses that number up, so one call can advance the
    // counter by two.
    if (style.code() == 0)
        style.pattern = FillStyleCode::numbered(++case_styles_given_).pattern;
    return style;
}

} // namespace nuv::editors
