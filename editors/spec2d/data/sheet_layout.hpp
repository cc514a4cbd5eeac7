#pragma once

#include "common/forms/form.hpp"

/// Where the fields of DATA/LAYOUT stand.
namespace nuv::editors::sheet {

/// The plots that stand side by side, and the points that each shows.
inline constexpr int column_count = 3;
inline constexpr int point_rows = 10;

/// What a row of fields is about, from the top down.
enum class Subject {
    PlotNumber,
    Name,
    Label,
    Side,
    Point,
    Type,
    Pattern,
    Figures,
    Fit,
    FirstOption,
    SecondOption,
    ThirdOption,
};

/// The place of a field.
struct Cell {
    Subject subject;
    int point_row = 0; ///< Which of the rows of points.
    int column = 0;    ///< The number of a row of points stands in `number_column`.
    int position = 0;  ///< Among the fields of its row and column.
    int line = 0;      ///< Of the screen.
    int lane = 0;      ///< Up and Down keep to a lane where they can: 0 for values, 1 for colours and y, 2 for sizes.
};
inline constexpr int number_column = -1;

/// The mark-up of the screen, and a cell for each of its fields.
struct Layout {
    FormMarkup lines;
    std::vector<Cell> cells;

    Layout();

    /// The first field of a subject in a column.
    int field_of(Subject subject, int column) const;

    /// The next field that can be entered above (-1) or below (+1) the form's current one, in its column.
    std::optional<int> vertical_neighbour(const Form& form, int step) const;
};

/// The last line of the screen, which tells where Ctrl-D leads.
std::string footer(bool in_points);

} // namespace nuv::editors::sheet
