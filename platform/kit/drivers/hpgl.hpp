#pragma once

#include "platform/kit/drivers/page.hpp"
#include "platform/kit/geometry/hiding.hpp"

namespace nuv::kit {

/// HPGL: a plot of 250 by 187.5 mm for a plotter with seven pens: black, red, green, blue, cyan, magenta and yellow.
/// Areas and wide lines are hatched closely. A pen cannot erase, so what a later area hides is left out.
class HpglDriver final : public PageDriver {
public:
    using PageDriver::PageDriver;

    void clear(Colour background) override;

private:
    /// A stroke of the pen, or a label at a place.
    struct Mark {
        Path line;
        Colour colour;
        std::size_t layer;
        std::string label; ///< the commands that write it; empty for a stroke
    };

    int pattern_stroke_width() const override;
    std::string document() const override;
    void put_line(const Path& line, Pen pen) override;
    void put_strokes(std::span<const Segment> strokes, Pen pen) override;
    void put_area(const Path& area, Colour colour) override;
    bool put_character(const Character& character) override;

    void add_mark(Path line, Colour colour, std::string label = {});
    std::string label(const Character& character) const;
    std::string plot(const Path& line) const;
    Vertex on_sheet(Vertex place) const;

    std::vector<Mark> marks_;
    Covers covers_;
};

} // namespace nuv::kit
