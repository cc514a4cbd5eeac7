#pragma once

#include "grafwin/render/device/geometry.hpp"
#include "grafwin/render/device/view_scale.hpp"
#include "records/devices.hpp"

namespace nuv::grafwin {

/// The part of a device that a graph fills.
struct DrawingArea {
    Rect rect;
    double base_size = 0; ///< The device length of a point, which is a 720th of the width.
    ViewScale scale;      ///< Not 1 where the page options make the picture flatter or taller than the screen's.
};

/// All of a screen or metafile.
DrawingArea whole_device_area(const kit::DeviceInfo& device);

/// What the page options ask of a printer or plotter, made smaller where it would leave the paper.
/// Ends the program with `ErrorNumber::PageArea` when they leave no room.
DrawingArea page_area_setup(const kit::DeviceInfo& device, const PageOptions& page, double screen_aspect);

} // namespace nuv::grafwin
