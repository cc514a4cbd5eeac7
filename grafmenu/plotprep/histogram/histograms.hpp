#pragma once

#include "grafmenu/plotprep/builders/graph_description.hpp"
#include "grafmenu/plotprep/preparation.hpp"

/// The graphs that show a count, or a mean, for each category of a variable.
namespace nuv::grafmenu {

/// Prepares the regular, smoothed, cumulative, multiple, double-Y, hanging, normal/observed and categorized histograms.
void prep_histograms(Preparation& prep, GraphDescription& description);

/// Prepares the box plot, the box/whisker plot and their categorized form.
void prep_box_plot(Preparation& prep, GraphDescription& description);

/// Prepares the pie count and its categorized form.
void prep_pie_count(Preparation& prep, GraphDescription& description);

/// Prepares the histogram whose bars each have a fill of their own.
void prep_multi_pattern_bar(Preparation& prep, GraphDescription& description);

/// Prepares the histogram of two variables.
void prep_3d_histograms(Preparation& prep, GraphDescription& description);

} // namespace nuv::grafmenu
