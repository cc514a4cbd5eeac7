#pragma once

#include "codes/exit_code.hpp"
#include "records/shared_record.hpp"

namespace nuv::editors {

/// The settings that a computed grid, and the range of its values, depend on.
struct GridSettings {
    SurfaceMethod method;
    int columns, rows;
    bool sampled;
    int sample_size;
    std::array<std::pair<float, float>, 3> limits;
    ScaleType z_type;
    std::string function; ///< Empty unless the method uses it.

    static GridSettings of(const SharedRecord& record);
    bool operator==(const GridSettings&) const = default;
};

/// The contour step and the contour map's distance, which are measured along the Z axis as it is drawn: in logarithms
/// when that is logarithmic.
struct ContourDistances {
    float step, floor_drop;
    double z_axis; ///< Its whole length, in the same unit.

    static ContourDistances of(const Graph3D& graph);
};

/// Decides, from the graph as it was when the editor began, whether its grid must be computed again.
class GridRule {
public:
    explicit GridRule(const SharedRecord& at_entry);

    /// How the user has left the screen.
    enum class Leaving { Normally, StraightToGraph };

    /// Settles `grid_valid`, the method and the grid's size, and tells whether the graph goes through surfcalc.
    ExitCode settle(SharedRecord& record, Leaving leaving) const;

private:
    void convert_contour_distances(Graph3D& graph) const;

    GridSettings settings_;
    ContourDistances distances_;
    bool grid_was_valid_;
};

} // namespace nuv::editors
