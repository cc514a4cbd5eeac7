/*
 * Composes the legend of an icon graph and sets it at the bottom of the area, returning what is
 * left for the icons. One of two functions makes the entries, for faces or for icons with
 * positions; drawing then breaks them into lines, reserves the height and writes them.
 */
#include "grafwin/render/icons/icon_legend.hpp"

#include "common/graph/fatal_error.hpp"
#include "grafwin/render/icons/face.hpp"

namespace nuv::grafwin {
namespace {

// Indexed like the features, so the order must be that of Feature.
constexpr std::array<std::string_view, std::tuple_size_v<ChernoffFeatures>> feature_names{
    "face/w",     "ear/lev",    "halfface/h",   "upface/ecc", "loface/ecc", "nose/l",   "mouth/cent",
    "mouth/curv", "mouth/l",    "eyes/h",       "eyes/sep",   "eyes/slant", "eyes/ecc", "eyes/l",
    "pupils/pos", "eyebrows/h", "eyebrows/ang", "eyebrows/l", "ear/r",      "nose/w"};

/// Where each entry stands: the line, counted from the top, and the x. An entry that does not fit the rest of a line
/// begins the next one, even when it does not fit that either.
std::vector<std::pair<int, int>> entry_places(const TextLayer& text, const IconLegend& legend, Rect area) {
    std::vector<std::pair<int, int>> places;
    int line = 0;
    int x = area.x1 + text.width(legend.heading);
    for (const LegendEntry& entry : legend.entries) {
        const int width = text.width(entry.measured);
        if (area.x2 - x < width) {
            ++line;
            x = area.x1;
        }
        places.emplace_back(line, x);
        x += width;
    }
    return places;
}

} // namespace

IconLegend face_legend(const ChernoffFeatures& features, std::span<const CodedVariable> variables) {
    IconLegend legend{" LEGEND:", {}};
    // A variable that drives several features is listed once for each.
    for (std::size_t i = 0; i < features.size(); ++i)
        if (const CodedVariable* variable = variable_of(features[i], variables)) {
            const std::string feature(feature_names[i]);
            legend.entries.push_back(
                {" " + feature + "=" + variable->name() + " ", feature + "  =" + variable->name()});
        }
    if (legend.entries.empty())
        legend.entries.push_back({"variables not specified!", "variables not specified!"});
    return legend;
}

IconLegend position_legend(IconType type, std::span<const CodedVariable* const> slots) {
    // The comparison relies on the order of IconType: the round kinds must not come after Pies.
    IconLegend legend{type <= IconType::Pies ? " LEGEND (clockwise): " : " LEGEND (left to right): ", {}};
    for (const CodedVariable* variable : slots)
        if (variable)
            legend.entries.push_back({variable->name() + ", ", ", " + variable->name()});
    if (legend.entries.empty())
        legend.entries.push_back({" variables not specified!", " variables not specified!"});
    else
        legend.entries.back().text.resize(legend.entries.back().text.size() - 2);
    return legend;
}

Rect draw_icon_legend(TextLayer& text, const IconLegend& legend, TextStyle style, Rect area) {
    // The style has to be set before the places are worked out, because the widths are measured in
    // it.
    text.set_style(style);
    text.set_alignment(HAlign::Left, VAlign::Top);
    const std::vector<std::pair<int, int>> places = entry_places(text, legend, area);
    // Lines never decrease from entry to entry, so the last place tells how many there are.
    const int lines = places.empty() ? 1 : places.back().first + 1;

    // One line stays free between the icons and the legend.
    const Rect rest = inset(area, Margins{.bottom = (lines + 1) * text.height()});
    if (height_of(rest) <= 0)
        fatal_error(ErrorNumber::IconsFonts);
    // Text hangs from its y. With two lines of height 10 above a bottom edge of 0, the icons end
    // at 30, the lines start at 20 and 10, and the second ends at 0.
    const int first_line = rest.y1 - text.height();
    text.draw({area.x1, first_line}, legend.heading);
    for (std::size_t i = 0; i < places.size(); ++i)
        text.draw({places[i].second, first_line - places[i].first * text.height()}, legend.entries[i].text);
    return rest;
}

} // namespace nuv::grafwin
