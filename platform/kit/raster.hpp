#pragma once

#include "platform/kit/types.hpp"

#include <optional>
#include <vector>

namespace nuv::kit {

/// Off-screen pixels that stand for a rectangle of the screen and are addressed in the screen's coordinates.
class Raster {
public:
    /// Makes the pixels of the part of `area` that lies on the screen, all in `colour`.
    Raster(Rect area, Colour colour);

    /// The rectangle that it stands for, cut to the screen.
    Rect area() const { return area_; }

private:
    friend class DisplayDriver;

    Rect area_;
    std::vector<std::uint8_t> pixels_;
};

/// What a copied pixel becomes: itself, colour 0 or colour 15.
enum class WritingMode : std::uint8_t { Replace, AllZeros, AllOnes };

/// How pixels are copied.
struct CopyOptions {
    std::optional<Colour> transparent; ///< source pixels of this colour are not copied
    WritingMode mode = WritingMode::Replace;
};

} // namespace nuv::kit
