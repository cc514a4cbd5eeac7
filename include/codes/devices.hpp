#pragma once

#include <array>
#include <cstdint>

namespace nuv {

/// The kinds of hard-copy driver.
enum class DriverClass : std::uint8_t { Printer, Plotter, Metafile };
inline constexpr std::array all_driver_classes{DriverClass::Printer, DriverClass::Plotter, DriverClass::Metafile};

/// Where the graph window draws.
enum class OutputDevice : std::uint16_t { Screen, Printer, Plotter, Metafile };

/// The driver class of a device other than the screen.
constexpr DriverClass driver_class_of(OutputDevice device) {
    return static_cast<DriverClass>(static_cast<int>(device) - static_cast<int>(OutputDevice::Printer));
}

/// What a device's output name stands for.
enum class OutputKind : std::uint8_t {
    StandardPort,
    File,
    OtherPort,
    AnyPort,     ///< in a wish: a port, whichever the device has, rather than a file
    Unset = 255, ///< in an output environment: leave the device's output as it is
};

/// Which way the page is turned.
enum class Orientation : std::uint8_t { Portrait, Landscape };

} // namespace nuv
