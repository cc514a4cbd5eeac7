#include "grafwin/render/flat/fits/plot_fit.hpp"

#include "common/graph/fatal_error.hpp"
#include "common/graph/fit_titles.hpp"
#include "common/text/strings.hpp"
#include "grafwin/render/device/progress_box.hpp"
#include "grafwin/render/flat/fits/curve_cache.hpp"
#include "grafwin/render/flat/fits/formula_text.hpp"
#include "platform/machine/sound.hpp"

namespace nuv::grafwin {
namespace {

/// One plot's fit. Inside it x is the independent variable, which in a horizontal graph runs along the Y axis.
class PlotFitter {
public:
    explicit PlotFitter(const PlotView& view)
        : view_(view), record_(view.panel.graph.record), choice_(fit_setup(view.plot.fit, record_)),
          independent_(record_.horizontal ? view.y : view.x), dependent_(record_.horizontal ? view.x : view.y) {}

    void run() const;

private:
    bool has_bands() const;
    /// Whether the curve is a line, drawn without samples.
    bool is_straight() const {
        return choice_.type == FitType::Linear && !independent_.logarithmic() && !dependent_.logarithmic();
    }
    bool keeps_curve() const { return !view_.panel.cases && !has_bands(); }
    Interval axis() const { return {independent_.min(), independent_.max()}; }
    RealPoint oriented(RealPoint point) const { return record_.horizontal ? RealPoint{point.y, point.x} : point; }

    FitSetting setting() const;
    FittedCurve fit(FitPoints points) const;
    std::vector<RealPoint> segment_in_window(const Coefficients& line) const;
    CurvePieces to_device(std::vector<RealPoint> curve) const;
    void draw_curve(const CurvePieces& pieces, LineType type) const;
    void draw_bands(const Regression& line) const;
    void write_formula(const Coefficients& parameters) const;

    const PlotView& view_;
    const SharedRecord& record_;
    FitChoice choice_;
    const AxisMap& independent_;
    const AxisMap& dependent_;
};

void PlotFitter::run() const {
    PlotRecord2D& plot = view_.plot;
    const Rect area = view_.panel.frame.data_area();
    if (const auto cached = keeps_curve() ? load_curve(plot, area) : std::nullopt) {
        draw_curve({cached->points}, plot.fit.line.type);
        write_formula(cached->parameters);
        return;
    }

    std::vector<RealPoint> points;
    for (const PlotPoint& point : view_.points_in_window())
        points.push_back(oriented(point));
    const FittedCurve curve = fit(points);
    if (!view_.panel.cases)
        exit_on_error(curve.error);
    else if (curve.error != ErrorNumber::None)
        machine::beep();
    if (curve.points.empty())
        return;

    CurvePieces pieces = to_device(is_straight() ? segment_in_window(curve.parameters) : curve.points);
    plot.fit.cached = false;
    // What is kept is drawn as it will come back, so that a redrawn graph looks the same to the pixel.
    if (keeps_curve() && pieces.size() == 1 &&
        store_curve(plot, view_.panel.graph.arena, {pieces.front(), curve.parameters}, area))
        pieces = {load_curve(plot, area).value().points};
    draw_curve(pieces, plot.fit.line.type);
    if (has_bands())
        draw_bands(fit_linear(points).value());
    write_formula(curve.parameters);
}

bool PlotFitter::has_bands() const {
    const float factor = view_.plot.band_factor;
    return choice_.type == FitType::Linear && factor != 0 && !is_missing_value(factor);
}

FitSetting PlotFitter::setting() const {
    // For a spline the dependent variable's axis counts an eighth. A horizontal graph smooths more locally.
    constexpr double eighth = 0.125;
    const int stored = view_.panel.cases ? view_.panel.cases->count : view_.plot.created_count.get();
    return {.x = axis(),
            .spline_units = {axis().length(), (dependent_.max() - dependent_.min()) / eighth},
            .weight_reach = record_.horizontal ? eighth : 1,
            .stored_count = stored};
}

FittedCurve PlotFitter::fit(FitPoints points) const {
    // A panel without cases has nothing to fit; one whose points are all missing is too few for some fits.
    const bool empty_panel = view_.panel.cases && view_.panel.cases->count <= 0;
    if (empty_panel && choice_.type != FitType::Custom)
        return {};
    // A straight line is drawn as it is, without samples to wait for. Splines and polynomials show their fitting too.
    ProgressBox box(view_.canvas);
    if (choice_.type == FitType::Spline || choice_.type == FitType::Polynomial)
        box.open();
    FitSetting watched = setting();
    if (!is_straight())
        watched.progress = &box;
    return fit_curve(points, choice_, watched);
}

std::vector<RealPoint> PlotFitter::segment_in_window(const Coefficients& line) const {
    const double a = line[0];
    const double b = line[1];
    Interval x = axis();
    if (b != 0) {
        const double at_min = (dependent_.min() - a) / b;
        const double at_max = (dependent_.max() - a) / b;
        x = {std::max(x.low, std::min(at_min, at_max)), std::min(x.high, std::max(at_min, at_max))};
    }
    return {{x.low, a + b * x.low}, {x.high, a + b * x.high}};
}

CurvePieces PlotFitter::to_device(std::vector<RealPoint> curve) const {
    // A sampled function passes over the values that a logarithmic scale has no place for, and goes on after them.
    // A spline breaks there, as every curve does at a sample without a value.
    if (choice_.type != FitType::Spline && dependent_.logarithmic())
        std::erase_if(curve, [](RealPoint point) { return point.y <= 0; });
    for (RealPoint& point : curve)
        point = oriented(point);
    return curve_to_device(view_, curve);
}

void PlotFitter::draw_curve(const CurvePieces& pieces, LineType type) const {
    const LineStyle& style = view_.plot.fit.line;
    for (const std::vector<Point>& piece : pieces)
        view_.draw_line(piece, {type, style.colour, style.width});
}

void PlotFitter::draw_bands(const Regression& line) const {
    if (!line.band_distance(line.mean_x, 1))
        return;
    for (const double factor : {+view_.plot.band_factor, -view_.plot.band_factor}) {
        const auto band = [&](double x) { return line.at(x) + line.band_distance(x, factor).value(); };
        draw_curve(to_device(sample_function(band, axis(), setting())), LineType::Dashes);
    }
}

void PlotFitter::write_formula(const Coefficients& parameters) const {
    if (view_.panel.cases || view_.panel.repeats)
        return;
    const bool named = !view_.plot.name.empty() && view_.graph.marked_cases.count == 0;
    for (const FarPtr<TitleItem> pointer : record_.title_items) {
        TitleItem* title = try_deref(pointer);
        if (title != nullptr && str_equal_ignoring_case(title->text.view(), fit_marker)) {
            title->text = fit_formula_text(choice_, parameters, named ? view_.plot.name.str() : "y");
            return;
        }
    }
}

} // namespace

void g2d_fit(const PlotView& view) {
    PlotFitter(view).run();
}

} // namespace nuv::grafwin
