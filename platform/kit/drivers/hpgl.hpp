#pragma once

#include "platform/kit/drivers/page.hpp"

#include <optional>

namespace nuv::kit {

/// HPGL: a plot of 250 by 187.5 mm for a plotter with seven pens: black, red, green, blue, cyan, magenta and yellow.
/// Areas and wide lines are hatched closely. A pen cannot erase, so nothing is drawn in the colour of the paper.
class HpglDriver final : public PageDriver {
public:
    using PageDriver::PageDriver;

private:
    int pattern_stroke_width() const override;
    std::string document(const std::string& body) const override;
    void forget_attributes() override;
    void put_line(const Path& line, Pen pen) override;
    void put_strokes(std::span<const Segment> strokes, Pen pen) override;
    void put_area(const Path& area, Colour colour) override;
    bool put_character(const Character& character) override;

    /// Takes the pen for a colour; false for the paper's.
    bool take_pen(Colour colour);
    void plot(const Path& line);
    Vertex on_sheet(Vertex place) const;

    std::optional<int> pen_;
};

} // namespace nuv::kit
