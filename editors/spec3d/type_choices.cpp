/*
 * Builds the lists for the graph type and the source of its surface, cut down to what the graph's
 * data allow. The limits are worked out when a field is built, so a later change in the data shows
 * only in a newly built field. note_lack_of_raw_data has to run before surface_method_field, which
 * reads its flag.
 */
#include "editors/spec3d/type_choices.hpp"

#include "editors/shared/forms/list_fields.hpp"
#include "editors/shared/scaling/grid_heights.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::editors {

namespace {

// clang-format off
constexpr vocabulary::Words<10> type_names = {
    "SCATTER PLOT", "SPACE PLOT", "SPECTRAL PLOT", "DEVIAT'N PLOT", "TRACE PLOT",
    "LINES/RIBBONS", "BLOCK PLOT", "BOX PLOT", "SURFACE PLOT", "CONTOUR PLOT",
};
// A name's place is its code, because narrowed_list looks names up by the stored byte.
constexpr vocabulary::Words<8> method_names = {
    "RAW DATA", "LINEAR SMOOTH", "QUADR. SMOOTH", "LEAST SQUARES",
    "NEG. EXP/WGHT", "SPLINE SMOOTH", "USER FUNCTION", "FIXED",
};
// clang-format on

/// The choice of the codes from `first` to `last`. A code outside them keeps its name until another is chosen.
template <class Code>
FormField narrowed_list(Code& value, std::span<const std::string_view> names, Code first, Code last) {
    const int offset = static_cast<int>(first);
    const IntegerRef index([&value, offset] { return byte_of(value) - offset; },
                           [&value, offset](int row) { value = static_cast<Code>(row + offset); });
    // With codes 6 to 7, the first 8 names are cut to the last 2, and row 1 stores 7. A stored 2
    // would give row -4, so the cover shows its name; a code past the table has none.
    return list_field(index, names.first(byte_of(last) + 1).subspan(offset)).covered_by([&value, names] {
        return byte_of(value) < names.size() ? std::optional<std::string>(names[byte_of(value)]) : std::nullopt;
    });
}

bool fixed_grid_has_gaps(const Graph3D& graph) {
    if (graph.surface_method != SurfaceMethod::Fixed)
        return false;
    // One missing value is enough. Grids from other methods are not searched.
    return std::ranges::any_of(grid_of(graph, 0), is_missing_value);
}

/// Two views side by side show their points for one type, and their surfaces for every other.
FormField pair_type_field(PlotType3D& type) {
    // A type that is neither of the two reads as row 1, so a contour plot shows as SURFACE PLOT.
    const IntegerRef surfaces([&type] { return type == PlotType3D::Scatter ? 0 : 1; },
                              [&type](int row) { type = row == 0 ? PlotType3D::Scatter : PlotType3D::Surface; });
    return list_field(surfaces, {"SCATTER PLOT", "SURFACE PLOT"});
}

} // namespace

void note_lack_of_raw_data(Graph3D& graph) {
    const Plot3DRecord& first = deref(graph.plot_records.front());
    // Z is not tested. The flag is only set here and never cleared.
    if (graph.surface_method == SurfaceMethod::Fixed || !first.values[Axis3D::X] || !first.values[Axis3D::Y])
        graph.no_raw_data = true;
}

FormField graph_type_field(Graph3D& graph) {
    if (graph.second_surface)
        return pair_type_field(graph.type);
    // With gaps in a fixed grid the list ends at BLOCK PLOT, which leaves out boxes, surfaces and
    // contours.
    return narrowed_list(graph.type, type_names, PlotType3D::Scatter,
                         fixed_grid_has_gaps(graph) ? PlotType3D::Block : PlotType3D::Contour);
}

FormField surface_method_field(Graph3D& graph) {
    using enum SurfaceMethod;
    // FIXED is offered only while it is the current method. Without raw data the list begins at
    // USER FUNCTION, so a fixed grid then has two choices and others have one.
    return narrowed_list(graph.surface_method, method_names, graph.no_raw_data ? UserFunction : RawData,
                         graph.surface_method == Fixed ? Fixed : UserFunction);
}

} // namespace nuv::editors
