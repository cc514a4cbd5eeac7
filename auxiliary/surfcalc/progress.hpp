#pragma once

namespace nuv::auxiliary {

/// Thrown when the user gives a computation up.
struct ComputationAborted {};

/// Is told how a computation gets on.
class Progress {
public:
    /// A stretch of the work.
    struct Stage {
        int steps;
        int percent; ///< Of the whole.
    };

    virtual ~Progress() = default;

    /// Begins a stage where the one before has got to.
    virtual void stage(Stage next) = 0;

    /// So many steps of the stage are done. It may throw `ComputationAborted`.
    virtual void step(int done) = 0;
};

} // namespace nuv::auxiliary
