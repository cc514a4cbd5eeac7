/*
 * Lays a text with control codes out once, at construction, and then answers and draws from the
 * stored runs. Runs, frames and the cursor live in the text's own unturned frame; one mapping
 * takes them to the device, so that letters, boxes and bars stay in step. Measuring and drawing
 * use copies of a private pen, which lets the queries be const.
 */
#include "grafwin/render/text/rich/rich_text.hpp"

#include "grafwin/render/device/angles.hpp"
#include "grafwin/render/device/scoped.hpp"
#include "grafwin/render/text/legend_symbols.hpp"

namespace nuv::grafwin {
namespace {

/// How far the ellipse reaches beyond each side of the text, in the text's widths and heights.
constexpr double ellipse_margin = 0.353554;

TextLayer pen_for(const Canvas& canvas, const TextAttributes& attributes) {
    TextLayer pen = canvas.text;
    pen.set_attributes(attributes);
    return pen;
}

double level_of(VAlign line, FontProportions font) {
    switch (line) {
    case VAlign::Base: return font.low;
    case VAlign::Half: return font.mid;
    case VAlign::Cap: return font.high;
    case VAlign::Bottom: return 0;
    default: return 1;
    }
}

} // namespace

RichText::RichText(Canvas& canvas, const SharedRecord& graph, std::string_view text, const TextAttributes& attributes,
                   Point anchor)
    : canvas_(canvas), graph_(graph), attributes_(attributes), anchor_(anchor), pen_(pen_for(canvas, attributes)),
      angle_(pen_.current_angle()) {
    // The callbacks use this object's pen, which is ready because members are initialised before
    // the body runs. The metrics live no longer than the constructor.
    const RunMetrics metrics{.font = pen_.proportions(),
                             .advance = std::bind_front(&RichText::advance, this),
                             .line_height = [this](int size) { return sized(size).height(); },
                             .has_symbol = [&](int plot) { return legend_symbol_valid(graph, plot); }};
    TextLayout layout = text_layout_build(text, pen_.step_height(attributes.style.size), metrics);
    text_ = std::move(layout.text);
    runs_ = std::move(layout.runs);
    removed_ = std::move(layout.removed);
    box_ = runs_extent(runs_);
    // Reads `box_`, so it has to come after the extent is known.
    anchored_ = alignment_point();
}

TextLayer RichText::sized(int size) const {
    TextLayer pen = pen_;
    // Each run is measured from its base line; the text is aligned as a whole.
    pen.set_height_align(VAlign::Base, size);
    return pen;
}

double RichText::advance(std::string_view text, int size) const {
    const Point end = sized(size).extent({}, text).end;
    // The pen may be turned, so the end need not lie on the x axis; an end at (30, 40) gives a
    // length of 50.
    return std::hypot(end.x, end.y);
}

RealPoint RichText::alignment_point() const {
    if (!box_)
        return {};
    const double along = std::min<int>(attributes_.horizontal, static_cast<int>(HAlign::Right)) / 2.0;
    const double up = level_of(static_cast<VAlign>(attributes_.vertical), pen_.proportions());
    return {std::lerp(box_->left, box_->right, along), std::lerp(box_->bottom, box_->top, up)};
}

// The lean comes before the turn, as it shifts a point along the text's own lines. The alignment
// point has an offset of zero and so lands exactly on the anchor.
Point RichText::on_device(RealPoint point) const {
    const double up = point.y - anchored_.y;
    const double along = point.x - anchored_.x + up * pen_.slant_factor();
    return anchor_ + rounded(turned({along, up}, direction_of(angle_)));
}

// The corners go round from the bottom left, so the first and last are the ends of the bottom
// edge. The drawing of bars relies on that order.
Quad RichText::on_device(const TextBox& box) const {
    return {on_device(RealPoint{box.left, box.bottom}), on_device(RealPoint{box.left, box.top}),
            on_device(RealPoint{box.right, box.top}), on_device(RealPoint{box.right, box.bottom})};
}

Quad RichText::box_frame() const {
    if (!box_)
        return on_device(TextBox{});
    const FontProportions font = pen_.proportions();
    const double margin = font.low * (font.high - font.low) * pen_.height();
    return on_device(TextBox{box_->left - margin, box_->bottom - margin, box_->right + margin, box_->top + margin});
}

Ellipse RichText::ellipse_frame() const {
    const Rect text = bounds_of(on_device(box_.value_or(TextBox{})));
    // The radii come from the upright bounds of the turned text. A width of 100 gives about 85,
    // more than the 71 at which an ellipse of the same proportions would just touch the corners.
    return {.centre = centre_of(text),
            .rx = float_to_offset(width_of(text) * (0.5 + ellipse_margin)),
            .ry = float_to_offset(height_of(text) * (0.5 + ellipse_margin))};
}

Rect RichText::frame_fit(TextFrame frame) const {
    if (frame != TextFrame::Ellipse)
        return bounds_of(box_frame());
    const auto [centre, rx, ry] = ellipse_frame();
    return rect_between(centre - Point{rx, ry}, centre + Point{rx, ry});
}

Quad RichText::cursor_box(int position) const {
    // A code belongs to the run before it: with "ab", a code and "c", position 2 gives the place
    // behind "b" and position 3 the start of the next run.
    const TextRunNode& run = runs_[text_node_at(runs_, position)];
    std::string_view sample = position < std::ssize(text_) ? std::string_view(text_).substr(position, 1) : " ";
    if (is_control_code(sample.front()))
        sample = is_legend_code(sample.front()) ? legend_room : ".";

    const double left = run.origin.x + advance(run_text(run, text_, position), run.size);
    const double height = sized(run.size).height();
    const double bottom = run.origin.y - pen_.proportions().mid * height;
    return on_device(TextBox{left, bottom, left + advance(sample, run.size), bottom + height});
}

void RichText::text_draw_runs() const {
    Device& device = canvas_.device;
    for (const TextRunNode& run : runs_) {
        if (run.box) {
            TextLayer pen = sized(run.size);
            // A run's origin is on its half line but the sized pen draws from the base line, so
            // that level is first found in the box.
            const double base_line = std::lerp(run.box->bottom, run.box->top, pen.proportions().low);
            const Point origin = on_device(RealPoint{run.origin.x, base_line});
            pen.draw(origin, run_text(run, text_));
            if (run.kind == TextRunKind::LegendSymbol)
                legend_symbol_in_text(canvas_, graph_, legend_plot(run.code), pen, origin);
        }
        if (run.bar) {
            const ScopedLineStyle line(device, thin_line(attributes_.style.colour));
            const Quad ends = on_device(*run.bar);
            device.line(ends.front(), ends.back());
        }
    }
}

} // namespace nuv::grafwin
