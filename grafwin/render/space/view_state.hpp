#pragma once

#include "grafwin/render/canvas.hpp"
#include "grafwin/render/space/geometry/box_space.hpp"
#include "grafwin/render/space/geometry/camera.hpp"
#include "grafwin/render/space/geometry/height_grid.hpp"

namespace nuv::grafwin {

/// How much of a graph is drawn.
enum class Detail {
    Full,
    Preview, ///< The mini-graph of ROTATE: no texts, and a sample of the data.
};

/// One view of a 3D graph, fitted into a rectangle: what everything that draws in it reads. It draws what is given in
/// the box's space.
struct ViewState {
    Canvas& canvas;
    const Graph3D& graph;
    const BoxSpace& space;
    Camera camera;
    Viewport viewport;
    Detail detail;
    const PreviewGrids* preview_grids = nullptr;

    /// Where a point appears on the device.
    Point project_device(Vec3 point) const { return viewport.to_device(camera.project_plane(point)); }

    /// A line in the device's line style.
    void line(Vec3 from, Vec3 to) const { canvas.device.line(project_device(from), project_device(to)); }
    /// The device's pen at a place, and a line from it to another, as `Device::move_to` and `Device::line_to`.
    void move_to_3d(Vec3 place) const { canvas.device.move_to(project_device(place)); }
    void line_to_3d(Vec3 place) const { canvas.device.line_to(project_device(place)); }
    /// A filled quadrilateral with a solid outline.
    void facet(const std::array<Vec3, 4>& corners, FillStyle fill, Pen border) const;

    /// The place in the box that lies at fractions of its X and Y sides, at a level.
    Vec3 at_fractions(RealPoint fractions, double level) const;
    /// The reverse, for the plan of any place.
    RealPoint fractions_of(Vec3 point) const;

    /// As `Canvas::check_user_break`. A preview is over at once, and leaves the keys to ROTATE.
    void check_user_break() const;
    /// Drops the keys typed ahead. Ctrl+C breaks a drawing off, but only stops a preview: then the result is false.
    bool drop_keys() const;
};

} // namespace nuv::grafwin
