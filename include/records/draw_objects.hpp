#pragma once

#include "records/fields.hpp"
#include "records/styles.hpp"

// What the user draws over a graph. The records are the same in memory and in a graph file.
namespace nuv {

/// The most drawing objects, and the most embedded graphs, that a graph can carry.
inline constexpr int max_objects = 254;

/// The shape of a drawing object. The last three come from old graph files and are converted when first drawn.
enum class ObjectType : u8 { Arrow, Polyline, Box, Ellipse, Text, OldDynamicText, OldFixedText, OldLine };

/// Whether an object is attached to the graph's scales or to the page.
enum class ObjectMode : u8 { Dynamic, Fixed };

/// What is drawn round a text.
enum class TextFrame : u8 { Off, Box, Ellipse };

/// Whether the box of an embedded graph is outlined.
enum class BoxFrame : u8 { Off, On };

/// A point of an object. Of a fixed one: 0..9999 across the page. Of a dynamic one: 0..999 across the page at the
/// object's own scale, of which only the distance from the first point counts.
struct StoredPoint {
    le::i16 x, y;
};

/// Where an object lies.
struct ObjectPlace {
    std::array<StoredPoint, 2> box; ///< the first two points; a text uses only the first
    le::f32 anchor_x, anchor_y;     ///< of a dynamic object: the first point in world coordinates
    le::f32 scale_x, scale_y;       ///< of a dynamic object: the world lengths that the page spanned when it was made
};
static_assert(sizeof(ObjectPlace) == 24);

/// The values of a `background` that are no fill pattern; any other value n stands for pattern n - 1.
inline constexpr u8 no_background = 0;
inline constexpr u8 clear_background = 1;

/// The third and further points of a polyline. They end before the first x that is `end_mark`.
struct PolylineTail {
    static constexpr std::int16_t end_mark = -1;

    std::array<StoredPoint, 29> points;
    Reserved<1> reserved;
};

/// How a text or an arrow's label is written.
struct TextAttributes {
    u8 font; ///< its number, from 1
    TextFrame frame;
    TextStyle style;
    u8 direction;  ///< 0..3 quarter turns counter-clockwise, 4..7 the diagonals
    u8 horizontal; ///< 0 left, 1 centre, 2 right
    u8 vertical;   ///< 0 base line, 1 half line, 2 top of the capitals, 3 bottom, 4 top
};

/// An arrow, polyline, box, ellipse or text.
struct DrawObject {
    /// The `arrow_text` of an arrow with a label.
    static constexpr u8 labelled = 255;

    FarPtr<DrawObject> next;
    ObjectPlace place;
    LineStyle line; ///< its colour is also the background's
    ObjectType type;
    ObjectMode mode;
    u8 background;
    union {
        FixedText<117> text; ///< of a text or a labelled arrow, with its rich-text codes
        PolylineTail tail;
    };
    u8 arrow_text;
    TextAttributes text_attrs;
    Reserved<1> reserved;

    /// Whether `text` is in use.
    constexpr bool has_text() const {
        return type == ObjectType::Text || type == ObjectType::OldFixedText || type == ObjectType::OldDynamicText ||
               (type == ObjectType::Arrow && arrow_text == labelled);
    }
};
static_assert(Stored<DrawObject> && sizeof(DrawObject) == 160 && offsetof(DrawObject, line) == 28 &&
              offsetof(DrawObject, text) == 34 && offsetof(DrawObject, arrow_text) == 151 &&
              offsetof(DrawObject, text_attrs) == 152);

/// What a new object is like until the user changes something.
inline constexpr DrawObject default_draw_object{
    .next = {},
    .place = {.box = {}, .anchor_x = 0, .anchor_y = 0, .scale_x = 1, .scale_y = 1},
    .line = {.type = LineType::Solid, .colour = 1, .width = 0},
    .type = ObjectType::Box,
    .mode = ObjectMode::Dynamic,
    .background = no_background,
    .text = {},
    .arrow_text = 0,
    .text_attrs = {.font = 2,
                   .frame = TextFrame::Off,
                   .style = {.colour = 1, .size = 4},
                   .direction = 0,
                   .horizontal = 0,
                   .vertical = 4},
    .reserved = {}};

/// A graph file that is drawn into a box.
struct EmbeddedGraph {
    FarPtr<EmbeddedGraph> next;
    ObjectPlace place;
    LineStyle line;
    BoxFrame frame;
    ObjectMode mode;
    u8 background;
    FixedText<64> file_name; ///< from the drive's root
};
static_assert(Stored<EmbeddedGraph> && sizeof(EmbeddedGraph) == 98 && offsetof(EmbeddedGraph, frame) == 31 &&
              offsetof(EmbeddedGraph, file_name) == 34);

} // namespace nuv
