/*
 * Builds the text of the data sheet and, beside it, a list of cells in which entry n describes
 * field n of the form. The constructor adds the lines from top to bottom, and each line its fields
 * from left to right; that order keeps text and cells in step. The lookups then work on the cells:
 * one finds the field of a subject, the other the next field above or below that is not protected.
 */
#include "editors/spec2d/data/sheet_layout.hpp"

#include "editors/shared/layout/screen_parts.hpp"
#include "platform/machine/code_page.hpp"

#include <tuple>

namespace nuv::editors::sheet {

namespace {

/// A line of the screen: what stands at its start and in each column, and the lanes of a column's fields. The first
/// column leaves out as much of its start as the label needs.
struct Line {
    Subject subject;
    // The lanes have one digit for each slot in the column text, ^p as well as ^f; a missing or
    // extra digit would shift the numbers of all later fields.
    std::string_view label, column, lanes;
};

// clang-format off
constexpr Line heading_lines[] = {
    {Subject::PlotNumber,   "────────",         "┬─────── ^c[k]plot^c[t] ^p[_] ────────",   "0"},
    {Subject::Name,         "Legend: ",         "│ ^f[__________]            ",             "0"},
    {Subject::Label,        "        ",         "│ ^f[__________]            ",             "0"},
    {Subject::Side,         "        ",         "│x           y ^f[_____]    ",             "0"},
};
constexpr Line point_line =
    {Subject::Point,        "^p[_______] ",     "│^f[___________] ^f[___________]",         "01"};
constexpr Line menu_lines[] = {
    {Subject::Type,         "Graph type:",      "│         ^f[_____________] ",             "0"},
    {Subject::Pattern,      "Pattern/color/Σ:", "│         ^f[_________]^f[__] ^f[_] ",     "012"},
    {Subject::Figures,      "Figures/color/Σ:", "│         ^f[_________]^f[__] ^f[_] ",     "012"},
    {Subject::Fit,          "Fitted f:",        "│ ^f[_______] ^f[_________]^f[__] ^f[_] ", "0012"},
    {Subject::FirstOption,  "Options: ",        "│ ^f[_______] ^f[_________]^f[___]^f[_] ", "0012"},
    {Subject::SecondOption, "         ",        "│ ^f[_______] ^f[_________]^f[___]^f[_] ", "0012"},
    {Subject::ThirdOption,  "         ",        "│ ^f[__] ^f[____] ^f[______] ^f[_______]", "0011"},
};
constexpr std::string_view upper_rule = "────────┼───────────────────────┼───────────────────────┼───────────────────────";
constexpr std::string_view lower_rule = "────────┴───────────────────────┼───────────────────────┼───────────────────────";
// clang-format on

constexpr std::size_t label_width = 8;

void add_line(Layout& layout, const Line& line, int point_row = 0) {
    // The line is not in the list yet, so the present size is the index it will get.
    Cell cell{.subject = line.subject, .point_row = point_row, .line = static_cast<int>(layout.lines.size())};
    std::string markup = machine::from_utf8(line.label);
    // Counted after the conversion, when Σ is one character and not two bytes: "Pattern/color/Σ:"
    // has 16, so the first column loses 8. Labels that take this path need at least 8, as the
    // difference is unsigned.
    const std::size_t overlap = line.subject == Subject::Point ? 0 : markup.size() - label_width;
    if (line.subject == Subject::Point) {
        cell.column = number_column;
        layout.cells.push_back(cell);
    }
    for (cell.column = 0; cell.column < column_count; ++cell.column) {
        markup += machine::from_utf8(line.column).substr(cell.column == 0 ? overlap : 0);
        for (cell.position = 0; cell.position < std::ssize(line.lanes); ++cell.position) {
            cell.lane = line.lanes[cell.position] - '0';
            layout.cells.push_back(cell);
        }
    }
    layout.lines.push_back(markup);
}

} // namespace

Layout::Layout() : lines{heading_bar("2D GRAPHS", "DATA/LAYOUT")} {
    for (const Line& line : heading_lines)
        add_line(*this, line);
    lines.push_back(machine::from_utf8(upper_rule));
    for (int row = 0; row < point_rows; ++row)
        add_line(*this, point_line, row);
    lines.push_back(machine::from_utf8(lower_rule));
    for (const Line& line : menu_lines)
        add_line(*this, line);
}

// The first match counts, so a point gives its first row. With three columns, Side in column 2 is
// field 11. No match gives the number of cells.
int Layout::field_of(Subject subject, int column) const {
    const auto is_wanted = [&](const Cell& cell) { return cell.subject == subject && cell.column == column; };
    return static_cast<int>(std::find_if(cells.begin(), cells.end(), is_wanted) - cells.begin());
}

std::optional<int> Layout::vertical_neighbour(const Form& form, int step) const {
    const Cell& from = cells[form.current()];
    const auto remoteness = [&](int index) {
        // Compared by line first, then by lane. A step of 1 or -1 makes distances in the wanted
        // direction positive.
        return std::tuple((cells[index].line - from.line) * step, std::abs(cells[index].lane - from.lane));
    };
    std::optional<int> best;
    for (int index = 0; index < std::ssize(cells); ++index) {
        const bool on_the_way = cells[index].column == from.column && std::get<0>(remoteness(index)) > 0;
        // Seen from lane 2, a field one line on in lane 0 is (1, 2) and loses to one in lane 2
        // with (1, 0), but beats any field two lines on. The strict comparison lets the leftmost
        // win a tie.
        if (on_the_way && !form.is_protected(index) && (!best || remoteness(index) < remoteness(*best)))
            best = index;
    }
    return best;
}

std::string footer(bool in_points) {
    return footer_bar({in_points ? "^D-Menu" : "^D-Data", "^G-Gen/layout", "^I-Import", "^E-Export", "^C-Clear", "F9",
                       "<esc>-Graph", "^Q-Quit"});
}

} // namespace nuv::editors::sheet
