#pragma once

#include "grafmenu/plotprep/builders/builder_2d.hpp"
#include "grafmenu/plotprep/preparation.hpp"

/// A pie has no axes to be seen, but it is placed by their scales, and only the values on the Y scale get a slice.
namespace nuv::grafmenu {

/// The Y scale that a pie's values will be given: it is automatic, so that no slice gets lost when they are edited.
ScaleRecord pie_value_scale(ValueRange values);

/// Gives the pie of slot 0 the user's style and hides the axes. An elliptic pie stands at `centre`, in the units of
/// the axes, in every panel alike.
void place_pie(const Preparation& prep, Builder2D& graph, PointXY centre);

} // namespace nuv::grafmenu
