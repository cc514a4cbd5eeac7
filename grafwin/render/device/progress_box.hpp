#pragma once

#include "grafwin/render/canvas.hpp"
#include "grafwin/render/device/scoped.hpp"

#include <optional>

namespace nuv::grafwin {

/// A progress bar at the lower left of the graph screen, for as long as the object lives. The screen under it comes
/// back afterwards, so draw the result only then. On other devices it merely looks for a break.
class ProgressBox {
public:
    /// For work of so many steps.
    ProgressBox(Canvas& canvas, int steps);

    /// Shows that `step` steps are done. Throws `UserBreak` when Ctrl+C was pressed.
    void check_abort(int step);

private:
    Canvas& canvas_;
    std::optional<SavedScreen> under_;
    int steps_;
    int filled_ = 0; ///< The length of the bar, which never shrinks.
};

} // namespace nuv::grafwin
