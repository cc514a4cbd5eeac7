#pragma once

#include "grafmenu/plotprep/builders/plot_settings.hpp"
#include "grafmenu/plotprep/lines/line_rows.hpp"

#include <string>

/// Which series a line plot, a sequential chart or a range chart has, and how each is drawn.
namespace nuv::grafmenu {

/// One series, made of one column of the rows.
struct LineSeries {
    int column;
    std::string name{};  ///< the first legend line
    std::string label{}; ///< the second
    YSide side = YSide::Left;
    PlotTypeOptions look{.type = PlotType2D::Line};
    LineOptions line{};
    FitType fit = FitType::Off;
};

/// Whether the cases run up the graph rather than along it.
bool cases_run_upwards(const Preparation& prep);

/// The fit of a line plot. A formula takes the place of a fitted function.
FitType line_fit(const Preparation& prep);

/// Whether the series tell the selected cases from the others.
bool shows_case_marks(const Preparation& prep, const LineRows& rows);

/// The series in the order of their plot slots.
std::vector<LineSeries> line_series_of(const Preparation& prep, const LineRows& rows);

} // namespace nuv::grafmenu
