#pragma once

#include "platform/kit/geometry/path.hpp"

namespace nuv::kit {

/// Opaque areas, laid one upon another, and what they leave to be seen of the lines between them.
class Covers {
public:
    /// Lays an area of the device on top. It hides what lies under its edges too.
    void add(Path area);
    /// The number of areas so far, which is the layer of whatever is drawn now.
    std::size_t layer() const { return areas_.size(); }

    /// The stretches of a line in a layer that no later area hides.
    std::vector<Path> visible_parts(const Path& line, std::size_t layer) const;

private:
    struct Area {
        Path outline;
        Rect bounds;
    };

    std::vector<Interval> visible_lengths(Vertex from, Vertex direction, double length, std::size_t layer) const;

    /// The device is divided into squares, each with the numbers of the areas that reach into it, ascending.
    static constexpr int squares_across = 16;
    std::array<std::array<std::vector<std::size_t>, squares_across>, squares_across> squares_;
    std::vector<Area> areas_;
};

} // namespace nuv::kit
