#include "grafwin/render/icons/icon_legend.hpp"

#include "common/graph/fatal_error.hpp"
#include "grafwin/render/icons/face.hpp"

namespace nuv::grafwin {
namespace {

constexpr std::array<std::string_view, std::tuple_size_v<ChernoffFeatures>> feature_names{
    "face/w",     "ear/lev",    "halfface/h",   "upface/ecc", "loface/ecc", "nose/l",   "mouth/cent",
    "mouth/curv", "mouth/l",    "eyes/h",       "eyes/sep",   "eyes/slant", "eyes/ecc", "eyes/l",
    "pupils/pos", "eyebrows/h", "eyebrows/ang", "eyebrows/l", "ear/r",      "nose/w"};

std::vector<std::string> wrapped(const TextLayer& text, const IconLegend& legend, int width) {
    std::vector<std::string> lines(1);
    for (const std::string& entry : legend) {
        if (!lines.back().empty() && text.width(lines.back() + entry) > width)
            lines.emplace_back();
        lines.back() += entry;
    }
    return lines;
}

} // namespace

IconLegend face_legend(const ChernoffFeatures& features, std::span<const CodedVariable> variables) {
    IconLegend legend{" LEGEND:"};
    for (std::size_t i = 0; i < features.size(); ++i)
        if (const CodedVariable* variable = variable_of(features[i], variables))
            legend.push_back(" " + std::string(feature_names[i]) + "=" + variable->name() + " ");
    if (legend.size() == 1)
        legend.emplace_back("variables not specified!");
    return legend;
}

IconLegend position_legend(IconType type, std::span<const CodedVariable* const> shown) {
    IconLegend legend{type <= IconType::Pies ? " LEGEND (clockwise): " : " LEGEND (left to right): "};
    for (const CodedVariable* variable : shown)
        legend.push_back(variable->name() + (variable == shown.back() ? "" : ", "));
    if (shown.empty())
        legend.emplace_back(" variables not specified!");
    return legend;
}

Rect draw_icon_legend(TextLayer& text, const IconLegend& legend, TextStyle style, Rect area) {
    text.set_style(style);
    text.set_alignment(HAlign::Left, VAlign::Top);
    const std::vector<std::string> lines = wrapped(text, legend, width_of(area));

    // One line stays free between the icons and the legend.
    const Rect rest = inset(area, Margins{.bottom = (static_cast<int>(lines.size()) + 1) * text.height()});
    if (is_empty(rest))
        fatal_error(ErrorNumber::IconsFonts);
    int top = rest.y1;
    for (const std::string& line : lines)
        text.draw({area.x1, top -= text.height()}, line);
    return rest;
}

} // namespace nuv::grafwin
