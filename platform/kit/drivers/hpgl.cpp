#include "platform/kit/drivers/hpgl.hpp"

#include "platform/machine/glyphs.hpp"

#include <cmath>
#include <utility>

namespace nuv::kit {

namespace {

/// Plotter units, 40 to the millimetre, to a device unit.
constexpr double sheet_scale = 10000.0 / (long_side + 1);
constexpr double plotter_units_per_cm = 400;
/// A pen of 0.3 mm, and the distance at which its strokes close up, in device units.
constexpr int pen_width = 40;
constexpr double fill_spacing = 32;

/// A label's characters stand a sixth of their cell in from its left edge and are two thirds of it wide.
constexpr double label_indent = machine::glyph_width / 6.0;
constexpr double label_width = machine::glyph_width * 2 / 3.0;

std::string coordinates(Vertex vertex) {
    const Point point = to_point(vertex);
    return std::to_string(point.x) + ',' + std::to_string(point.y);
}

/// The direction of an area's longest edge, along which it fills with the fewest strokes.
Vertex grain_of(const Path& area) {
    Vertex grain{1, 0}, from = area.back();
    double longest = 0;
    for (const Vertex to : area) {
        const Vertex edge = to - std::exchange(from, to);
        if (const double length = std::hypot(edge.x, edge.y); length > longest) {
            longest = length;
            grain = edge * (1 / length);
        }
    }
    return grain;
}

/// Strokes that cover an area, each starting near the end of the one before.
std::vector<Segment> covering_strokes(Path area) {
    const Vertex grain = grain_of(area);
    for (Vertex& vertex : area)
        vertex = turned(vertex, {grain.x, -grain.y});
    const Interval range = vertical_range(area);
    const int rows = int(std::ceil((range.high - range.low) / fill_spacing));

    std::vector<Segment> strokes;
    std::vector<double> crossings;
    for (int row = 0; row < rows; ++row) {
        const double y = range.low + (range.high - range.low) * (row + 0.5) / rows;
        find_crossings(area, y, crossings);
        for (std::size_t i = 1; i < crossings.size(); i += 2) {
            const Vertex left = turned({crossings[i - 1], y}, grain), right = turned({crossings[i], y}, grain);
            strokes.push_back(row % 2 == 0 ? Segment{left, right} : Segment{right, left});
        }
    }
    return strokes;
}

int pen_for(Colour colour) {
    constexpr int pens[colour_count] = {0, 1, 2, 3, 4, 7, 5, 6, 1, 1, 2, 3, 4, 2, 5, 6};
    return pens[colour];
}

} // namespace

int HpglDriver::pattern_stroke_width() const {
    return pen_width;
}

std::string HpglDriver::document() const {
    std::string text = "IN;PA;\r\n";
    int pen = 0;
    for (const Mark& mark : marks_) {
        for (const Path& part : covers_.visible_parts(mark.line, mark.layer)) {
            if (const int wanted = pen_for(mark.colour); std::exchange(pen, wanted) != wanted)
                text += "PU;SP" + std::to_string(pen) + ";\r\n";
            text += mark.label.empty() ? plot(part) : mark.label;
        }
    }
    return text + "PU;SP0;\r\n";
}

void HpglDriver::clear(Colour) {
    marks_.clear();
    covers_ = {};
}

void HpglDriver::put_line(const Path& line, Pen pen) {
    add_mark(line, pen.colour);
    if (pen.width > pen_width * 3 / 2) // the pen's own width makes up the rest
        for (const Path& area : wide_line_areas(line, pen.width - fill_spacing / 2, curve_tolerance))
            put_strokes(covering_strokes(area), pen);
}

void HpglDriver::put_strokes(std::span<const Segment> strokes, Pen pen) {
    for (const Segment& stroke : strokes)
        add_mark({stroke.from, stroke.to}, pen.colour);
}

void HpglDriver::put_area(const Path& area, Colour colour) {
    covers_.add(area);
    put_strokes(covering_strokes(area), {pen_width, colour});
}

bool HpglDriver::put_character(const Character& character) {
    if (character.code <= ' ' || character.code > '~')
        return false;
    // A label cannot be cut: it shows or not as its middle does.
    const Vertex middle = character.at(machine::glyph_width / 2.0, machine::glyph_height / 2.0);
    add_mark({middle, middle}, character.colour, label(character));
    return true;
}

void HpglDriver::add_mark(Path line, Colour colour, std::string label) {
    if (pen_for(colour) != 0)
        marks_.push_back({std::move(line), colour, covers_.layer(), std::move(label)});
}

std::string HpglDriver::label(const Character& character) const {
    const auto centimetres = [&](double dots) {
        return std::to_string(dots * character.dot * sheet_scale / plotter_units_per_cm);
    };
    const Point along = job().landscape ? character.along : Point{-character.along.y, character.along.x};
    const Vertex start = character.at(label_indent, machine::glyph_height - machine::glyph_ascent);
    std::string text = "PU" + coordinates(on_sheet(start)) + ';';
    text += "DI" + coordinates(to_vertex(along)) + ';';
    text += "SI" + centimetres(label_width) + ',' + centimetres(machine::glyph_cap_height) + ';';
    return text + "LB" + character.code + "\x03\r\n";
}

std::string HpglDriver::plot(const Path& line) const {
    std::string text = "PU" + coordinates(on_sheet(line.front()));
    for (std::size_t i = 1; i < line.size(); ++i)
        text += (i == 1 ? ";PD" : ",") + coordinates(on_sheet(line[i]));
    return text + ";\r\n";
}

Vertex HpglDriver::on_sheet(Vertex place) const {
    return (job().landscape ? place : Vertex{long_side - place.y, place.x}) * sheet_scale;
}

} // namespace nuv::kit
