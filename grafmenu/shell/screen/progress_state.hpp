#pragma once

#include "grafmenu/shell/front_state.hpp"
#include "grafmenu/shell/screen/window.hpp"

#include <limits>
#include <optional>

namespace nuv {
class DataFile;
}

namespace nuv::grafmenu {

/// The box "Processing the data ..." and its bar.
class ProgressState {
public:
    ProgressState(Screen& screen, const FrontState& settings) : screen_(screen), settings_(settings) {}

    /// Opens the box for a count from 1 to `total`, in place of one that is still open. Its bar stands at the
    /// settings' `progress_row`, or at row 15 when that is not one of the rows 3..20.
    void begin(std::int64_t total);
    /// The same for a pass over every case of the file.
    void begin_cases(const DataFile& file);

    /// Lets the bar follow the count, and closes the box at the total. Cheap enough for every case.
    void step(std::int64_t counter) {
        if (counter >= next_) [[unlikely]]
            grow(counter);
    }

    /// The count at which the bar grows next; never below the last one stepped to.
    std::int64_t next_step() const { return next_; }

    /// Closes the box if it is open.
    void finish();

    /// Whether the box is open, so that the program computes rather than waits for its user.
    bool running() const { return window_.has_value(); }

private:
    static constexpr std::int64_t never = std::numeric_limits<std::int64_t>::max();

    void grow(std::int64_t counter);

    Screen& screen_;
    const FrontState& settings_;
    std::optional<Window> window_;
    Place bar_at_;
    std::int64_t total_ = 0;
    /// The count at which the bar grows next.
    std::int64_t next_ = never;
};

/// Keeps the progress box open for a scope, however that is left.
class [[nodiscard]] ProgressScope {
public:
    ProgressScope(ProgressState& progress, std::int64_t total) : progress_(progress) { progress.begin(total); }
    ProgressScope(ProgressState& progress, const DataFile& file) : progress_(progress) { progress.begin_cases(file); }
    ~ProgressScope() { progress_.finish(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    ProgressState& progress_;
};

} // namespace nuv::grafmenu
