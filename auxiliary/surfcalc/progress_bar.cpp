/*
 * Draws a bar of text cells that fills as the work goes on, and lets a key press interrupt it.
 * stage sets aside a run of cells, step turns finished steps into filled cells, and draw paints
 * their shared count, done_. Steps reported before the first stage fill nothing.
 */
#include "auxiliary/surfcalc/progress_bar.hpp"

#include "common/forms/fields.hpp"
#include "platform/machine/code_page.hpp"

#include <algorithm>

namespace nuv::auxiliary {

namespace {

constexpr int widest_bar = 78;

} // namespace

ProgressBar::ProgressBar(FormKit& kit, BarWindow window) : kit_(kit), window_(std::move(window)) {
    window_.width = std::min(window_.width, widest_bar);
    open();
}

void ProgressBar::open() {
    done_ = stage_first_ = stage_cells_ = stage_steps_ = 0;
    if (shown_)
        return draw();
    cursor_.emplace();
    shown_.emplace(kit_, FormMarkup{window_.message, std::string(window_.width + 2, ' ')},
                   Placement{.column = window_.column, .row = window_.row, .frame = window_.frame});
    scr_park_cursor();
    draw();
    kit_.keys().flush();
}

// Undoes open in reverse, the window before the cursor. A second call finds both empty, so the
// destructor may follow an explicit close.
void ProgressBar::close() {
    shown_.reset();
    cursor_.reset();
}

void ProgressBar::stage(Progress::Stage next) {
    // The stage before counts as finished even if its last steps were never reported.
    if (stage_steps_ > 0)
        done_ = std::max(done_, stage_first_ + stage_cells_);
    stage_first_ = done_;
    stage_cells_ = (next.percent * window_.width * 8 + 4) / 800;
    stage_steps_ = std::max(next.steps, 1);
}

bool ProgressBar::step(int done) {
    if (!shown_)
        return false;
    // The product is taken in 64 bits because steps times cells can exceed an int.
    const auto reached = static_cast<int>(stage_first_ + std::int64_t{done} * stage_cells_ / std::max(stage_steps_, 1));
    done_ = std::max(done_, reached);
    draw();
    return kit_.keys().poll() && user_aborts();
}

void ProgressBar::draw() const {
    const int full = std::min(done_, window_.width);
    const std::string bar =
        std::string(full, machine::glyph::full_block) + std::string(window_.width - full, machine::glyph::light_shade);
    scr_write_text_attr(bar, kit_.colours().normal_field, window_.column + 2, window_.row + 2);
}

bool ProgressBar::user_aborts() {
    constexpr int abort_button = 1;
    Form question(kit_, {.window = {.column = window_.column + window_.width / 2 - 16, .row = window_.row},
                         .lines = {"   ^f[   Continue   ]   ^f[   Abort   ]   "},
                         .fields = {button(), button()},
                         .hot_keys = HotKeys::Choose});
    // A run that ends without a choice asks again.
    for (;;)
        if (const std::optional<int> chosen = question.run())
            return *chosen == abort_button;
}

} // namespace nuv::auxiliary
