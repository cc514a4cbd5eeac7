/*
 * Divides the box of a graph among its border, legend and titles, and later draws them. Each part
 * in turn takes a strip off one side of the free area, and what is left is offered to the plot
 * area callback, which may change it once more. Drawing must wait for the finished layout, because
 * every strip is lined up with the final free area. Once the free area is empty, no further strips
 * are taken. Titles are kept as pointers to the graph's items, which therefore have to outlive the
 * layout.
 */
#include "grafwin/render/text/title_layout.hpp"

#include "common/graph/fit_titles.hpp"
#include "common/text/strings.hpp"
#include "grafwin/render/device/scoped.hpp"

namespace nuv::grafwin {
namespace {

using Side = TitleLayout::Side;

struct TitlePlace {
    int item;
    Side side;
};

/// In the order of the layout, so the first of each side lies outermost.
// clang-format off
constexpr TitlePlace title_places[] = {
    {title::top,              Side::Top},
    {title::top + 1,          Side::Top},
    {title::top + 2,          Side::Top},
    {title::y_category,       Side::Top},
    {title::x_category,       Side::Top},
    {title::x_axis + 1,       Side::Bottom},
    {title::x_axis,           Side::Bottom},
    {title::left_y_axis,      Side::Left},
    {title::left_y_axis + 1,  Side::Left},
    {title::right_y_axis + 1, Side::Right},
    {title::right_y_axis,     Side::Right},
};
// clang-format on

/// The device units between two titles.
constexpr int leading = 50;

// A title left out here takes no strip, so its room goes to the plot.
bool belongs_to(TitleSet set, TitlePlace place) {
    switch (set) {
    case TitleSet::WithoutCategoryNames: return place.item != title::y_category && place.item != title::x_category;
    case TitleSet::WithoutRightAxis: return place.side != Side::Right;
    case TitleSet::TopOnly: return place.side == Side::Top;
    case TitleSet::All: break;
    }
    return true;
}

bool is_upright(Side side) {
    return side == Side::Left || side == Side::Right;
}

Heading heading_on(Side side) {
    return is_upright(side) ? Heading::Up : Heading::Right;
}

/// "@em" keeps a line empty, and "@df" keeps one for a formula that has not come.
bool is_place_holder(std::string_view text) {
    // Such a title still takes its strip in the layout; only the drawing passes over it.
    text = str_skip_blanks(text);
    return str_equal_ignoring_case(text, "@em") || str_equal_ignoring_case(text, fit_marker);
}

} // namespace

TitleLayout build_text_items(const GraphContext& graph, LayoutOptions options) {
    // The legend is moved out of the options first; the layout step reads only the title set and
    // the callback from them.
    TitleLayout layout(graph, std::move(options.legend));
    layout.layout_text_items(graph, options);
    return layout;
}

// The outer box needs the canvas, and the free area needs the outer box, so the members have to be
// declared in that order.
TitleLayout::TitleLayout(const GraphContext& graph, Legend legend)
    : canvas_(graph.canvas), border_(graph.record.border),
      outer_(inset(graph.box, Margins{.bottom = canvas_.lengths().gap_y4})), free_(outer_), legend_(std::move(legend)) {
}

void TitleLayout::layout_text_items(const GraphContext& graph, const LayoutOptions& options) {
    if (border_.on)
        shrink(Margins::all(canvas_.device.line_width(border_.width) + canvas_.lengths().gap_y4));
    // The legend goes before the titles, which puts it outermost on the right.
    if (!used_up_ && legend_.width > 0)
        legend_strip_ = take_strip(Side::Right, legend_.width);

    for (const TitlePlace place : title_places) {
        const TitleItem* item = try_deref(graph.record.title_items[place.item]);
        // Titles placed so far are kept, but the closing gap and the plot area callback are
        // skipped.
        if (used_up_)
            return;
        if (!item || item->text.empty() || !belongs_to(options.titles, place))
            continue;
        // The thickness is measured on the free area's side that the title will take, before the
        // strip is cut.
        titles_.push_back({item, take_strip(place.side, title_measure(*item, place.side))});
    }

    shrink(Margins::all(canvas_.lengths().gap_m8));
    if (!used_up_ && options.plot_area)
        free_ = options.plot_area(free_);
}

int TitleLayout::title_measure(const TitleItem& item, Side side) const {
    canvas_.text.set_style(item.style, heading_on(side));
    return float_to_device(canvas_.text.height() * 1.001 + leading);
}

// Updates the flag along with the area, so the two agree after each cut.
void TitleLayout::shrink(Margins margins) {
    free_ = inset(free_, margins);
    used_up_ = is_empty(free_);
}

// Shrinks the free area first and then ends the strip at its new edge, so the two meet without a
// gap. From 0 to 1000, a left strip of 250 covers 0 to 250 and leaves 250 to 1000.
TitleLayout::Strip TitleLayout::take_strip(Side side, int thickness) {
    Rect box = free_;
    switch (side) {
    case Side::Left:
        shrink({.left = thickness});
        box.x2 = free_.x1;
        break;
    case Side::Bottom:
        shrink({.bottom = thickness});
        box.y2 = free_.y1;
        break;
    case Side::Right:
        shrink({.right = thickness});
        box.x1 = free_.x2;
        break;
    case Side::Top:
        shrink({.top = thickness});
        box.y1 = free_.y2;
        break;
    }
    return {side, box};
}

// Across, the strip keeps its own place; along, it takes the extent of the free area, which
// centres a title on the plot rather than on the whole box.
Rect TitleLayout::lined_up(Strip strip) const {
    if (is_upright(strip.side))
        return {strip.box.x1, free_.y1, strip.box.x2, free_.y2};
    return {free_.x1, strip.box.y1, free_.x2, strip.box.y2};
}

void TitleLayout::draw_text_items() const {
    if (border_.on)
        frame_draw();
    if (legend_strip_)
        legend_.draw(lined_up(*legend_strip_));
    for (const TitleItemSlot& title : titles_)
        if (!is_place_holder(title.item->text.view()))
            title_draw(title);
}

void TitleLayout::frame_draw() const {
    Device& device = canvas_.device;
    const ScopedLineStyle line(device, solid_line({.colour = border_.colour, .width = border_.width}));
    // The line is centred on its path, so moving in by half its width keeps its outer edge on the
    // outer box.
    device.rect_outline(inset(outer_, device.line_width(border_.width) / 2));
}

void TitleLayout::title_draw(const TitleItemSlot& title) const {
    TextLayer& text = canvas_.text;
    const std::string_view words = title.item->text.view();
    // Set again for each title, since measuring and drawing the others has changed the style.
    text.set_style(title.item->style, heading_on(title.strip.side));
    text.set_alignment(HAlign::Centre, VAlign::Half);

    const Rect box = lined_up(title.strip);
    // Halving before adding keeps the sum from overflowing, at the cost of one unit when both
    // edges are odd: 3 and 5 give 3.
    text.draw({box.x1 / 2 + box.x2 / 2, box.y1 / 2 + box.y2 / 2}, words);
}

std::string strip_plus_minus(std::string text) {
    for (std::size_t at = text.find("+-"); at != std::string::npos; at = text.find("+-", at))
        text.erase(at, 1);
    return text;
}

} // namespace nuv::grafwin
