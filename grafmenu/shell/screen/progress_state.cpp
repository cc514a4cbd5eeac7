#include "grafmenu/shell/screen/progress_state.hpp"

#include "common/data/data_file.hpp"
#include "platform/machine/code_page.hpp"

#include <algorithm>

namespace nuv::grafmenu {
namespace {

constexpr Area progress_box{.row = 13, .column = 13, .width = 54, .height = 4};
constexpr Place title_at{14, 15}, bar_at{15, 15};
constexpr int bar_cells = 50;
/// The bar grows by half a cell at a time; the box closes instead of showing the last one.
constexpr std::int64_t bar_steps = 2 * bar_cells - 1;

} // namespace

void ProgressState::begin(std::int64_t total) {
    finish();
    window_ = Window::open(screen_, progress_box);
    screen_.write(title_at, "Processing the data ...", Ink::Box);
    screen_.repeat(bar_at, machine::glyph::light_shade, bar_cells, Ink::Item);
    total_ = total;
    next_ = 0;
}

void ProgressState::begin_cases(const DataFile& file) {
    begin(file.case_count());
}

void ProgressState::grow(std::int64_t counter) {
    if (counter >= total_)
        return finish();
    const int steps = static_cast<int>(counter * bar_steps / total_);
    const Place end = screen_.repeat(bar_at, machine::glyph::full_block, steps / 2, Ink::Item);
    screen_.repeat(end, machine::glyph::left_half_block, steps % 2, Ink::Item);
    next_ = std::min(total_, ((steps + 1) * total_ + bar_steps - 1) / bar_steps);
}

void ProgressState::finish() {
    window_.reset();
    next_ = never;
}

} // namespace nuv::grafmenu
