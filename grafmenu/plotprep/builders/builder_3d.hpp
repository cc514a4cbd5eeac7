#pragma once

#include "grafmenu/plotprep/builders/builder.hpp"

namespace nuv::grafmenu {

/// What a 3D graph is begun with. See `Graph3D` for the fields.
struct Graph3DOptions {
    int font_index = 0;
    PlotType3D type = PlotType3D::Scatter;
    EnumArray<Axis3D, ValuesMode, 3> values_modes{{ValuesMode::Numeric, ValuesMode::Numeric, ValuesMode::Numeric}};
    SurfaceMethod method = SurfaceMethod::RawData; ///< a type with a fixed grid always gets `Fixed`
    bool second_surface = false;
    std::optional<int> sample_size; ///< of the points that a surface is fitted to
    float smoothing = default_smoothing;
    AxisLogBase log_base = AxisLogBase::Natural;
    bool spikes = false;
    bool contour = false;
    ContourStyle contour_style = ContourStyle::Lines;
    bool legend = false;
    float deviation_level = 0; ///< missing counts as 0
    std::string_view function;
};

/// What a new 3D plot is called, and how large it is.
struct Plot3DOptions {
    std::string_view name;
    std::string_view label;
    int value_count = 0;
    std::optional<int> shares_xy_with; ///< a slot with at least as many values
};

/// The coordinates of a new 3D plot, missing until the caller writes them. Shared ones are the other plot's.
struct Series3D {
    std::span<le::f32> x, y, z;
};

/// Lays out a 3D graph.
class Builder3D : public Builder {
public:
    /// Begins a graph with numbers along its three axes.
    Builder3D(Arena& arena, const Graph3DOptions& options);

    /// The family's part of the record. Scales are set by assigning to them.
    Graph3D& graph() { return record_.g3d; }
    ScaleRecord& scale(Axis3D axis) { return record_.g3d.scales[axis]; }

    /// Gives a slot its legends and its arrays.
    Series3D plot_create(int slot, const Plot3DOptions& options);

    /// Sets the size of the grid and gives its nodes, (ix, iy) at ix * rows + iy. More than `Graph3D::grid_capacity`
    /// nodes throw `ArenaFull`.
    std::span<le::f32> grid_buffer(int columns, int rows);

    /// As `Builder2D::add_axis_label`.
    bool add_axis_label(Axis3D axis, float coordinate, std::string_view text);

    /// Names the points, and has the names written beside them. Does nothing without labels.
    void alloc_labels(std::span<const std::string> labels);

    /// Marks points of plot 0, which must have been created: bit i % 8 of byte i / 8 for point i.
    void alloc_point_bits(std::span<const u8> marks);

    /// Completes the description.
    const SharedRecord& finish();

private:
    Plot3DRecord& plot(int slot) { return deref(graph().plot_records.at(static_cast<std::size_t>(slot))); }
    void store_options(const Graph3DOptions& options);
};

} // namespace nuv::grafmenu
