/*
 * Finds a free place for each label by trying the sides of its point in turn. Each candidate is
 * pushed inside the room, then tested against its own point, the avoided places and the places
 * already taken. A label that is drawn adds its own rectangle to the taken ones, so earlier calls
 * win over later ones and reservations must come before the labels they should affect.
 */
#include "grafwin/render/text/label_placer.hpp"

namespace nuv::grafwin {
namespace {

bool overlap(Rect a, Rect b) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

/// The least move that brings a stretch between two limits; the lower limit wins.
int shift_inside(int from, int to, int low, int high) {
    // With limits 0 and 100, a stretch 90..120 moves by -20 to 70..100. A stretch 0..150 cannot
    // fit, and stays at 0.
    return std::max(low - from, std::min(high - to, 0));
}

} // namespace

void LabelPlacer::draw(Point point, std::string_view label, LabelSide preferred) {
    // The second round gives up the avoided places only; taken places still block the label.
    if (!draw_beside(point, label, preferred, /*off_avoided=*/true))
        draw_beside(point, label, preferred, /*off_avoided=*/false);
}

bool LabelPlacer::draw_beside(Point point, std::string_view label, LabelSide preferred, bool off_avoided) {
    using enum LabelSide;
    const Size size{canvas_.text.width(label), canvas_.text.height()};
    for (const LabelSide side : {preferred, Above, Below, Right, Left}) {
        const Point corner = corner_beside(point, size, side);
        const Rect box = box_in_room(corner, size);
        // The gap left by corner_beside is not enough: near an edge of the room the box may have
        // been pushed back over its point.
        const bool hides_point = overlap(box, rect_between(point, point));
        const bool covers_avoided =
            off_avoided && std::ranges::any_of(avoided_, [&](Rect place) { return overlap(box, place); });
        if (!hides_point && !covers_avoided && draw_at(corner, std::array{label}))
            return true;
    }
    return false;
}

Size LabelPlacer::size_of(Lines label) const {
    Size size;
    for (const std::string_view line : label)
        size = {std::max(size.width, canvas_.text.width(line)), size.height + canvas_.text.height()};
    return size;
}

bool LabelPlacer::draw_at(Point corner, Lines label) {
    TextLayer& text = canvas_.text;
    const Size size = size_of(label);
    Rect box = box_in_room(corner, size);
    // A line's height includes some air above and below the letters, which neighbours may share.
    const Rect ink = inset(box, Size{-text.height() / 8, text.height() / 8});
    // With a text height of 80 the ink is 10 wider at each side and 10 shorter at top and bottom,
    // so stacked boxes may share 20. An empty label leaves before it can take a place.
    if (size.width == 0 || std::ranges::any_of(taken_, [&](Rect other) { return overlap(ink, other); }))
        return false;
    taken_.push_back(ink);
    text.set_alignment(HAlign::Left, VAlign::Bottom);
    for (const std::string_view line : label) {
        // The box's top edge serves as a cursor: it drops by one height before each line, because
        // text is aligned by its bottom.
        box.y2 -= text.height();
        text.draw({box.x1 + (size.width - text.width(line)) / 2, box.y2}, line);
    }
    return true;
}

Rect LabelPlacer::box_in_room(Point corner, Size size) const {
    const Rect box = rect_between(corner, corner + Point{size.width, size.height});
    return moved(box,
                 {shift_inside(box.x1, box.x2, room_.x1, room_.x2), shift_inside(box.y1, box.y2, room_.y1, room_.y2)});
}

Point LabelPlacer::corner_beside(Point point, Size size, LabelSide side) const {
    const int gap = canvas_.lengths().gap_m6;
    // Starts centred on the point; the chosen side then replaces one coordinate and leaves the
    // other centred.
    Point corner = point - Point{size.width / 2, size.height / 2};
    switch (side) {
    case LabelSide::Above: corner.y = point.y + gap; break;
    case LabelSide::Below: corner.y = point.y - gap - size.height; break;
    case LabelSide::Right: corner.x = point.x + gap; break;
    case LabelSide::Left: corner.x = point.x - gap - size.width; break;
    }
    return corner;
}

} // namespace nuv::grafwin
