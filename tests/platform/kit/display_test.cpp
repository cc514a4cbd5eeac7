/*
 * Draws figures through a Workstation on the display of a test machine and judges them by the
 * pixels left in the graphics buffer. Figures are given in device units, made from pixel
 * positions, while the checks read the buffer back as text colours. Counts run over the whole
 * buffer, so a right total also speaks against stray pixels elsewhere. Each test gets its own
 * machine and newly opened screen, so no drawing carries over from another test.
 */
#include "platform/kit/workstation.hpp"
#include "platform/machine/screen.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

namespace nuv::kit {
namespace {

// The text colours that the kit's colours 1, 2 and 4 show as.
constexpr int white = 15, red = 4, blue = 1;

/// The middle of a pixel, and a rectangle from one to another.
Point at(int column, int row) {
    // A pixel is 128/5 = 25.6 units wide (32768 units over 1280 pixels), and 13 more lands near
    // its middle: column 100 gives 2573, between 2560 and 2585.6.
    return {column * 128 / 5 + 13, row * 128 / 5 + 13};
}
Rect box(Point low, Point high) {
    return {low.x, low.y, high.x, high.y};
}

class Display : public testing::Test {
protected:
    static int pixel(int column, int row) {
        // Kit rows count upward from the bottom but the buffer starts with the top row, so row 0
        // is read from buffer row 959.
        return machine::graphics_pixels()[(machine::graphics_height - 1 - row) * machine::graphics_width + column];
    }
    static long count(int value) {
        const auto pixels = machine::graphics_pixels();
        return std::count(pixels.begin(), pixels.end(), value);
    }
    static std::string snapshot() { return {machine::graphics_pixels().begin(), machine::graphics_pixels().end()}; }

    // The machine must be declared before the screen, so that it exists when the display is opened
    // and is destroyed after it.
    test::TestMachine machine_;
    Workstation screen_{Device::Display};
};

TEST_F(Display, ShowsGraphicsUntilClosed) {
    EXPECT_TRUE(machine::in_graphics_mode());
    screen_.bar({0, 0, screen_.info().max_x, screen_.info().max_y});
    EXPECT_EQ(count(white), 1280 * 960);
    screen_.close();
    EXPECT_FALSE(machine::in_graphics_mode());
}

TEST_F(Display, LinesHaveTheirWidthInBothDirections) {
    for (const int pixels : {1, 2, 3, 8}) {
        screen_.clear();
        // The division cuts off: 1 pixel becomes 25 units and 8 become 204, each a little under
        // the true width, and must still come out as whole pixels.
        screen_.set_line_style({.width = pixels * 128 / 5});
        screen_.polyline({{at(100, 100), at(300, 100), at(300, 300)}});
        int across_level = 0, across_upright = 0;
        for (int offset = -20; offset <= 20; ++offset) {
            across_level += pixel(200, 100 + offset) == white;
            across_upright += pixel(300 + offset, 200) == white;
        }
        EXPECT_EQ(across_level, pixels);
        EXPECT_EQ(across_upright, pixels);
    }
}

TEST_F(Display, AllLineTypesAndPatternsDiffer) {
    std::set<std::string> pictures;
    for (int type = 0; type < 7; ++type) {
        screen_.clear();
        screen_.set_line_style({.type = LineType(type)});
        screen_.polyline({{at(0, 5), at(400, 5)}});
        pictures.insert(snapshot());
    }
    for (int pattern = 1; pattern <= 34; ++pattern) {
        screen_.set_fill_style({.pattern = pattern});
        // The screen is not cleared between patterns. Each bar covers the same area, including the
        // last line at row 5, so a picture differs from the one before only if the bar replaces
        // what lies under it.
        screen_.bar(box(at(0, 0), at(400, 100)));
        pictures.insert(snapshot());
    }
    EXPECT_EQ(pictures.size(), 7u + 34u);
}

TEST_F(Display, AClippedConcaveAreaFallsApartCleanly) {
    screen_.set_clip(box(at(0, 50), at(500, 500)));
    // The area is two legs joined at rows 10 to 30. The clip starts at row 50 and cuts the joint
    // away, leaving two separate pieces of 20 by 50 pixels with nothing between them.
    screen_.fill_area(
        {{at(10, 10), at(89, 10), at(89, 99), at(70, 99), at(70, 30), at(29, 30), at(29, 99), at(10, 99)}});
    EXPECT_EQ(count(white), 2 * 20 * 50);
}

TEST_F(Display, NothingLeavesTheClipRectangle) {
    // The corners are given high one first, and must still mean columns and rows 100 to 199. The
    // extreme coordinates that follow would overflow plain int sums and differences.
    screen_.set_clip(box(at(199, 199), at(100, 100)));
    screen_.set_line_style({.width = 1000});
    screen_.polyline({{{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, at(150, 150), at(150, 0)}});
    screen_.arc({at(150, 150), INT_MAX, INT_MIN}, {INT_MIN, INT_MAX});
    screen_.set_text_style({.height = INT_MAX, .angle = INT_MIN});
    screen_.text(at(90, 90), "\xDB\xDB");
    screen_.text({INT_MAX, INT_MIN}, "far away");
    const Raster whole({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 1);
    screen_.copy(&whole, whole.area(), at(-5, -5));
    screen_.copy(&whole, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MAX, INT_MIN});
    screen_.pie({at(150, 150), 32767, 32767});
    EXPECT_EQ(count(white), 100 * 100);
}

TEST_F(Display, EmptyFiguresDrawNothing) {
    screen_.polyline({});
    screen_.polyline({{at(5, 5)}});
    screen_.fill_area({{at(5, 5), at(50, 50)}});
    screen_.pie({at(50, 50), 0, 0});
    // Equal start and end angles mean an empty pie, not a full circle.
    screen_.pie({at(50, 50), 900, 900}, {450, 450});
    screen_.text(at(5, 5), "");
    screen_.restore(Raster({-900, -900, -100, -100}, 1));
    EXPECT_EQ(count(0), 1280 * 960);
}

TEST_F(Display, TextFillsItsExtentAtEveryQuarterTurn) {
    for (const int angle : {0, 900, 1800, 2700}) {
        screen_.clear();
        screen_.set_text_style({.angle = angle, .h_align = HAlign::Centre, .v_align = VAlign::Top});
        screen_.text(at(600, 400), "\xDB\xDB\xDB");
        EXPECT_EQ(count(white), 3 * 16 * 32) << angle;
        // Filling the reported corners with colour 0 must wipe out the text entirely, so an extent
        // that is too small or turned about the wrong point leaves white pixels.
        const auto corners = screen_.text_extent(at(600, 400), "\xDB\xDB\xDB").corners;
        screen_.set_fill_style({.colour = 0});
        screen_.fill_area(corners);
        EXPECT_EQ(count(white), 0) << angle;
    }
}

TEST_F(Display, AMarkerIsStampedFromARasterWithoutItsSurround) {
    Raster marker(box(at(0, 0), at(9, 9)), 4);
    screen_.set_target(&marker);
    screen_.set_fill_style({.colour = 2});
    // The bar runs to column 20 but the raster ends at column 9, which leaves columns 4 to 9 of
    // rows 4 and 5: the 12 red pixels expected below.
    screen_.bar(box(at(4, 4), at(20, 5)));
    screen_.set_target(nullptr);
    EXPECT_EQ(count(red), 0);

    screen_.copy(&marker, marker.area(), at(100, 200), {.transparent = 4});
    EXPECT_EQ(count(red), 6 * 2);
    EXPECT_EQ(pixel(104, 204), red);
    EXPECT_EQ(count(blue), 0);
}

TEST_F(Display, WritingModesMakeReverseVideo) {
    const Rect field = box(at(10, 10), at(29, 19));
    screen_.set_fill_style({.colour = 2});
    screen_.bar(box(at(12, 12), at(13, 13)));

    Raster mask(field, 0);
    screen_.set_target(&mask);
    // Copies the screen into the mask. Pixels of colour 2 are skipped and stay 0, and all others
    // become 15, whatever colour they had.
    screen_.copy(nullptr, field, at(10, 10), {.transparent = 2, .mode = WritingMode::AllOnes});
    screen_.set_target(nullptr);
    screen_.bar(field);
    // Skipping 15 lets only the four zeros through, so the square shows black on the red field:
    // 200 - 4 red pixels.
    screen_.copy(&mask, field, at(10, 10), {.transparent = 15});

    EXPECT_EQ(pixel(12, 12), 0);
    EXPECT_EQ(count(red), 20 * 10 - 4);
}

TEST_F(Display, ManySavedAreasComeBackInReverseOrder) {
    screen_.set_fill_style({.pattern = 30, .colour = 3});
    screen_.bar({0, 0, 32767, 24575});
    const std::string before = snapshot();
    screen_.set_fill_style({});
    std::vector<Raster> saved;
    for (int i = 0; i < 255; ++i) {
        // The areas overlap and run over the edges: the first starts at (-500, -300), and the last
        // at x = 32774, wholly beyond the right edge at 32767.
        const Rect area{i * 131 - 500, i * 97 - 300, i * 131 + 900, i * 97 + 700};
        saved.push_back(screen_.save(area));
        screen_.bar(area);
    }
    // Each raster holds the bars drawn before it was saved, so only the last saved first order
    // uncovers the old picture.
    std::for_each(saved.rbegin(), saved.rend(), [&](const Raster& raster) { screen_.restore(raster); });
    EXPECT_TRUE(snapshot() == before);
}

} // namespace
} // namespace nuv::kit
