/*
 * Draws one fixed picture that exercises the drawing calls of a Workstation, for comparing devices
 * with each other. Coordinates are absolute and laid out for a landscape page of 32768 by 24576
 * units with y growing upward: patterns and colours at the top, lines in the middle, curves,
 * clipped figures and text below. Each part sets the styles it needs, and fields it does not name
 * fall back to their defaults, so little depends on what was drawn before. The exception is the
 * clip rectangle, which has to be opened again after use.
 */
#include "tests/platform/kit/test_card.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace nuv::test {

namespace {

using namespace kit;

void outline(Workstation& station, Rect r) {
    // Replaces the caller's line style with the default and does not bring the old one back.
    station.set_line_style({});
    station.polyline({{{r.x1, r.y1}, {r.x2, r.y1}, {r.x2, r.y2}, {r.x1, r.y2}, {r.x1, r.y1}}});
}

void draw_patterns(Workstation& station) {
    for (int pattern = solid_pattern; pattern <= last_pattern; ++pattern) {
        // Twelve boxes to a row, from the top down: pattern 1 is at (600, 21800), and pattern 34
        // is the tenth box of the third row, at (24450, 16800). The last box of a full row ends at
        // x = 32150, inside the frame.
        const int x = 600 + (pattern - 1) % 12 * 2650, y = 21800 - (pattern - 1) / 12 * 2500;
        station.set_fill_style({.pattern = pattern});
        station.bar({x, y, x + 2400, y + 2200});
        outline(station, {x, y, x + 2400, y + 2200});
    }
    for (Colour colour = 1; colour < colour_count; ++colour) {
        station.set_fill_style({.colour = colour});
        station.bar({colour * 2100 - 1500, 15300, colour * 2100 + 400, 16300});
    }
}

void draw_lines(Workstation& station) {
    for (int type = 0; type <= int(LineType::ShortDashes); ++type) {
        const int y = 14400 - type * 700;
        station.set_line_style({.type = LineType(type)});
        station.polyline({{{600, y}, {7000, y}}});
        station.set_line_style({.type = LineType(type), .width = 130, .colour = 4});
        station.polyline({{{7600, y}, {15000, y}}});
    }
    for (int step = 0; step < 6; ++step) {
        const int x = 16000 + step * 2700;
        // Widths grow from 30 to 405 units. The path has sharp, blunt and right-angled bends, so
        // the joins of wide lines are compared too.
        station.set_line_style({.width = 30 + step * 75, .colour = 2});
        station.polyline({{{x, 10300}, {x + 600, 14300}, {x + 1200, 11000}, {x + 2000, 11000}, {x + 2000, 14000}}});
    }
}

void draw_curves(Workstation& station) {
    station.set_fill_style({.colour = 3});
    station.pie({{2600, 7200}, 2000, 2000}, {300, 2700});
    station.set_fill_style({.pattern = 12, .colour = 2});
    station.pie({{7800, 7200}, 2600, 1700});
    station.set_line_style({.type = LineType::DashDot, .width = 80});
    // Angles are in tenths of a degree. Here the start is greater than the end, a case that the
    // pie from 300 to 2700 does not cover.
    station.arc({{13000, 7200}, 2000, 2000}, {2700, 1800});
}

void draw_clipped_figures(Workstation& station) {
    const Rect window{17000, 1500, 31000, 9000};
    station.set_clip(window);
    std::vector<Point> star;
    for (int i = 0; i < 200; ++i) {
        // The radius swings between 2300 and 5300 ten times in a turn, which makes a concave star
        // of ten points. It reaches left to x = 14200, beyond the window's edge at 17000, so
        // clipping has to cut through several points.
        const double angle = i * std::numbers::pi / 100, radius = 3800 + 1500 * std::cos(10 * angle);
        star.push_back({19500 + int(radius * std::cos(angle)), 5000 + int(radius * std::sin(angle))});
    }
    station.set_fill_style({.colour = 6});
    station.fill_area(star);
    station.set_line_style({.width = 400, .colour = 7});
    station.arc({{29500, 7000}, 3000, 3000});
    station.set_text_style({.height = 1000});
    station.text({26000, 1200}, "clipped text");
    // The clip stays in force until it is set again. Without this the texts drawn next, which
    // start left of the window, would be lost.
    station.set_clip({0, 0, station.info().max_x, station.info().max_y});
    outline(station, window);
}

void draw_texts(Workstation& station) {
    for (const int angle : {0, 900, 1800, 2700}) {
        station.set_text_style({.angle = angle, .v_align = VAlign::Half});
        // All four turns share one anchor, and the leading space keeps their letters apart around
        // it.
        station.text({2600, 2600}, " Turn");
    }
    station.set_text_style({});
    // Parentheses and the backslash have a meaning inside PostScript strings, and the bytes from
    // \x82 up lie outside ASCII, so a driver must escape or translate them.
    station.text({5500, 3600}, "Caf\x82 (50%) \xF1 \xEE \xF3 \xAB \xC9\xCD\xBB\\");
    station.set_text_style({.colour = 4, .height = 1000, .h_align = HAlign::Right});
    station.text({15500, 1200}, "Test card");
}

} // namespace

// The station is left open with changed styles and a clip of the whole device. The caller has to
// close it for a file to be written.
void draw_test_card(Workstation& station) {
    station.clear();
    outline(station, {0, 0, station.info().max_x, station.info().max_y});
    draw_patterns(station);
    draw_lines(station);
    draw_curves(station);
    draw_clipped_figures(station);
    draw_texts(station);
}

} // namespace nuv::test
