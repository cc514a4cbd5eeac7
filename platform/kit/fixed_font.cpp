#include "platform/kit/drivers/driver.hpp"
#include "platform/kit/workstation.hpp"
#include "platform/machine/glyphs.hpp"
#include "platform/machine/screen.hpp"

#include <algorithm>

namespace nuv::kit {

namespace {

constexpr int quarter_turn = 900;
constexpr int largest_multiple = 16;
/// Longer texts are cut here, far beyond any device's edge, so that their lengths cannot overflow.
constexpr std::size_t longest_text = 4096;

/// The height of an alignment line above the cell's bottom.
int height_of(VAlign line, const TextMetrics& metrics) {
    switch (line) {
    case VAlign::Half: return metrics.descent + metrics.half_height;
    case VAlign::Cap: return metrics.descent + metrics.char_height;
    case VAlign::Bottom: return 0;
    case VAlign::Top: return metrics.cell_height;
    default: return metrics.descent;
    }
}

/// Where the cells of a text lie.
class TextFrame {
public:
    TextFrame(Point anchor, std::string_view text, const TextStyle& style, const TextMetrics& metrics)
        : anchor_(to_point(to_vertex(anchor))), along_(directions[style.angle / quarter_turn]),
          width_(int(std::min(text.size(), longest_text)) * metrics.cell_width), halves_before_(int(style.h_align)),
          bottom_(-height_of(style.v_align, metrics)) {}

    Point along() const { return along_; }
    int width() const { return width_; }
    /// The place so far right of the first cell's lower left corner and above it.
    Point at(int right, int up) const { return from_anchor(right - halves_before_ * width_ / 2, bottom_ + up); }
    /// The anchor moved by the text's width, not at all when centred and backwards when right-aligned.
    Point end() const { return from_anchor(width_ - halves_before_ * width_, 0); }

private:
    static constexpr Point directions[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

    Point from_anchor(int right, int up) const {
        return {anchor_.x + along_.x * right - along_.y * up, anchor_.y + along_.y * right + along_.x * up};
    }

    Point anchor_, along_;
    int width_;
    int halves_before_; ///< how many halves of the width lie before the anchor
    int bottom_;
};

} // namespace

int smallest_char_height(int max_x) {
    return (max_x + 1) * machine::glyph_cap_height / (machine::text_columns * machine::glyph_width);
}

void Workstation::set_text_style(TextStyle style) {
    const int smallest = info_.min_char_height;
    const int multiple = (std::clamp(style.height, smallest, largest_multiple * smallest) + smallest / 2) / smallest;
    const int turns = (style.angle % (4 * quarter_turn) + 4 * quarter_turn + quarter_turn / 2) / quarter_turn % 4;
    text_ = {.colour = nearest_colour(style.colour),
             .height = multiple * smallest,
             .angle = turns * quarter_turn,
             .h_align = style.h_align <= HAlign::Right ? style.h_align : HAlign::Left,
             .v_align = style.v_align <= VAlign::Top ? style.v_align : VAlign::Base};
}

TextMetrics Workstation::text_metrics() const {
    // Rounding down lets neighbouring cells touch or overlap by a pixel, but never gape.
    const auto length = [&](int dots) { return text_.height * dots / machine::glyph_cap_height; };
    return {.char_width = length(machine::glyph_width),
            .char_height = text_.height,
            .cell_width = length(machine::glyph_width),
            .cell_height = length(machine::glyph_height),
            .descent = length(machine::glyph_height - machine::glyph_ascent),
            .half_height = text_.height / 2};
}

TextExtent Workstation::text_extent(Point anchor, std::string_view text) const {
    const TextMetrics metrics = text_metrics();
    const TextFrame frame(anchor, text, text_, metrics);
    const int width = frame.width(), height = metrics.cell_height;
    return {.corners = {frame.at(0, 0), frame.at(0, height), frame.at(width, height), frame.at(width, 0)},
            .end = frame.end()};
}

void Workstation::text(Point anchor, std::string_view text) {
    const TextMetrics metrics = text_metrics();
    const TextFrame frame(anchor, text, text_, metrics);
    const Rect near_clip = grown(clip_, metrics.cell_height);
    for (int i = 0; i * metrics.cell_width < frame.width(); ++i) {
        const Character character{.code = text[std::size_t(i)],
                                  .origin = frame.at(i * metrics.cell_width, 0),
                                  .along = frame.along(),
                                  .dot = double(text_.height) / machine::glyph_cap_height,
                                  .colour = text_.colour};
        if (character.code != ' ' && lies_within({to_vertex(character.origin)}, near_clip))
            driver_->character(character, clip_);
    }
}

} // namespace nuv::kit
