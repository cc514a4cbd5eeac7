/*
 * Shows the progress of a computation as a bar of fixed width and ends the work by an exception
 * when the user aborts. stage marks off a share of the bar from the cells filled so far, and step
 * fills that share and looks for a key.
 */
#include "auxiliary/surfcalc/progress_window.hpp"

#include "common/forms/fields.hpp"

namespace nuv::auxiliary {
namespace {

constexpr int window_column = 1;
constexpr int window_row = 10;
constexpr int bar_width = 72;
constexpr char full_block = '\xDB';
constexpr char light_shade = '\xB0';

} // namespace

ProgressWindow::ProgressWindow(FormKit& kit)
    : kit_(kit), window_(kit, {" Computations in progress... ", std::string(bar_width + 2, ' ')},
                         {.column = window_column, .row = window_row, .frame = Frame::Single}) {
    scr_park_cursor();
    draw_bar();
    kit_.keys().flush();
}

void ProgressWindow::stage(Stage next) {
    stage_start_ = filled_;
    // Rounded down to whole cells: 80 percent of 72 gives 57.
    stage_length_ = next.percent * bar_width / 100;
    stage_steps_ = next.steps;
}

void ProgressWindow::step(int done) {
    // `stage_steps_` is the divisor, so a stage needs at least one step. With 900 steps over all
    // 72 cells, step 12 still gives 0 and step 13 gives 1.
    const int cells = std::min(stage_start_ + done * stage_length_ / stage_steps_, bar_width);
    if (cells > filled_) {
        filled_ = cells;
        draw_bar();
    }
    // Keys are polled at every step, even when no cell was added.
    if (kit_.keys().poll() && user_aborts())
        throw ComputationAborted{};
}

void ProgressWindow::draw_bar() const {
    const std::string bar = std::string(filled_, full_block) + std::string(bar_width - filled_, light_shade);
    scr_write_text_attr(bar, kit_.colours().normal_field, window_column + 2, window_row + 2);
}

bool ProgressWindow::user_aborts() {
    constexpr int abort_button = 1;
    Form question(kit_, {.window = {.column = window_column + bar_width / 2 - 16, .row = window_row},
                         .lines = {"   ^f[   Continue   ]   ^f[   Abort   ]   "},
                         .fields = {button(), button()},
                         .hot_keys = HotKeys::Choose});
    for (;;)
        if (const std::optional<int> chosen = question.run())
            return *chosen == abort_button;
}

} // namespace nuv::auxiliary
