/*
 * Collects a picture as CGM elements and wraps them into a complete metafile on request. Drawing
 * calls append polylines and polygons to the body, each preceded by width and colour elements only
 * when these differ from the last ones written. document() puts the descriptions before the body
 * and the end marks after it, and leaves the body unchanged. Pen and fill colour are therefore
 * remembered for exactly as long as the body that contains them.
 */
#include "platform/kit/drivers/cgm.hpp"

#include <algorithm>
#include <utility>

namespace nuv::kit {

namespace {

struct ElementCode {
    int element_class, id;
};

constexpr ElementCode begin_metafile{0, 1};
constexpr ElementCode end_metafile{0, 2};
constexpr ElementCode begin_picture{0, 3};
constexpr ElementCode begin_picture_body{0, 4};
constexpr ElementCode end_picture{0, 5};
constexpr ElementCode metafile_version{1, 1};
constexpr ElementCode metafile_element_list{1, 11};
constexpr ElementCode colour_selection_mode{2, 2};
constexpr ElementCode line_width_mode{2, 3};
constexpr ElementCode vdc_extent{2, 6};
constexpr ElementCode background_colour{2, 7};
constexpr ElementCode polyline{4, 1};
constexpr ElementCode polygon{4, 7};
constexpr ElementCode line_width{5, 3};
constexpr ElementCode line_colour{5, 4};
constexpr ElementCode interior_style{5, 22};
constexpr ElementCode fill_colour{5, 23};
constexpr ElementCode edge_visibility{5, 30};

// Values of the elements' parameters.
constexpr int direct_colour = 1;
constexpr int absolute_width = 0;
constexpr int solid_interior = 1;
constexpr int invisible = 0;

// The high byte comes first, and a negative value keeps its two's complement form: -1 becomes FF
// FF.
std::string word(int value) {
    return {char(value >> 8), char(value)};
}

std::string name(std::string_view text) {
    // The length goes into a single byte, so this suits short names only.
    return char(text.size()) + std::string(text);
}

std::string rgb(Colour colour) {
    const auto [red, green, blue] = paper_colour(colour);
    return {char(red), char(green), char(blue)};
}

/// Office programs put a picture on a slide of 16 by 9 and cut off the bottom of a taller one, so it gets side margins.
int side_margin(const DeviceInfo& device) {
    // A page of 12000 by 9000 should be 16000 wide, so each side gets 2000.
    return (device.max_y * 16 / 9 - device.max_x) / 2;
}

/// Version 1 leaves the shape of a line's ends to the reader; from this width on they are rounded here.
constexpr int wide_line = 60;

/// The picture's x runs either side of 0, so that both margins still fit 16 bits.
std::string points(std::span<const Vertex> path, const DeviceInfo& device) {
    std::string bytes;
    for (const Vertex vertex : path) {
        const Point point = to_point(vertex);
        bytes += word(point.x - device.max_x / 2) + word(std::clamp(point.y, 0, long_side));
    }
    return bytes;
}

/// A length of 31 in the header says that the parameters come in partitions, each with a length word of its own.
std::string element(ElementCode code, std::string_view parameters = {}) {
    // A longest partition of 32764 bytes is even, so no padding is needed between partitions, and
    // a multiple of 4, so no point is split.
    constexpr std::size_t long_form = 31, longest_partition = 32764, more_follow = 0x8000;
    const std::string padding(parameters.size() % 2, '\0');
    // Four bits of class, seven of id and five of length: a polyline with 8 bytes of parameters
    // starts with 0x4028. The padding byte is not counted in the length.
    std::string bytes = word(code.element_class << 12 | code.id << 5 | int(std::min(parameters.size(), long_form)));
    if (parameters.size() >= long_form) {
        // The comparison is strict, so that the final partition, the one without the flag, always
        // has something in it.
        for (; parameters.size() > longest_partition; parameters.remove_prefix(longest_partition))
            bytes.append(word(more_follow | longest_partition)).append(parameters.substr(0, longest_partition));
        bytes += word(int(parameters.size()));
    }
    return bytes.append(parameters) + padding;
}

} // namespace

std::string CgmDriver::document() const {
    const std::string drawing_set_only = word(1) + word(-1) + word(0);
    const int margin = side_margin(info());
    // points() moves these corners by half the width like everything else: 12000 units with
    // margins of 2000 run from -8000 to 8000.
    const Vertex extent[] = {to_vertex({-margin, 0}), to_vertex({info().max_x + margin, info().max_y})};

    std::string bytes = element(begin_metafile, name("NUV:GRAPHICS"));
    bytes += element(metafile_version, word(1));
    bytes += element(metafile_element_list, drawing_set_only);
    bytes += element(begin_picture, name("Graph"));
    bytes += element(colour_selection_mode, word(direct_colour));
    bytes += element(line_width_mode, word(absolute_width));
    bytes += element(vdc_extent, points(extent, info()));
    bytes += element(background_colour, rgb(0));
    bytes += element(begin_picture_body);
    bytes += element(interior_style, word(solid_interior));
    bytes += element(edge_visibility, word(invisible));
    return bytes + body_ + element(end_picture) + element(end_metafile);
}

void CgmDriver::clear(Colour) {
    // The pen and the colour must be forgotten with the body. Otherwise the next line in the same
    // pen would find no width or colour in the file. The background is not kept, as document()
    // always writes colour 0.
    body_.clear();
    pen_.reset();
    fill_colour_.reset();
}

void CgmDriver::put_line(const Path& line, Pen pen) {
    use_pen(pen);
    put(element(polyline, points(line, info())));
    if (pen.width < wide_line)
        return;
    // A disc as wide as the pen covers each end; a width of 60 gives radii of 30. The line needs
    // at least one vertex.
    const Vertex radii{pen.width / 2.0, pen.width / 2.0};
    for (const Vertex end : {line.front(), line.back()})
        put_area(flatten_arc(end, radii, {}, curve_tolerance), pen.colour);
}

void CgmDriver::put_strokes(std::span<const Segment> strokes, Pen pen) {
    for (const Segment& stroke : strokes)
        put_line({stroke.from, stroke.to}, pen);
}

void CgmDriver::put_area(const Path& area, Colour colour) {
    // The exchange stores the new colour and returns the old one. An empty optional equals no
    // colour, so the first area always writes its own.
    if (std::exchange(fill_colour_, colour) != colour)
        put(element(fill_colour, rgb(colour)));
    put(element(polygon, points(area, info())));
}

bool CgmDriver::put_character(const Character&) {
    // Nothing is written for a character, and false reports that.
    return false;
}

void CgmDriver::use_pen(Pen pen) {
    if (std::exchange(pen_, pen) != pen)
        put(element(line_width, word(pen.width)) + element(line_colour, rgb(pen.colour)));
}

} // namespace nuv::kit
