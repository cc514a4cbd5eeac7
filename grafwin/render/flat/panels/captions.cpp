/*
 * Turns a category's record and index into its caption, and stacks title items along one axis.
 * Measuring and drawing share one loop, so a pass with `draw` off reserves the room that a later
 * pass with the same items fills.
 */
#include "grafwin/render/flat/panels/captions.hpp"

#include "common/text/strings.hpp"
#include "grafwin/render/text/number_text.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::grafwin {
namespace {

std::string range_caption(const PieRecord& categories, int index) {
    const float lower = categories.lower_bounds[index];
    const float upper = categories.upper_bounds[index];
    // Equal bounds stand for a single value: 3 and 3 under the title T give "T=3".
    if (lower == upper)
        return categories.title.str() + "=" + format_number(lower);
    return format_number(lower) + "\xF3" + categories.title.str() + "<" + format_number(upper);
}

} // namespace

std::string categ_caption(const PieRecord& categories, CategoryCaptionForm form, int index) {
    // Names and ranges come from arrays of `max_entries`, so an index past them gives an empty
    // text; the numbered forms need no entry, and index 0 of 4 gives "T=1/4".
    const bool described = index < PieRecord::max_entries;
    const std::string name = categories.title.str();
    switch (form) {
    case CategoryCaptionForm::ByNames: return described ? categories.names[index].str() : "";
    case CategoryCaptionForm::ByIndices: return formatted("%s=%d", name.c_str(), index + 1);
    case CategoryCaptionForm::ByRanges: return described ? range_caption(categories, index) : "";
    case CategoryCaptionForm::ByDivision: return formatted("%s=%d/%d", name.c_str(), index + 1, categories.entry_count);
    }
    return {};
}

int title_item_stack(Canvas& canvas, bool draw, std::span<const TitleItem* const> items, Point from, int sign,
                     bool vertical) {
    TextLayer& text = canvas.text;
    // A reference into the local `from`, so advancing it also moves the next item's drawing place.
    int& along = vertical ? from.x : from.y;
    const int gap = vertical ? canvas.lengths().gap_x4 : canvas.lengths().gap_y4;
    for (const TitleItem* item : items) {
        if (item == nullptr || item->text.empty())
            continue;
        text.set_style(item->style, vertical ? Heading::Up : Heading::Right);
        // Signed, so that half of it points the way the stack grows.
        const int height = text.height() * sign;
        if (draw)
            text.draw(vertical ? Point{from.x + height / 2, from.y} : Point{from.x, from.y + height / 2},
                      item->text.view());
        along += height + gap * sign;
    }
    return along;
}

} // namespace nuv::grafwin
