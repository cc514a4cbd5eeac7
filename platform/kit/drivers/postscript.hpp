#pragma once

#include "platform/kit/drivers/page.hpp"

#include <optional>

namespace nuv::kit {

/// PSCOLOR and PSMONO: one PostScript page of 7.5 by 10 inches, which fits both A4 and Letter.
class PostScriptDriver final : public PageDriver {
public:
    using PageDriver::PageDriver;

    void clear(Colour background) override;

private:
    std::string document() const override;
    void put_line(const Path& line, Pen pen) override;
    void put_strokes(std::span<const Segment> strokes, Pen pen) override;
    void put_area(const Path& area, Colour colour) override;
    bool put_character(const Character& character) override;

    void put_path(const Path& path);
    void use_colour(Colour colour);
    void use_pen(Pen pen);
    void put(std::string_view bytes) { body_ += bytes; }

    std::string body_;
    std::optional<Colour> colour_;
    std::optional<int> width_;
};

} // namespace nuv::kit
