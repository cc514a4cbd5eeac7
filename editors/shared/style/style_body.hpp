#pragma once

#include "common/files/byte_stream.hpp"
#include "records/shared_record.hpp"

// What the three families' style-file bodies have in common. Each body is a stored record, and one function that pairs
// its fields with the graph's; reading and writing both go through that function.
namespace nuv::editors {

/// Moves styles between a file's body and a graph.
class StyleTransfer {
public:
    enum Direction {
        FillUnset, ///< into the graph, where that has no style yet
        Replace,   ///< into the graph
        Collect,   ///< into the body
    };

    explicit StyleTransfer(Direction direction) : direction_(direction) {}

    /// Moves a group of style bytes, each of which may be unset by itself.
    template <Stored T>
    void bytes(T& in_file, T& in_graph) const {
        move_bytes(stored_bytes(in_file), stored_bytes(in_graph));
    }

    /// Moves a value that is set or unset as a whole.
    template <Stored T>
    void whole(T& in_file, T& in_graph, bool unset) const {
        if (direction_ == Collect)
            in_file = in_graph;
        else if (direction_ == Replace || unset)
            in_graph = in_file;
    }

private:
    void move_bytes(std::span<u8> in_file, std::span<u8> in_graph) const;

    Direction direction_;
};

/// The start of every body: the page and its titles.
struct PageStyle {
    u8 background_colour;
    u8 border_width;
    u8 border_colour;
    std::array<TextStyle, title::count> titles;
};
static_assert(sizeof(PageStyle) == 25);

/// The built-in style of the page.
inline constexpr PageStyle built_in_page_style = [] {
    PageStyle page{.background_colour = 0, .border_width = 0, .border_colour = 1};
    page.titles.fill({.colour = 6, .size = 4});
    return page;
}();

/// What a style file keeps of an `AxisStyle`.
struct AxisLook {
    Flag line_on;
    Pen line;
    TextStyle value_style;
    u8 major_size;
    u8 minor_size;
    u8 value_format;
};
static_assert(sizeof(AxisLook) == 8);

/// The built-in style of an axis.
constexpr AxisLook default_axis_look(Flag line_on) {
    return {.line_on = line_on,
            .line = {.colour = 3, .width = 0},
            .value_style = {.colour = 6, .size = 4},
            .major_size = 2,
            .minor_size = 2,
            .value_format = 0};
}

/// Moves the styles that all families have.
void transfer_page(StyleTransfer move, PageStyle& page, SharedRecord& record);
void transfer_axis(StyleTransfer move, AxisLook& look, AxisStyle& axis);

/// How one family's body is made and read.
struct StyleBody {
    /// Writes the built-in style.
    void (*write_default)(ByteWriter& out);
    /// Writes the graph's style.
    void (*write)(ByteWriter& out, SharedRecord record);
    /// Reads the whole body, then moves it into the graph. Throws `EndOfBytes`.
    void (*read)(ByteReader& in, StyleTransfer move, SharedRecord& record);
};

/// The bodies of 2D, 3D, and icon and matrix style files.
extern const StyleBody body_2d;
extern const StyleBody body_3d;
extern const StyleBody body_mv;

} // namespace nuv::editors
