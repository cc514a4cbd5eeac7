#pragma once

namespace nuv::auxiliary {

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

    /// So many steps of the stage are done. The user may give the computation up here, which ends the program.
    virtual void step(int done) = 0;
};

} // namespace nuv::auxiliary
