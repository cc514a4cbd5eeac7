#pragma once

#include "grafwin/render/canvas.hpp"
#include "grafwin/render/multivariate/coded_variable.hpp"

namespace nuv::grafwin {

/// One text of an icon legend, and the width that it takes on its line, which may differ a little from its own.
struct LegendEntry {
    std::string text;
    std::string measured;
};

/// The legend of an icon graph: its heading, and then the entries that follow it as on a line of text.
struct IconLegend {
    std::string heading;
    std::vector<LegendEntry> entries;
};

/// Names the variable of each feature that has one.
IconLegend face_legend(const ChernoffFeatures& features, std::span<const CodedVariable> variables);

/// Names the variables of the other icons in the order of their positions, given as slots that may be empty.
IconLegend position_legend(IconType type, std::span<const CodedVariable* const> slots);

/// Writes a legend at the bottom of an area, on as many lines as it takes, and returns what is left above it.
/// Ends the program with `ErrorNumber::IconsFonts` when nothing is.
Rect draw_icon_legend(TextLayer& text, const IconLegend& legend, TextStyle style, Rect area);

} // namespace nuv::grafwin
