#pragma once

#include "platform/kit/drivers/page.hpp"

#include <optional>

namespace nuv::kit {

/// CGM: a binary Computer Graphics Metafile of version 1 (ISO 8632-3) with one picture. The fixed font becomes areas,
/// since each reader would choose a typeface and a size of its own.
class CgmDriver final : public PageDriver {
public:
    using PageDriver::PageDriver;

    void clear(Colour background) override;

private:
    std::string document() const override;
    void put_line(const Path& line, Pen pen) override;
    void put_strokes(std::span<const Segment> strokes, Pen pen) override;
    void put_area(const Path& area, Colour colour) override;
    bool put_character(const Character& character) override;

    void use_pen(Pen pen);
    void put(std::string_view bytes) { body_ += bytes; }

    std::string body_;
    std::optional<Pen> pen_;
    std::optional<Colour> fill_colour_;
};

} // namespace nuv::kit
