#pragma once

#include "grafwin/render/canvas.hpp"
#include "grafwin/render/device/scoped.hpp"

#include <optional>

namespace nuv::grafwin {

/// A progress bar at the lower left of the graph screen, for as long as the object lives. The screen under it comes
/// back afterwards, so draw the result only then. On other devices it merely looks for a break.
class ProgressBox {
public:
    explicit ProgressBox(Canvas& canvas);

    /// A stretch of the work.
    struct Phase {
        int steps;
        int percent = 100; ///< Of the bar.
    };

    /// Completes the phase before, and begins another.
    void begin(Phase phase);
    /// Shows that `step` steps of the phase are done. Throws `UserBreak` when Ctrl+C was pressed.
    void check_abort(int step);

private:
    void fill_to(int length);

    Canvas& canvas_;
    std::optional<SavedScreen> under_;
    Rect bar_;
    int filled_ = 0;
    int phase_start_ = 0, phase_length_ = 0, phase_steps_ = 0;
};

} // namespace nuv::grafwin
