/*
 * Gives each point of a series a fill and a panel code, walking the cells in their 2D order and
 * the points within each.
 */
#include "grafmenu/plotprep/categories/cells.hpp"

#include "records/fill_style_code.hpp"

namespace nuv::grafmenu {
namespace {

/// The panel that shows a 2D cell: its row in the high byte, its column in the low.
float panel_code(std::span<const Slot> groups, int cell) {
    const int rows = groups.size() < 2 ? 1 : groups[1].categories.count();
    // With 3 rows, cell 4 lies in row 1 and column 1, which makes 257.
    const int code = cell % rows * 256 + cell / rows;
    return static_cast<float>(code);
}

float category_fill_code(int point, PointFills fills) {
    constexpr int colours_without_outline = 15;
    // Slices 0 to 14 get the numbers 2 to 16 and slice 15 gets 18, so that 1 and 17 are passed
    // over.
    const int number = fills == PointFills::Slices ? point + 2 + point / colours_without_outline : point + 1;
    return static_cast<float>(FillStyleCode::numbered(number).code());
}

} // namespace

void write_point_codes(std::span<PointXY> codes, std::span<const Slot> groups, std::span<const int> cell_sizes,
                       PointFills fills, FillRun run) {
    // The walk also stops when the codes run out, so an empty list stays untouched.
    auto code = codes.begin();
    int counted = 0;
    for (int cell = 0; cell < std::ssize(cell_sizes); ++cell) {
        if (run == FillRun::PerCell)
            counted = 0;
        for (int point = 0; point < cell_sizes[cell] && code != codes.end(); ++point)
            *code++ = {category_fill_code(counted++, fills), panel_code(groups, cell)};
    }
}

} // namespace nuv::grafmenu
