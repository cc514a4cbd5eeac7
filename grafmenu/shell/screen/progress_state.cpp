/*
 * Shows a bar in a window while cases are processed. Beginning opens the window, growing redraws
 * the bar and sets the next count at which it changes, and finishing closes the window and puts
 * that count out of reach.
 */
#include "grafmenu/shell/screen/progress_state.hpp"

#include "common/data/data_file.hpp"
#include "platform/machine/code_page.hpp"

#include <algorithm>

namespace nuv::grafmenu {
namespace {

constexpr int usual_bar_row = 15, highest_bar_row = 3, lowest_bar_row = 20;
constexpr int box_column = 13, bar_column = 15;
constexpr int bar_cells = 50;
/// The bar grows by half a cell at a time; the box closes instead of showing the last one.
constexpr std::int64_t bar_steps = 2 * bar_cells - 1;

} // namespace

void ProgressState::begin(std::int64_t total) {
    finish();
    const int row = settings_.progress_row;
    // A row outside 3 to 20 gives way to row 15.
    bar_at_ = {row >= highest_bar_row && row <= lowest_bar_row ? row : usual_bar_row, bar_column};
    window_ = Window::open(screen_, {.row = bar_at_.row - 2, .column = box_column, .width = 54, .height = 4});
    screen_.write({bar_at_.row - 1, bar_column}, "Processing the data ...", Ink::Box);
    screen_.repeat(bar_at_, machine::glyph::light_shade, bar_cells, Ink::Item);
    total_ = total;
    next_ = 0;
}

void ProgressState::begin_cases(const DataFile& file) {
    begin(file.case_count());
}

void ProgressState::grow(std::int64_t counter) {
    // Also keeps a total of 0 away from the division below.
    if (counter >= total_)
        return finish();
    const int steps = static_cast<int>(counter * bar_steps / total_);
    const Place end = screen_.repeat(bar_at_, machine::glyph::full_block, steps / 2, Ink::Item);
    screen_.repeat(end, machine::glyph::left_half_block, steps % 2, Ink::Item);
    // Rounded up to the first count that adds a step: of 1000 cases, 500 give 49 steps, and step
    // 50 comes at 506.
    next_ = std::min(total_, ((steps + 1) * total_ + bar_steps - 1) / bar_steps);
}

void ProgressState::finish() {
    window_.reset();
    next_ = never;
}

} // namespace nuv::grafmenu
