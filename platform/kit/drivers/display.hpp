#pragma once

#include "platform/kit/drivers/driver.hpp"
#include "platform/kit/geometry/patterns.hpp"
#include "platform/kit/raster.hpp"

#include <bitset>
#include <map>
#include <utility>

namespace nuv::kit {

/// The middle of the screen's pixel that holds a place.
Vertex pixel_centre(Vertex place);

/// DISPLAY: draws on the machine's graphics page, which shows while the driver lives, or into a raster.
class DisplayDriver final : public Driver {
public:
    DisplayDriver();
    ~DisplayDriver() override;

    DeviceInfo info() const override;
    void clear(Colour background) override;
    void line(const Path& line, Pen pen, Rect clip) override;
    void area(const Path& area, FillStyle fill, Colour background) override;
    void character(const Character& character, Rect clip) override;
    void finish() override;

    /// The raster operations of `Workstation`.
    Raster* set_target(Raster* raster) { return std::exchange(target_, raster); }
    void copy(const Raster* source, Rect from, Point to, const CopyOptions& options, Rect clip);
    static Raster save(Rect area);
    static void restore(const Raster& raster);

private:
    using Tile = std::array<std::bitset<pattern_period>, pattern_period>;
    class Surface;

    Surface target(Rect clip);
    const Tile& tile(int pattern);

    Raster* target_ = nullptr;
    std::map<int, Tile> tiles_;
};

} // namespace nuv::kit
