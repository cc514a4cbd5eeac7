#pragma once

#include "auxiliary/surfcalc/progress_bar.hpp"
#include "records/shared_record.hpp"

namespace nuv::auxiliary {

/// Gives the computation up: back to GENERAL/LAYOUT of spec3d when that ran last, else to the menu.
[[noreturn]] void abandon_computation(SharedRecord& record);

/// surfcalc's bar, at which the user may give the computation up.
class SurfcalcProgress final : public Progress {
public:
    SurfcalcProgress(FormKit& kit, SharedRecord& record, BarWindow window)
        : bar_(kit, std::move(window)), record_(record) {}

    void stage(Stage next) override { bar_.stage(next); }

    /// An Abort ends the program through `abandon_computation`.
    void step(int done) override;

private:
    ProgressBar bar_;
    SharedRecord& record_;
};

/// Opens the bar with "Computations in progress...".
SurfcalcProgress surfcalc_progress_open(FormKit& kit, SharedRecord& record);

} // namespace nuv::auxiliary
