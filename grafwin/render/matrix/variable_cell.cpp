#include "grafwin/render/matrix/cells.hpp"

namespace nuv::grafwin {
namespace {

constexpr int class_count = 9;
/// A little under 240 / 9, so that a code on the boundary of two classes counts in the upper one.
constexpr double class_width = 26.666666;

/// A code counts in the first class whose upper end is not below it; the highest code counts in the last class.
std::array<int, class_count> class_counts(std::span<const u8> codes) {
    std::array<int, class_count> counts{};
    for (const int code : codes) {
        if (code > MvVariable::max_code)
            continue;
        int k = 1;
        while (k < class_count && k * class_width < code)
            ++k;
        ++counts[k - 1];
    }
    return counts;
}

/// A bar for each class, as high as its count is large against the largest.
void draw_histogram(const MatrixCell& cell, std::span<const u8> codes, Rect room) {
    const std::array<int, class_count> counts = class_counts(codes);
    const double highest = std::ranges::max(counts);
    if (highest == 0)
        return;
    const int half_width = width_of(room) / 30;
    cell.canvas.device.set_fill(cell.record.gmv.styles.area.style);
    for (int k = 0; k < class_count; ++k) {
        const int x = float_to_device(room.x1 + (k + 0.5) * (width_of(room) / static_cast<double>(class_count)));
        const int top = float_to_device(counts[k] / highest * height_of(room) + room.y1);
        cell.canvas.device.box({x - half_width, room.y1, x + half_width, top});
    }
}

} // namespace

void gmv_matrix_centred_text(const MatrixCell& cell, const std::string& words) {
    TextLayer& text = cell.canvas.text;
    text.set_alignment(HAlign::Centre, VAlign::Half);
    text.draw(centre_of(cell.box), words);
}

void gmv_matrix_variable_cell(const MatrixCell& cell, const CodedVariable& variable) {
    TextLayer& text = cell.canvas.text;
    text.set_style(cell.record.gmv.name_style);
    const int line = text.height();
    const bool named = line <= height_of(cell.box);
    if (!cell.record.gmv.histograms_on) {
        if (named)
            gmv_matrix_centred_text(cell, variable.name());
        return;
    }
    Rect room = cell.box;
    if (named) {
        text.set_alignment(HAlign::Centre, VAlign::Top);
        text.draw({centre_of(cell.box).x, float_to_offset(cell.box.y2 - 0.3 * line)}, variable.name());
        room.y2 -= float_to_offset(1.3 * line);
    }
    room.y2 = room.y1 + float_to_offset(height_of(room) * 0.9);
    draw_histogram(cell, variable.codes, room);
}

} // namespace nuv::grafwin
