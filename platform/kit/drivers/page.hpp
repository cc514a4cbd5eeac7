#pragma once

#include "platform/kit/drivers/driver.hpp"
#include "platform/kit/geometry/patterns.hpp"
#include "platform/machine/screen.hpp"

#include <string>

namespace nuv::kit {

/// Where a page goes, and how.
struct Job {
    std::string output; ///< a file or a port
    bool landscape = false;
    bool monochrome = false;
};

/// How a colour looks on white paper.
machine::Rgb paper_colour(Colour colour);

/// What the drivers of one page of vectors share. The page is kept in memory and delivered whole, or not at all.
/// Patterns, overhanging lines and characters that a device lacks become the plain shapes that every device has.
class PageDriver : public Driver {
public:
    explicit PageDriver(Job job) : job_(std::move(job)) {}

    DeviceInfo info() const final;
    void line(const Path& line, Pen pen, Rect clip) final;
    void area(const Path& area, FillStyle fill, Colour background) final;
    void character(const Character& character, Rect clip) final;
    void finish() final;

protected:
    const Job& job() const { return job_; }

    /// The grain of the patterns: a pixel of the screen, unless the device cannot draw so finely.
    virtual int pattern_stroke_width() const { return 26; }
    /// The whole output for what has been put down.
    virtual std::string document() const = 0;
    /// A solid line with round ends and joins.
    virtual void put_line(const Path& line, Pen pen) = 0;
    /// Separate strokes with square-cut ends.
    virtual void put_strokes(std::span<const Segment> strokes, Pen pen) = 0;
    /// A solid area.
    virtual void put_area(const Path& area, Colour colour) = 0;
    /// A character in the device's own font; false when it has none such.
    virtual bool put_character(const Character& character) = 0;

private:
    void put_clipped_area(const Path& area, Colour colour, Rect clip);

    Job job_;
};

} // namespace nuv::kit
