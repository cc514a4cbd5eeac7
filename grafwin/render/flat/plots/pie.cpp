#include "common/graph/cases.hpp"
#include "common/graph/fatal_error.hpp"
#include "common/text/strings.hpp"
#include "grafwin/render/device/angles.hpp"
#include "grafwin/render/flat/plots/case_fills.hpp"
#include "grafwin/render/flat/plots/plots.hpp"
#include "grafwin/render/text/label_placer.hpp"

namespace nuv::grafwin {
namespace {

constexpr int twelve_o_clock = quarter_turn;

/// The radius of a pie in thicknesses, and that of its labels in radii.
constexpr int thicknesses_in_radius = 5;
constexpr double label_radius = 1.1;

/// A slice that is drawn. It starts below a full turn, and may end beyond one.
struct Slice {
    int start, end;
    CaseFill fill;
    std::string name, percentage;

    double middle() const { return (start + end) / 2.0; }
    bool whole() const { return end - start >= full_turn; }
};

bool shows_percentages(const PlotRecord2D& plot) {
    return plot.figures.mode != FiguresMode::None && plot.figures.mode != FiguresMode::Labels;
}

std::string percentage_text(const PlotRecord2D& plot, double percentage) {
    return shows_percentages(plot) ? formatted("%.2f %%", percentage) : "";
}

/// The slices follow one another clockwise. Those that are left out, or too thin for an angle, keep their share.
std::vector<Slice> slices_of(const PlotView& view) {
    std::vector<PlotPoint> values = view.points;
    std::erase_if(values, [&](RealPoint point) { return point.y < 0 || !view.y.contains(point.y); });
    double total = 0;
    for (const PlotPoint& value : values)
        total += value.y;
    if (total == 0)
        return {};

    const int first = twelve_o_clock - float_to_offset(view.plot.pie.start_angle * 10.0) % full_turn;
    CaseFills fills(view);
    std::vector<Slice> slices;
    double sum = 0;
    int covered = 0;
    for (const PlotPoint& value : values) {
        sum += value.y;
        const int angle = float_to_offset(sum / total * full_turn + 0.5) - covered;
        covered += angle;
        const int start = (first - covered + 2 * full_turn) % full_turn;
        if (const std::optional<CaseFill> fill = fills.take(value.index); fill && angle > 0)
            slices.push_back({start, start + angle, *fill, case_label_text(view.graph, value.index),
                              percentage_text(view.plot, value.y / total * 100)});
    }
    return slices;
}

/// The widest label that any panel may have, so that the pies of all get one size.
struct LabelWidths {
    int in_one_line, in_two_lines;
};

LabelWidths label_widths(const PlotView& view) {
    const TextLayer& text = view.canvas.text;
    int name = 0;
    for (int index = 0; index < std::min<int>(view.graph.case_label_count, max_case_labels); ++index)
        name = std::max(name, text.width(case_label_text(view.graph, index)));
    const int percentage = text.width(percentage_text(view.plot, 50));
    return {.in_one_line = name + text.width(" ") + percentage, .in_two_lines = std::max(name, percentage)};
}

/// A third of the frame, or down to half of that where the labels would not fit beside it.
Ellipse automatic_top(const PlotView& view, Rect area) {
    const int usual = std::min(width_of(area), height_of(area)) / 3;
    const double room = width_of(area) / 2.0 - label_widths(view).in_two_lines;
    const int radius = std::clamp(float_to_offset(room / label_radius), usual / 2, usual);
    const int thickness = view.plot.pie.thick() ? radius / thicknesses_in_radius : 0;
    return {centre_of(area) + Point{0, thickness / 2}, radius, radius};
}

/// The top face of the pie. Ends the program with `ErrorNumber::PieOutOfFrame` when the user's does not fit.
Ellipse top_of(const PlotView& view) {
    const PieGeometry& pie = view.plot.pie;
    const Rect area = view.panel.frame.data_area();
    if (pie.y_radius() == 0 && pie.x_radius == 0)
        return automatic_top(view, area);

    const int ry = float_to_device(height_of(area) * 0.01 * pie.y_radius());
    const int rx = pie.x_radius != 0 ? float_to_device(width_of(area) * 0.01 * pie.x_radius) : ry;
    const Point centre = view.to_device({pie.centre_x, pie.centre_y});
    if (centre.x - rx < area.x1 || centre.x + rx > area.x2 || centre.y - ry < area.y1 || centre.y + ry > area.y2)
        fatal_error(ErrorNumber::PieOutOfFrame);
    return {centre, rx, ry};
}

/// Draws the parts of the slices of one pie.
class PiePainter {
public:
    PiePainter(const PlotView& view, Ellipse top)
        : canvas_(view.canvas), top_(top), depth_{0, view.plot.pie.thick() ? top.ry / thicknesses_in_radius : 0},
          labels_(view.canvas, view.panel.frame.inside()), leader_(thin_line(view.plot.figures.style.colour)) {}

    /// The cut faces that look to the front, and the front of the rim.
    void draw_sides(const Slice& slice) {
        canvas_.device.set_fill(slice.fill.style);
        if (!slice.whole() && direction_of(slice.start).x > 0)
            draw_side({centre_for(slice), place(slice, slice.start)});
        if (!slice.whole() && direction_of(slice.end).x < 0)
            draw_side({centre_for(slice), place(slice, slice.end)});
        if (slice.whole())
            draw_rim(slice, half_turn, full_turn);
        else
            for (const int front : {half_turn, half_turn + full_turn})
                draw_rim(slice, std::max(slice.start, front), std::min(slice.end, front + half_turn));
    }

    void draw_top(const Slice& slice) {
        Device& device = canvas_.device;
        const Ellipse face{centre_for(slice), top_.rx, top_.ry};
        device.set_fill(slice.fill.style);
        device.set_line_style(thin_line(slice.fill.style.colour));
        if (slice.whole()) {
            device.pie_slice(face);
            device.arc(face);
        } else {
            device.pie(face, {slice.start, slice.end % full_turn});
        }
    }

    /// A label whose place is taken moves outwards on a line, and is left out when that does not help.
    void draw_label(const Slice& slice, LabelPlacer::Lines label) {
        constexpr int most_moves = 3;
        const RealPoint outwards = direction_of(slice.middle());
        const Point lowered = outwards.y <= 0 ? depth_ : Point{};
        const Size size = labels_.size_of(label);
        const Point near = place(slice, slice.middle(), label_radius) - lowered;
        for (int move = 0; move <= most_moves; ++move) {
            const Point anchor = near + Point{0, (outwards.y < 0 ? -move : move) * canvas_.text.height()};
            if (!labels_.draw_at(anchor - anchor_in(size, outwards), label))
                continue;
            if (move > 0)
                draw_leader(place(slice, slice.middle()) - lowered, anchor);
            return;
        }
    }

private:
    /// From the lower left corner of a label to its anchor, on the side that faces the pie.
    static Point anchor_in(Size label, RealPoint outwards) {
        const auto part = [](double along, double least, int length) {
            return along > least ? 0 : along < -least ? length : length / 2;
        };
        // Neighbours on either side of 12 or 6 o'clock turn away from one another.
        constexpr double nearly_upright = 0.001;
        constexpr double nearly_level = 0.38;
        return {part(outwards.x, nearly_upright, label.width), part(outwards.y, nearly_level, label.height)};
    }

    Point reach(double angle, double radii) const {
        const RealPoint direction = direction_of(angle);
        return {float_to_offset(direction.x * radii * top_.rx), float_to_offset(direction.y * radii * top_.ry)};
    }

    Point centre_for(const Slice& slice) const {
        const double moved = slice.fill.exploded ? canvas_.lengths().gap_m20 : 0;
        return top_.centre + reach(slice.middle(), moved / top_.ry);
    }

    Point place(const Slice& slice, double angle, double radii = 1) const {
        return centre_for(slice) + reach(angle, radii);
    }

    void draw_leader(Point rim, Point label) {
        canvas_.device.set_line_style(leader_);
        canvas_.device.line(rim, label);
        labels_.reserve(rect_between(rim, label));
    }

    void draw_rim(const Slice& slice, int from, int to) {
        constexpr int segments = 100;
        if (from >= to)
            return;
        std::vector<Point> edge;
        for (int i = 0; i <= segments; ++i)
            edge.push_back(place(slice, std::lerp(from, to, static_cast<double>(i) / segments)));
        draw_side(std::move(edge));
    }

    /// The face that hangs from an edge of the top.
    void draw_side(std::vector<Point> outline) {
        for (std::size_t i = outline.size(); i-- > 0;)
            outline.push_back(outline[i] - depth_);
        outline.push_back(outline.front());
        Device& device = canvas_.device;
        device.fill_area(outline);
        device.set_line_style(thin_line(device.fill().colour));
        device.polyline(outline);
    }

    Canvas& canvas_;
    Ellipse top_;
    Point depth_;
    LabelPlacer labels_;
    LineStyle leader_;
};

/// Labels that are too wide for the room beside the pie take two lines, and then smaller letters.
void draw_labels(const PlotView& view, Ellipse top, std::vector<Slice> slices, PiePainter& painter) {
    constexpr double smallest_letters = 0.6;
    const Rect area = view.panel.frame.data_area();
    const double room = std::min(top.centre.x - area.x1, area.x2 - top.centre.x) - label_radius * top.rx;
    TextLayer& text = view.canvas.text;
    const double least_height = smallest_letters * text.height();
    text.shrink_until([&] { return label_widths(view).in_two_lines <= room || text.height() <= least_height; });
    const LabelWidths widths = label_widths(view);

    // Labels give way upwards and downwards, so those at the sides come first.
    std::ranges::stable_sort(slices, {}, [](const Slice& slice) { return std::abs(direction_of(slice.middle()).y); });
    for (const Slice& slice : slices) {
        const std::string both = slice.name + " " + slice.percentage;
        if (widths.in_one_line <= room || slice.name.empty() || slice.percentage.empty())
            painter.draw_label(slice, std::array{str_trim(both)});
        else
            painter.draw_label(slice, std::array<std::string_view, 2>{slice.name, slice.percentage});
    }
}

} // namespace

void g2d_draw_pie(const PlotView& view) {
    view.canvas.text.set_style(view.plot.figures.style);
    const Ellipse top = top_of(view);
    if (top.rx <= 0 || top.ry <= 0)
        return;
    PiePainter painter(view, top);
    std::vector<Slice> slices = slices_of(view);

    // No side ever hides a top, so the sides come first, from the back to the front.
    std::ranges::stable_sort(slices, {}, [](const Slice& slice) { return -direction_of(slice.middle()).y; });
    if (view.plot.pie.thick())
        for (const Slice& slice : slices)
            painter.draw_sides(slice);
    for (const Slice& slice : slices)
        painter.draw_top(slice);
    draw_labels(view, top, std::move(slices), painter);
}

} // namespace nuv::grafwin
