/*
 * Writes the lines above a graph into its title items and remembers them, so that a later text can
 * join an earlier line once none is free. Each added line passes through set_line, which cuts it
 * and updates both the stored copy and the graph. The order of calls is the order of the lines, so
 * the markers for fits take what earlier calls have left.
 */
#include "grafmenu/plotprep/labels/titles.hpp"

#include "common/graph/fit_titles.hpp"

namespace nuv::grafmenu {
namespace {

constexpr std::size_t longest_line = 79;

constexpr EnumArray<FitType, std::string_view, 9> fit_titles{{
    "",
    "Linear fit",
    "Logarithmic fit",
    "Exponential fit",
    "Spline fit",
    "Polynomial fit",
    "Least Square fit",
    "Expon. Smooth fit",
    "Custom Function",
}};

bool has_panels(const Preparation& prep) {
    return prep.request.type() == GraphType::Multiplots && prep.group_count > 0;
}

/// The line stands whether the selection leaves cases out or only marks them.
bool shows_selection(const Preparation& prep) {
    constexpr std::uint8_t without_title = 255;
    return prep.data.selection.active && prep.request.options.selection_title != without_title;
}

std::string selection_title_line(const SelectionProgram& selection) {
    return (selection.include ? "INCLUDED IF " : "EXCLUDED IF ") + selection.text;
}

} // namespace

// With panels the lines end before y_category, because axis_title_items puts an axis title there.
TopTitles::TopTitles(const Preparation& prep, Builder& graph)
    : prep_(prep), graph_(graph), line_count_(has_panels(prep) ? title::y_category : title::top_count) {}

void TopTitles::add(std::string_view text) {
    if (free_lines() == 0) {
        share_line(text);
        return;
    }
    lines_.emplace_back();
    set_line(lines_.size() - 1, text);
}

void TopTitles::add_unclaimed(std::string_view text) {
    if (free_lines() > 0)
        graph_.set_title(title::top + static_cast<int>(lines_.size()), text.substr(0, longest_line));
}

void TopTitles::set_line(std::size_t line, std::string_view text) {
    lines_[line] = text.substr(0, longest_line);
    graph_.set_title(title::top + static_cast<int>(line), lines_[line]);
}

/// Takes the lowest line that is short enough. Failing that, the top line is cut.
void TopTitles::share_line(std::string_view text) {
    // A text of 10 characters becomes an addition of 13 and needs a line of at most 66. An
    // addition of 79 or more leaves no room, so it replaces the top line unless a lower one is
    // empty.
    const std::string addition = ";  " + std::string(text);
    const std::size_t room = longest_line - std::min(addition.size(), longest_line);
    std::size_t line = lines_.size() - 1;
    // Lines that hold the marker are passed over, since the graph window writes formulas into
    // them.
    while (line > 0 && (lines_[line].size() > room || lines_[line] == fit_marker))
        --line;
    set_line(line, lines_[line].substr(0, room) + addition);
}

void TopTitles::add_standard(bool reads_cases) {
    if (prep_.request.job_header)
        add(*prep_.request.job_header);
    if (prep_.request.graph_header)
        add(*prep_.request.graph_header);
    if (reads_cases && shows_selection(prep_))
        add(selection_title_line(prep_.data.selection.program));
}

void TopTitles::add_fit_markers(int count) {
    // The test for a free line keeps a marker from being joined to another text by share_line.
    for (int i = 0; i < count && free_lines() > 0; ++i)
        add(fit_marker);
}

void TopTitles::fit_marker_2d(int formulas, FitType fit) {
    if (prep_.options.display_function)
        add_fit_markers(formulas);
    else
        fit_name(fit);
}

void TopTitles::fit_marker_3d(int views) {
    // With 3 views, 4 free lines and a group_count of 2, two markers are set; a result of zero or
    // less sets none.
    if (prep_.options.display_function)
        add_fit_markers(std::min(views, free_lines() - prep_.group_count));
}

void TopTitles::fit_name(FitType type) {
    if (type != FitType::Off)
        add(fit_titles[type]);
}

AxisTitleItems axis_title_items(const Preparation& prep) {
    if (has_panels(prep))
        return {.x = title::x_category, .y = title::y_category};
    return {.x = title::x_axis, .y = title::left_y_axis};
}

} // namespace nuv::grafmenu
