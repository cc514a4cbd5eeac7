#pragma once

#include "auxiliary/surfcalc/progress.hpp"
#include "common/dialogs/popups.hpp"

namespace nuv::auxiliary {

/// "Computations in progress..." above a bar, for as long as the object lives. A key pressed during a step brings up
/// the choice of Continue and Abort.
class ProgressWindow : public Progress {
public:
    explicit ProgressWindow(FormKit& kit);

    void stage(Stage next) override;
    void step(int done) override;

private:
    void draw_bar() const;
    bool user_aborts();

    FormKit& kit_;
    SavedCursor cursor_;
    TextWindow window_;
    int filled_ = 0; ///< Cells, like the next two.
    int stage_start_ = 0;
    int stage_length_ = 0;
    int stage_steps_ = 1;
};

} // namespace nuv::auxiliary
