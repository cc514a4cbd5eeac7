#pragma once

#include "grafwin/render/canvas.hpp"

#include <vector>

namespace nuv::grafwin {

/// On which side of its point a label stands.
enum class LabelSide { Above, Below, Right, Left };

/// Writes labels beside points so that each can be read: none is cut off by the edge of the room, and none covers
/// another or its own point. A label whose side is taken goes to another side, and is left out when all four are.
class LabelPlacer {
public:
    LabelPlacer(Canvas& canvas, Rect room) : canvas_(canvas), room_(room) {}

    /// Writes in the current text style, which must be horizontal.
    void draw(Point point, std::string_view label, LabelSide preferred);

    /// A label of lines that are centred under one another.
    using Lines = std::span<const std::string_view>;
    Size size_of(Lines label) const;
    /// Writes one at a lower left corner and nowhere else. False when that place is taken, or the label is empty.
    bool draw_at(Point corner, Lines label);

    /// Keeps later labels off a place where something else is drawn.
    void reserve(Rect place) { taken_.push_back(place); }
    /// Keeps later labels off a place where a side of their point is free of it, such as another point's marker.
    void avoid(Rect place) { avoided_.push_back(place); }

private:
    bool draw_beside(Point point, std::string_view label, LabelSide preferred, bool off_avoided);
    Rect box_in_room(Point corner, Size size) const;
    Point corner_beside(Point point, Size size, LabelSide side) const;

    Canvas& canvas_;
    Rect room_;
    std::vector<Rect> taken_;
    std::vector<Rect> avoided_;
};

} // namespace nuv::grafwin
