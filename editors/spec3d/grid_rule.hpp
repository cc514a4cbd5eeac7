#pragma once

#include "codes/exit_code.hpp"
#include "records/shared_record.hpp"

#include <optional>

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

/// Decides, from the graph as it was when the editor began, whether its grid must be computed again.
class GridRule {
public:
    explicit GridRule(const SharedRecord& at_entry);

    /// How the user has left the screen.
    enum class Leaving { Normally, StraightToGraph };

    /// Settles `grid_valid`, the method, the grid's size and the titles that describe it. Tells whether the graph goes
    /// through surfcalc.
    ExitCode settle(SharedRecord& record, Leaving leaving) const;

private:
    void renew_fit_titles(const SharedRecord& record) const;

    GridSettings settings_;
    bool grid_was_valid_;
    std::array<std::optional<std::string>, 2> fit_texts_; ///< How the titles describe the two surfaces.
};

} // namespace nuv::editors
