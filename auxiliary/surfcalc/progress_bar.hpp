#pragma once

#include "auxiliary/surfcalc/progress.hpp"
#include "common/dialogs/popups.hpp"

#include <optional>

namespace nuv::auxiliary {

/// Where a bar stands and what it says above itself.
struct BarWindow {
    int column = 0, row = 0;
    int width = 0; ///< In cells, at most 78.
    Frame frame = Frame::Single;
    std::string message;
};

/// A message above a bar of full blocks, open for as long as the object lives unless closed before. Each stage owns a
/// share of the bar, which its steps fill in proportion. A key pressed during a step brings up the choice of Continue
/// and Abort.
class ProgressBar {
public:
    ProgressBar(FormKit& kit, BarWindow window);
    ~ProgressBar() { close(); }
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    /// Shows the bar empty. A bar that is open already is only drawn again.
    void open();

    /// Puts back what was under the bar.
    void close();

    void stage(Progress::Stage next);

    /// Fills the bar so far. True when the user chooses Abort; nothing happens while the bar is closed.
    bool step(int done);

private:
    void draw() const;
    bool user_aborts();

    FormKit& kit_;
    BarWindow window_;
    std::optional<SavedCursor> cursor_;
    std::optional<TextWindow> shown_;
    int done_ = 0; ///< Cells, like the next two.
    int stage_first_ = 0;
    int stage_cells_ = 0;
    int stage_steps_ = 0; ///< 0 before the first stage.
};

} // namespace nuv::auxiliary
