#include "auxiliary/surfcalc/progress_bar.hpp"

#include "common/forms/fields.hpp"
#include "common/text/strings.hpp"
#include "platform/machine/code_page.hpp"

#include <algorithm>

namespace nuv::auxiliary {
namespace {

constexpr int window_column = 1;
constexpr int window_row = 10;
constexpr int bar_width = 72;

/// The message leaves room after it for a note that the machine has no floating-point coprocessor, which this one
/// always has.
std::string message() {
    constexpr int message_width = 51;
    return str_pad_blank(" Computations in progress... ", message_width) + " ";
}

} // namespace

ProgressBar::ProgressBar(FormKit& kit)
    : kit_(kit), window_(kit, {message(), std::string(bar_width + 2, ' ')},
                         {.column = window_column, .row = window_row, .frame = Frame::Single}) {
    scr_park_cursor();
    draw();
    kit_.keys().flush();
}

void ProgressBar::stage(Stage next) {
    if (stage_steps_ > 0)
        done_ = std::max(done_, stage_first_ + stage_cells_);
    stage_first_ = done_;
    stage_cells_ = (next.percent * bar_width * 8 + 4) / 800;
    stage_steps_ = std::max(next.steps, 1);
}

void ProgressBar::step(int done) {
    const auto reached = static_cast<int>(stage_first_ + std::int64_t{done} * stage_cells_ / std::max(stage_steps_, 1));
    done_ = std::max(done_, reached);
    draw();
    if (kit_.keys().poll() && user_aborts())
        throw ComputationAborted{};
}

void ProgressBar::draw() const {
    const int full = std::min(done_, bar_width);
    const std::string bar =
        std::string(full, machine::glyph::full_block) + std::string(bar_width - full, machine::glyph::light_shade);
    scr_write_text_attr(bar, kit_.colours().normal_field, window_column + 2, window_row + 2);
}

bool ProgressBar::user_aborts() {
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
