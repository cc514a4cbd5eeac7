#pragma once

#include "editors/spec2d/editor_2d.hpp"

/// Points as text: for each row, the x and y of each plot of a range. -9999 stands for a missing value.
namespace nuv::editors {

/// The slots from one to another, both included.
struct PlotRange {
    int from = 0, to = 0;
};

/// The plots' points, a line for each row; empty when they have none.
std::string text_of_plots(const Editor2D& editor, PlotRange range);

/// Appends a text's numbers to the plots, all from the row after the longest one's last. What was read before an error
/// stays: `BadImportFile` at a word that is no number, `NotImported` or `PartlyImported` when the arena is full.
[[nodiscard]] ErrorNumber append_text_to_plots(Editor2D& editor, PlotRange range, std::string_view text);

} // namespace nuv::editors
