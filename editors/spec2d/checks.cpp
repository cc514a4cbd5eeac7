#include "editors/spec2d/checks.hpp"

#include "editors/shared/program/bad_setting.hpp"
#include "editors/shared/scaling/tick_limit.hpp"
#include "editors/spec2d/general/general_screen.hpp"

namespace nuv::editors {

namespace {

constexpr std::pair<AxisId, ErrorNumber> scale_errors[] = {
    {AxisId::LeftY, ErrorNumber::BadLeftYScale},
    {AxisId::LowerX, ErrorNumber::BadXScale},
    {AxisId::RightY, ErrorNumber::BadRightYScale},
};

bool is_proper(const ScaleRecord& scale) {
    return scale.min < scale.max && scale.step > 0 && (!scale.logarithmic() || scale.min > 0);
}

/// A pie that is placed by hand must lie within the scales: `PieOutOfFrame` if it does not.
ErrorNumber check_pie(const PieGeometry& pie, const ScaleRecord& x, const ScaleRecord& y) {
    constexpr double depth_with_side = 1.2;
    if (pie.y_radius() == 0 && pie.x_radius == 0)
        return ErrorNumber::None;
    const double dy = (y.max - y.min) * pie.y_radius() / 100;
    const double dx = (x.max - x.min) * pie.x_radius / 100;
    if (pie.centre_y + dy > y.max || pie.centre_y - (pie.thick() ? depth_with_side : 1) * dy < y.min)
        return ErrorNumber::PieOutOfFrame;
    const bool x_in_frame = pie.x_radius == 0 || (pie.centre_x + dx <= x.max && pie.centre_x - dx >= x.min);
    return x_in_frame ? ErrorNumber::None : ErrorNumber::PieOutOfFrame;
}

} // namespace

void raise_field_error(AxisId axis, ErrorNumber number) {
    raise_settings_error(RequestCode::GeneralLayout, general_field::scaling(axis), number);
}

void check_general_layout(const Graph2D& graph) {
    const PlotRecord2D& first = deref(graph.plot_records.front());
    if (graph.categorized() && (!first.codes || (!first.x_categories && !first.y_categories)))
        raise_settings_error(RequestCode::GeneralLayout, general_field::mode, ErrorNumber::NoCategorization);

    const GeneralRecord2D& general = deref(graph.general_record);
    for (const auto& [axis, number] : scale_errors)
        if (!is_proper(general.scales[axis]))
            raise_field_error(axis, number);
    for (const AxisId axis : {AxisId::LowerX, AxisId::LeftY, AxisId::RightY})
        if (has_too_many_ticks(general.axes[axis], general.scales[axis]))
            raise_field_error(axis, ErrorNumber::TooManyTicks);
}

void check_data_layout(const Graph2D& graph) {
    for (const FarPtr<PlotRecord2D> pointer : graph.plots()) {
        const PlotRecord2D& plot = deref(pointer);
        if ((is_range_type(plot.type) || is_bar_type(plot.type)) && plot.bar_style == BarStyle::Box && plot.width < 0)
            raise_settings_error(RequestCode::DataLayout, std::nullopt, ErrorNumber::NegativeBoxWidth);
    }
}

void check_pies(const Graph2D& graph) {
    const auto& scales = deref(graph.general_record).scales;
    for (const FarPtr<PlotRecord2D> pointer : graph.plots()) {
        const PlotRecord2D& plot = deref(pointer);
        if (plot.type != PlotType2D::Pie)
            continue;
        if (const ErrorNumber error = check_pie(plot.pie, scales[AxisId::LowerX], scales[AxisId::LeftY]);
            error != ErrorNumber::None)
            raise_settings_error(RequestCode::DataLayout, std::nullopt, error);
    }
}

} // namespace nuv::editors
