#pragma once

#include "platform/machine/internal/hardware.hpp"

#include <string>
#include <vector>

namespace nuv::package {

/// A picture of the display, top row first. Each pixel is a text colour.
struct Frame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Whether what blinks, the cursor included, shows at the moment.
enum class Blink { On, Off };

/// Whether the picture may depend on the `Blink`.
bool anything_blinks(const machine::Display& display);

/// What the display shows.
Frame render(const machine::Display& display, Blink blink = Blink::On);

/// False when the file could not be written.
[[nodiscard]] bool write_png(const Frame& frame, const std::string& path);

} // namespace nuv::package
