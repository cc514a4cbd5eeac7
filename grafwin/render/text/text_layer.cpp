/*
 * Keeps the font, style, alignment and view scale in force, and measures and draws texts with
 * them. Choosing a font loads its proportions and step heights; applying the direction then turns
 * style, heading and view into the angle, width factor, shear and height that all measuring and
 * drawing read. It has to follow each change of font, style or view, and it replaces a height that
 * was set by hand. A stroke font is measured and mapped here point by point, while the fixed font
 * is left to the workstation, which first receives the current settings.
 */
#include "grafwin/render/text/text_layer.hpp"

#include "common/graph/fatal_error.hpp"
#include "grafwin/render/device/angles.hpp"
#include "grafwin/render/device/drawing_area.hpp"

namespace nuv::grafwin {
namespace {

/// The fonts are designed narrow, to be widened by this.
constexpr double natural_width = 1.3;
constexpr int simplex_font = 2, duplex_font = 3;
/// The fonts whose strokes grow thicker with their size.
constexpr std::array bold_stroke_fonts{3, 4, 7, 10, 17};

/// What a view scale makes of a text that runs in some direction.
struct Distortion {
    // In tenths of a degree, and not negative.
    int angle;
    double height_ratio = 1;
    double width_ratio = 1;
    double shear = 0;
};

// Headings below UpRight only stretch: a view of 2 by 1 leaves text to the right at height 1 and
// makes it twice as wide, while text running up gets height 2 and width ratio 0.5. The diagonals
// also lean, as an uneven view no longer keeps their uprights square to the base line.
Distortion distortion(Heading direction, ViewScale view) {
    const int turns = static_cast<int>(direction) % 4;
    const bool odd = turns % 2 != 0;
    if (direction < Heading::UpRight) {
        const double along = odd ? view.y : view.x, across = odd ? view.x : view.y;
        return {.angle = turns * quarter_turn, .height_ratio = across, .width_ratio = along / across};
    }

    // UpLeft and DownRight mirror the other two diagonals, so their shear has the opposite sign.
    const double sign = odd ? -1 : 1;
    // An equal scale both ways gives 0. A view of 2 by 1 gives UpRight a shear of (0.5 - 2) / 2 =
    // -0.75, hence a widening of 1.25 and a height ratio of about 1.26. Height times widening is
    // then 1.58, just what the view makes of a diagonal's length.
    const double shear = (view.y / view.x - view.x / view.y) * sign / 2;
    const double widening = std::hypot(shear, 1.0);
    const int upwards = float_to_offset(std::atan2(view.y, sign * view.x) * tenths_per_radian);
    // The two downward diagonals are the upward ones turned by half a circle: DownLeft follows
    // UpRight, and DownRight follows UpLeft.
    return {.angle = upwards + (turns >= 2 ? half_turn : 0),
            .height_ratio = std::hypot(view.x, view.y) / (widening * std::numbers::sqrt2),
            .width_ratio = widening,
            .shear = shear};
}

/// The direction of a base line, exact for the quarter turns.
RealPoint base_line_direction(int angle) {
    constexpr RealPoint quarters[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    // The table takes 2700 to entry 3, straight down. The angle must not be negative, or the index
    // would fall before the table.
    return angle % quarter_turn == 0 ? quarters[angle % full_turn / quarter_turn] : direction_of(angle);
}

int distance(Point a, Point b) {
    return float_to_offset(std::hypot(a.x - b.x, a.y - b.y) + 0.5);
}

FontProportions proportions_of(const kit::TextMetrics& metrics) {
    const double cell = metrics.cell_height;
    return {.low = metrics.descent / cell,
            .mid = (metrics.descent + metrics.half_height) / cell,
            .high = (metrics.descent + metrics.char_height) / cell};
}

/// Measured in whole device units, as the font reports its metrics, at a height large enough for the cut fractions not
/// to matter. A line is as high as the font is set.
FontProportions proportions_of(const StrokeFont& font) {
    constexpr double sample_height = 2000;
    const Typesetting from_bottom{.height = static_cast<int>(sample_height), .v_align = VAlign::Bottom};
    const Typesetting from_base{.height = static_cast<int>(sample_height), .v_align = VAlign::Base};
    // Aligned on the bottom line, the level of the base line is the depth of the descenders.
    const double descent = std::trunc(font.level(VAlign::Base, from_bottom));
    const double half = std::trunc(font.level(VAlign::Half, from_base));
    // The fractions are of the capital height, so the top of the capitals passes 1 when there are
    // descenders: a descent of 500 gives 0.25 and 1.25.
    return {.low = descent / sample_height,
            .mid = (descent + half) / sample_height,
            .high = (descent + sample_height) / sample_height};
}

/// A nominal size in points spans the capitals and the descenders.
double capital_share(FontProportions font) {
    // With 0.25 and 1.25 the share is 0.8, so a nominal 10 points makes capitals of 8 points.
    return (font.high - font.low) / font.high;
}

} // namespace

TextLayer::TextLayer(Device& device, FontLibrary& fonts, double base_size)
    : device_(device), fonts_(fonts), base_size_(base_size) {
    // Has to come first, since applying the direction looks up a step height.
    font_proportions();
    apply_direction();
}

bool TextLayer::use_font(int number) {
    if (!choose_font(number))
        return false;
    apply_direction();
    return true;
}

void TextLayer::load_font_fallback(int number) {
    choose_font_fallback(number);
    apply_direction();
}

// Nothing is assigned until the font is known to be usable, which is how a failure leaves the
// layer as it was. Callers must apply the direction afterwards, because the height in the setting
// may have been overwritten.
bool TextLayer::choose_font(int number) {
    const int installed = fonts_.nearest_installed(number);
    const StrokeFont* font = fonts_.load(installed);
    if (installed != fixed_font && !font)
        return false;
    refit_font_ = false;
    font_ = installed;
    stroke_ = font;
    font_proportions();
    return true;
}

void TextLayer::choose_font_fallback(int number) {
    // The first candidate that loads wins; the fixed font comes last because it needs no font
    // file.
    for (const int candidate : {number, simplex_font, duplex_font, fixed_font})
        if (choose_font(candidate))
            return;
    fatal_error(ErrorNumber::Fonts);
}

void TextLayer::font_proportions() {
    proportions_ = stroke_ ? proportions_of(*stroke_) : proportions_of(with_fixed_font().text_metrics());
    const double capital_per_point = base_size_ * capital_share(proportions_);
    for (int step = 0; step < size_step_count; ++step) {
        // The stroke font can have any height, but the fixed font is asked what height it really
        // gets for the one wanted.
        const double wanted = step_points[step] * capital_per_point;
        heights_.values[step] = stroke_ ? float_to_device(wanted) : fixed_font_height(wanted);
    }
}

/// The fixed font's heights go with the device's width. A graph on a part of the paper gets that share of them, so
/// that its texts keep the proportions that they have on the screen.
int TextLayer::fixed_font_height(double wanted) {
    const double share = base_size_ / whole_device_area(device_.info()).base_size;
    // The setting serves as scratch space to put the trial height to the workstation. With a graph
    // half as large as the device, a wanted 100 is asked for as 200, and if the device makes 190
    // of it, the step height is 95.
    setting_.height = float_to_device(wanted / share);
    return float_to_device(with_fixed_font().text_metrics().char_height * share);
}

void TextLayer::set_style(TextStyle style, Heading direction) {
    style_ = style;
    // Keeps a stored number within the eight headings: 9 becomes 1, Up.
    direction_ = static_cast<Heading>(static_cast<int>(direction) % 8);
    apply_direction();
}

void TextLayer::set_alignment(HAlign horizontal, VAlign vertical) {
    // One value out of range rejects both, and the old alignment stays.
    if (horizontal > HAlign::Right || vertical > VAlign::Top)
        return;
    setting_.h_align = horizontal;
    setting_.v_align = vertical;
}

void TextLayer::set_attributes(const TextAttributes& attributes) {
    constexpr int quarter_turns = 4;
    load_font_fallback(attributes.font);
    set_style(attributes.style, static_cast<Heading>(attributes.direction));
    if (is_fixed())
        set_style(attributes.style, static_cast<Heading>(attributes.direction % quarter_turns));
    set_alignment(static_cast<HAlign>(attributes.horizontal), static_cast<VAlign>(attributes.vertical));
}

void TextLayer::set_height(int nominal) {
    // The ratio comes from the last style and direction, so those have to be set before the
    // height.
    setting_.height = float_to_device(nominal * ratio_);
}

void TextLayer::set_height_align(VAlign vertical, int nominal) {
    set_height(nominal);
    set_alignment(HAlign::Left, vertical);
}

void TextLayer::refresh_size(ViewScale scale) {
    // A scale within tolerance of the default is replaced by exactly that, so tiny differences
    // cause no lean or stretch.
    view_ = scale.close_to({}) ? ViewScale{} : scale;
    set_style({.colour = style_.colour, .size = 4});
}

void TextLayer::apply_direction() {
    if (refit_font_)
        choose_font(fixed_font);
    const Distortion view = distortion(direction_, view_);
    const int nominal = heights_[style_.size];
    ratio_ = view.height_ratio;
    // The stand-in is set at the fixed font's height, and gives way to the fixed font at the next style.
    if (font_ == fixed_font && fixed_font_too_coarse(nominal * ratio_, view.width_ratio)) {
        choose_font_fallback(simplex_font);
        // Must follow the choice, which clears the flag.
        refit_font_ = true;
    }
    set_angle(view.angle);
    set_width_factor(view.width_ratio * natural_width);
    set_shear(view.shear);
    // Comes last, since choosing the fixed font leaves a trial height in the setting.
    set_height(nominal);
}

/// The fixed font can be neither narrowed nor made smaller than its smallest height.
bool TextLayer::fixed_font_too_coarse(double height, double width_ratio) const {
    constexpr double least_height = 0.8, least_width = 0.7;
    // With a smallest height of 100, texts below 80 are refused, as are those squeezed to less
    // than 0.7 of their width.
    return height < least_height * device_.info().min_char_height || width_ratio < least_width;
}

// Hands over the whole setting at each call, so callers need not know what the workstation was
// last told. Shear and width factor are not passed on.
kit::Workstation& TextLayer::with_fixed_font() const {
    device_.workstation().set_text_style({.colour = style_.colour,
                                          .height = setting_.height,
                                          .angle = angle_,
                                          .h_align = setting_.h_align,
                                          .v_align = setting_.v_align});
    return device_.workstation();
}

TextPlacement TextLayer::placed_at(Point anchor) const {
    // Anchor and direction are captured by value, so a mapping stays as it was when the style
    // changes later.
    return [anchor, along = base_line_direction(angle_)](RealPoint point) {
        const RealPoint offset = turned(point, along);
        return RealPoint{anchor.x + offset.x, anchor.y + offset.y};
    };
}

int TextLayer::width(std::string_view text) const {
    if (text.empty())
        return 0;
    if (stroke_)
        return float_to_offset(stroke_->text_width(text, setting_));
    const Quad corners = extent({}, text).corners;
    // The first and last corners are the two ends of the bottom edge.
    return distance(corners[0], corners[3]);
}

int TextLayer::height() const {
    const Quad corners = extent({}, "W").corners;
    // The first two corners bound the left side. In leaning text that side is slanted, so a height
    // of 40 with a lean of 30 gives 50.
    return distance(corners[0], corners[1]);
}

TextExtent TextLayer::extent(Point anchor, std::string_view text) const {
    if (text.empty())
        return {.corners = {anchor, anchor, anchor, anchor}, .end = anchor};
    if (!stroke_)
        return with_fixed_font().text_extent(anchor, text);

    const double left = stroke_->start(text, setting_), right = left + width(text);
    // The box stands on the bottom line and is as high as the font is set, whatever the font's lines above.
    const double bottom = std::trunc(stroke_->level(VAlign::Bottom, setting_)), top = bottom + setting_.height;
    const double lean = std::trunc(setting_.shear * setting_.height);
    // Alignment numbers 0, 1 and 2 put the end a full advance ahead of the anchor, on it, or a
    // full advance behind it.
    const double pen = stroke_->advance(text, setting_) * (1 - static_cast<int>(setting_.h_align));

    // Rounds only after turning, so that each corner is rounded once.
    const auto at = [place = placed_at(anchor)](double x, double y) { return rounded(place({x, y})); };
    return {.corners = {at(left, bottom), at(left + lean, top), at(right + lean, top), at(right, bottom)},
            .end = at(pen, 0)};
}

std::vector<double> TextLayer::pen_stops(std::string_view text) const {
    const double start =
        stroke_ ? stroke_->start(text, setting_) : -0.5 * width(text) * static_cast<int>(setting_.h_align);
    std::vector<double> stops;
    // Measures every beginning of the text from the empty one to the whole, which gives one stop
    // more than there are characters.
    for (std::size_t end = 0; end <= text.size(); ++end) {
        const std::string_view before = text.substr(0, end);
        stops.push_back(start + (stroke_ ? stroke_->advance(before, setting_) : width(before)));
    }
    return stops;
}

TextLayer::LineLevels TextLayer::line_levels() const {
    if (stroke_)
        return {.bottom = stroke_->level(VAlign::Bottom, setting_),
                .base = stroke_->level(VAlign::Base, setting_),
                .top = stroke_->level(VAlign::Top, setting_)};
    // The fixed font's cell, in the proportions that it reports.
    const double cell = height();
    // The part of the cell that lies below the anchor.
    const double anchor_share = [&] {
        switch (setting_.v_align) {
        case VAlign::Base: return proportions_.low;
        case VAlign::Half: return proportions_.mid;
        case VAlign::Cap: return proportions_.high;
        case VAlign::Bottom: return 0.0;
        default: return 1.0;
        }
    }();
    // Aligned on the base line, with a low of 0.25 and a cell of 80, the bottom is -20, the base 0
    // and the top 60.
    const double bottom = -anchor_share * cell;
    return {.bottom = bottom, .base = bottom + proportions_.low * cell, .top = bottom + cell};
}

// Finds the last step that is lower than the height set, or step 0: with steps of 10, 20 and 30
// and a height of 25 it is step 1. Other fonts keep step 0 at any size.
int TextLayer::line_step() const {
    int step = 0;
    if (std::ranges::count(bold_stroke_fonts, font_) != 0)
        while (step + 1 < size_step_count && heights_[step + 1] * ratio_ < setting_.height)
            ++step;
    return step;
}

void TextLayer::draw(Point anchor, std::string_view text) {
    draw_mapped(text, placed_at(anchor));
}

void TextLayer::draw_mapped(std::string_view text, const TextPlacement& place) {
    // Only the origin goes through the mapping; the workstation turns the text by the current
    // angle.
    if (!stroke_)
        return with_fixed_font().text(rounded(place({})), text);

    device_.apply_line_width(line_step(), style_.colour);
    kit::Workstation& workstation = device_.workstation();
    workstation.set_fill_style({.colour = style_.colour});
    const auto on_device = [bounds = device_.bounds()](Point point) {
        return point.x >= 0 && point.y >= 0 && point.x <= bounds.x2 && point.y <= bounds.y2;
    };
    std::vector<Point> points;
    // Goes glyph by glyph, so that a character cut short at the edge does not stop those after it.
    for (const std::vector<Figure>& glyph : stroke_->glyph_figures(text, setting_))
        for (const Figure& figure : glyph) {
            points.clear();
            for (const RealPoint point : figure)
                points.push_back(rounded(place(point)));
            // A character that runs off the device keeps only the figures before the one that leaves it.
            if (!std::ranges::all_of(points, on_device))
                break;
            // A filled figure gets its border drawn as well, by the line that follows.
            if (stroke_->is_filled())
                workstation.fill_area(points);
            workstation.polyline(points);
        }
}

} // namespace nuv::grafwin
