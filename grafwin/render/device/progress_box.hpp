#pragma once

#include "grafwin/render/canvas.hpp"
#include "grafwin/render/device/progress.hpp"
#include "grafwin/render/device/scoped.hpp"

#include <memory>

namespace nuv::grafwin {

/// A progress bar in a box over the graph screen. The screen under the box comes back when it closes, at the latest
/// when the object goes, so draw the result only then. On other devices it merely looks for a break.
class ProgressBox : public Progress {
public:
    /// Not shown yet.
    explicit ProgressBox(Canvas& canvas) : canvas_(canvas) {}
    /// Shown, with one phase of so many steps over the whole bar.
    ProgressBox(Canvas& canvas, int steps);
    ~ProgressBox() { close(); }
    ProgressBox(const ProgressBox&) = delete;
    ProgressBox& operator=(const ProgressBox&) = delete;

    /// At the lower left of the device.
    void open() override { open_at({800, 800}, 18000); }
    /// With its lower left corner at a point. The box ends well before the right edge of the device.
    void open_at(Point corner, int width);
    void box(int total, int percent) override;
    /// Throws `UserBreak` when Ctrl+C was pressed.
    void check_abort(int step) override;
    void close() override { under_.reset(); }

    bool is_open() const { return under_ != nullptr; }
    /// The frame of the bar, and how much of it is filled.
    Rect bar() const { return bar_; }
    int filled() const { return filled_; }

private:
    void fill_to(int length);
    /// Draws the filled part of the bar.
    void draw_bar();
    void clear_bar();

    Canvas& canvas_;
    std::unique_ptr<SavedScreen> under_;
    Rect bar_{};
    int filled_ = 0; ///< Device units from the left of the bar. It never shrinks while the box is open.
    int phase_start_ = 0, phase_length_ = 0, phase_total_ = 0;
};

} // namespace nuv::grafwin
