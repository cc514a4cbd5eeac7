#pragma once

#include "auxiliary/surfcalc/progress.hpp"
#include "common/dialogs/popups.hpp"

namespace nuv::auxiliary {

/// "Computations in progress..." above a bar of full blocks, for as long as the object lives. Each stage owns a share
/// of the bar, which its steps fill in proportion. A key pressed during a step brings up the choice of Continue and
/// Abort.
class ProgressBar : public Progress {
public:
    explicit ProgressBar(FormKit& kit);

    void stage(Stage next) override;
    void step(int done) override;

private:
    void draw() const;
    bool user_aborts();

    FormKit& kit_;
    SavedCursor cursor_;
    TextWindow window_;
    int done_ = 0; ///< Cells, like the next two.
    int stage_first_ = 0;
    int stage_cells_ = 0;
    int stage_steps_ = 0; ///< 0 before the first stage.
};

} // namespace nuv::auxiliary
