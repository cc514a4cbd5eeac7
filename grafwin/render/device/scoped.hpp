#pragma once

#include "grafwin/render/device/device.hpp"

/// Guards that change something on the device and put it back when they go, also after a break or an error.
namespace nuv::grafwin {

/// Holds one attribute of the device at a value.
template <class Value, Value (Device::*get)() const, void (Device::*set)(Value)>
class [[nodiscard]] ScopedAttribute {
public:
    ScopedAttribute(Device& device, Value value) : device_(device), before_((device.*get)()) { (device.*set)(value); }
    ~ScopedAttribute() { (device_.*set)(before_); }
    ScopedAttribute(const ScopedAttribute&) = delete;
    ScopedAttribute& operator=(const ScopedAttribute&) = delete;

private:
    Device& device_;
    Value before_;
};

using ScopedLineStyle = ScopedAttribute<LineStyle, &Device::line_style, &Device::set_line_style>;
using ScopedFill = ScopedAttribute<FillStyle, &Device::fill, &Device::set_fill>;
using ScopedClip = ScopedAttribute<Rect, &Device::clip, &Device::set_clip_rect>;
using ScopedBackground = ScopedAttribute<Colour, &Device::get_color, &Device::set_color>;

/// Sends the drawing on the screen into a raster.
class [[nodiscard]] ScopedTarget {
public:
    ScopedTarget(Device& device, kit::Raster& raster)
        : workstation_(device.workstation()), before_(workstation_.set_target(&raster)) {}
    ~ScopedTarget() { workstation_.set_target(before_); }
    ScopedTarget(const ScopedTarget&) = delete;
    ScopedTarget& operator=(const ScopedTarget&) = delete;

private:
    kit::Workstation& workstation_;
    kit::Raster* before_;
};

/// Keeps the pixels of a rectangle of the screen, and puts them back.
class [[nodiscard]] SavedScreen {
public:
    SavedScreen(Device& device, Rect area) : workstation_(device.workstation()), pixels_(workstation_.save(area)) {}
    ~SavedScreen() { workstation_.restore(pixels_); }
    SavedScreen(const SavedScreen&) = delete;
    SavedScreen& operator=(const SavedScreen&) = delete;

private:
    kit::Workstation& workstation_;
    kit::Raster pixels_;
};

} // namespace nuv::grafwin
