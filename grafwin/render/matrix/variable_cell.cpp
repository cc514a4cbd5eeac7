#include "grafwin/render/matrix/cells.hpp"
#include "grafwin/render/multivariate/captions.hpp"

namespace nuv::grafwin {
namespace {

constexpr int class_count = 9;

/// A code on the boundary of two classes counts in the upper one.
std::array<int, class_count> class_counts(std::span<const u8> codes) {
    std::array<int, class_count> counts{};
    for (const int code : codes)
        if (code <= MvVariable::max_code)
            ++counts[std::min(code * class_count / MvVariable::max_code, class_count - 1)];
    return counts;
}

void draw_histogram(const MatrixCell& cell, std::span<const u8> codes, int height) {
    const std::array<int, class_count> counts = class_counts(codes);
    const double highest = std::ranges::max(counts);
    const int half_width = width_of(cell.box) / 30;
    cell.canvas.device.set_fill(cell.record.gmv.styles.area.style);
    for (int k = 0; k < class_count; ++k) {
        if (counts[k] == 0)
            continue;
        const int x = cell.box.x1 + width_of(cell.box) * (2 * k + 1) / (2 * class_count);
        const int top = cell.box.y1 + float_to_offset(counts[k] / highest * height);
        cell.canvas.device.box({x - half_width, cell.box.y1, x + half_width, top});
    }
}

} // namespace

void gmv_matrix_centred_text(const MatrixCell& cell, const std::string& words) {
    TextLayer& text = cell.canvas.text;
    text.set_alignment(HAlign::Centre, VAlign::Half);
    if (text.height() <= height_of(cell.box))
        text.draw(centre_of(cell.box), cut_to_width(text, words, width_of(cell.box)));
}

void gmv_matrix_variable_cell(const MatrixCell& cell, const CodedVariable& variable) {
    if (!cell.record.gmv.histograms_on) {
        gmv_matrix_centred_text(cell, variable.name());
        return;
    }
    TextLayer& text = cell.canvas.text;
    int room = height_of(cell.box);
    if (const int line = text.height(); line <= room) {
        const int gap = line * 3 / 10;
        text.set_alignment(HAlign::Centre, VAlign::Top);
        text.draw({centre_of(cell.box).x, cell.box.y2 - gap}, cut_to_width(text, variable.name(), width_of(cell.box)));
        room = std::max(room - gap - line, 0);
    }
    draw_histogram(cell, variable.codes, room * 9 / 10);
}

} // namespace nuv::grafwin
