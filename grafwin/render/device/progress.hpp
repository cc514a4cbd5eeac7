#pragma once

namespace nuv::grafwin {

/// Shows how far a long computation has got. It is done in phases, each of a number of steps that fill a share of the
/// bar. Any call may throw to break the computation off.
class Progress {
public:
    /// Shows the bar, or starts it afresh when it is shown already.
    virtual void open() = 0;
    /// Begins a phase of `total` steps that fills `percent` % of the bar, once the phase before is complete.
    virtual void box(int total, int percent) = 0;
    /// `step` steps of the phase are done. This is where a break is looked for, also while the bar is not shown.
    virtual void check_abort(int step) = 0;
    /// Takes the bar away.
    virtual void close() = 0;

protected:
    ~Progress() = default;
};

} // namespace nuv::grafwin
