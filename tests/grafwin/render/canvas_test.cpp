/*
 * Most of these tests draw in device units on an emulated screen and read the result back as the
 * bounds of the ink or as raw pixels. A few work on plain arithmetic, such as the cutting of
 * floats and the placing of a page on paper. The scoped objects change the canvas or device while
 * they live and put it back at the end of their block, so the inner braces in the tests are part
 * of what is tested. Printing goes through a device of its own and is compared by its output file.
 */
#include "grafwin/render/device/progress_box.hpp"
#include "tests/grafwin/test_graph.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace nuv::grafwin {
namespace {

using test::ink_bounds;
using test::screen_pixels;

class CanvasTest : public testing::Test, public test::TestCanvas {
protected:
    /// The ink, within an area, has these edges to a pixel.
    static void expect_ink(Rect expected, std::optional<Rect> within = std::nullopt) {
        // Ink is read back in whole pixels, so an edge may miss the requested coordinate by up to
        // a pixel's width in device units.
        constexpr int pixel = 26;
        const Rect drawn = ink_bounds(within);
        EXPECT_NEAR(drawn.x1, expected.x1, pixel);
        EXPECT_NEAR(drawn.y1, expected.y1, pixel);
        EXPECT_NEAR(drawn.x2, expected.x2, pixel);
        EXPECT_NEAR(drawn.y2, expected.y2, pixel);
    }

    // The canvas belongs to a base class, which is constructed before this member, so the
    // reference binds to a finished object.
    Device& device = canvas.device;
};

constexpr kit::DeviceInfo portrait_page{.max_x = 24000, .max_y = 32000, .min_line_width = 10, .max_line_width = 1000};

// Origin and size are percentages of the paper: an origin of 50 on the page 24000 wide becomes x =
// 12000. The vertical origin counts down from the top edge, although device y runs upwards.
PageOptions page(Point origin, Size size) {
    PageOptions options{};
    options.origin_x = static_cast<float>(origin.x);
    options.origin_y = static_cast<float>(origin.y);
    options.width = static_cast<float>(size.width);
    options.height = static_cast<float>(size.height);
    return options;
}

TEST(Geometry, FloatsAreCutToTheDevice) {
    // The fraction is dropped, not rounded, and the result is held within 0 to 32767.
    EXPECT_EQ(float_to_device(-3.7), 0);
    EXPECT_EQ(float_to_device(12.9), 12);
    EXPECT_EQ(float_to_device(1e30), 32767);
    // Converting a NaN to an integer is undefined in C++, so it needs an answer of its own before
    // the cast.
    EXPECT_EQ(float_to_device(std::nan("")), 0);
    EXPECT_EQ(float_to_offset(std::nan("")), 0);
}

TEST_F(CanvasTest, LineWidthsRunFromSevenTenthsOfAPointToNinePoints) {
    // With a point of 50 units the first size is 35, the increment (450 - 35) / 9 + 0.5 = 46.61. The screen's lines
    // are 25 to 1024 units wide, which sets no bound here.
    device.rescale_text_sizes(50);
    // The first five widths are multiples of 35. The others equal 35 plus 4, 5, 6, 7 and 9
    // increments, rounded: 35 + 4 * 46.61 = 221.44 gives 221, and 35 + 9 * 46.61 = 454.5 gives
    // 455.
    const LineWidths& widths = device.steps().line_widths;
    EXPECT_THAT(widths.values, testing::ElementsAre(35, 70, 105, 140, 175, 221, 268, 315, 361, 455));
    const MarkerSizes& radii = device.steps().marker_radii;
    EXPECT_EQ(radii[0], 33);
    EXPECT_EQ(radii[4], 154);
    // An unset style is a valid index here and gives the widest line.
    EXPECT_EQ(widths[style_unset], 455);
}

TEST(DrawingArea, KeepsTheScreensProportionsAndStaysOnThePaper) {
    // Full width is 24000, and 0.75 of that is a height of 18000, hung from the top: 32000 - 18000
    // = 14000. Starting halfway across leaves 12000 by 9000.
    EXPECT_EQ(page_area_setup(portrait_page, page({0, 0}, {100, 100}), 0.75).rect, (Rect{0, 14000, 24000, 32000}));
    EXPECT_EQ(page_area_setup(portrait_page, page({50, 0}, {100, 100}), 0.75).rect, (Rect{12000, 23000, 24000, 32000}));

    // The top lies a quarter down, at 24000. Double height at full width would need 24000 * 0.75 *
    // 2 = 36000, so both sides shrink by 24000 / 36000 and the width becomes 16000.
    const DrawingArea tall = page_area_setup(portrait_page, page({0, 25}, {100, 200}), 0.75);
    EXPECT_EQ(tall.rect, (Rect{0, 0, 16000, 24000}));
    EXPECT_EQ(tall.scale.y, 2);

    // An origin at the far edge leaves no paper, and a width of 0 leaves no area.
    for (const PageOptions& bad : {page({100, 0}, {50, 50}), page({0, 100}, {50, 50}), page({0, 0}, {0, 50})})
        EXPECT_THROW(page_area_setup(portrait_page, bad, 0.75), FatalError);
}

TEST_F(CanvasTest, ViewScalesMultiplyAndComeBack) {
    const int gap = canvas.lengths().gap_m20, width = device.line_width(9);
    {
        const ScopedViewScale twice(canvas, {2, 2});
        // The lengths are whole units, so doubling before or after the rounding may differ by one.
        EXPECT_NEAR(canvas.lengths().gap_m20, 2 * gap, 1);
        EXPECT_GT(device.line_width(9), width);
        // The scales multiply to 2 * 0.5 = 1. This one is declared last and so destroyed first,
        // which undoes the nesting in the right order.
        const ScopedViewScale half(canvas, {0.5, 0.5});
        EXPECT_EQ(canvas.lengths().gap_m20, gap);
    }
    EXPECT_EQ(canvas.scale().mean(), 1);
    EXPECT_EQ(device.line_width(9), width);
    EXPECT_THROW(const ScopedViewScale flat(canvas, {0, 1}), FatalError);
}

TEST_F(CanvasTest, ALineThatIsOffDrawsNothingAndGuardsRestore) {
    device.set_line_style({.type = LineType::Off, .colour = 1, .width = 0});
    {
        const ScopedLineStyle visible(device, thin_line(2));
        // The clip cuts the line at x = 5000. It ends with the block, together with the visible
        // style.
        const ScopedClip clip(device, {0, 0, 5000, 5000});
        device.line({1000, 1000}, {9000, 1000});
    }
    // The style is off again, so this line at y = 2000 must not raise the top of the ink above
    // 1000.
    device.line({1000, 2000}, {9000, 2000});
    EXPECT_NEAR(ink_bounds().x2, 5000, 26);
    EXPECT_NEAR(ink_bounds().y2, 1000, 26);
    EXPECT_EQ(device.clip(), device.bounds());
}

TEST_F(CanvasTest, ALineFromThePenTakesThePenToItsEnd) {
    device.set_line_style(thin_line(2));
    device.move_to({3000, 3000});
    device.line_to({9000, 3000});
    device.line_to({9000, 7000});
    EXPECT_EQ(device.pen(), (Point{9000, 7000}));

    expect_ink({3000, 3000, 9000, 7000});
    // The second line starts where the first one ended.
    expect_ink({9000, 4000, 9000, 7000}, Rect{4000, 4000, 10000, 8000});
}

TEST_F(CanvasTest, AnInvisibleLineLeavesThePenWhereItIs) {
    device.set_line_style({.type = LineType::Off, .colour = 2, .width = 0});
    device.move_to({1000, 1000});
    device.line_to({9000, 1000});
    device.line_to({9000, 6000});
    EXPECT_EQ(device.pen(), (Point{1000, 1000}));
    EXPECT_EQ(ink_bounds(), Rect{});

    // For a few figures the lines show, and draw from where the pen stayed.
    {
        const ScopedLineStyle visible(device, thin_line(2));
        // The line starts at (1000, 1000), as the two invisible ones did not move the pen. Had
        // they done so, the ink would reach x = 9000.
        device.line_to({1000, 6000});
        EXPECT_EQ(device.pen(), (Point{1000, 6000}));
    }
    device.line_to({9000, 6000});
    EXPECT_EQ(device.pen(), (Point{1000, 6000}));
    expect_ink({1000, 1000, 1000, 6000});

    // A polyline takes no notice.
    device.polyline(std::array<Point, 2>{{{5000, 3000}, {9000, 3000}}});
    EXPECT_NEAR(ink_bounds().x2, 9000, 26);
}

TEST_F(CanvasTest, AMonochromePrinterGetsPatternsForColours) {
    machine.drive_c().write("cgi.cfg", "DRIVER=N:\\DRIVERS\\PSMONO.DRV\r\nPRINTER=PSMONO\r\nPSMONO=out.ps\r\n");
    // Each call prints one rectangle and reads the file after the workstation is closed. The
    // equality below also needs every run to replace out.ps and not append to it.
    const auto printed = [&](FillStyle fill) {
        Device printer(OutputDevice::Printer, "");
        printer.set_colour_patterns({hollow_pattern, solid_pattern, solid_pattern, 7});
        printer.set_fill(fill);
        printer.fill_rect({1000, 1000, 5000, 5000});
        printer.close_workstation();
        return machine.drive_c().read("out.ps");
    };
    // The list of patterns is indexed by colour: entry 3 is 7, so a solid fill in colour 3 prints
    // as pattern 7, while colour 2 stays solid.
    EXPECT_EQ(printed(solid_fill(3)), printed({.pattern = 7, .colour = 0}));
    EXPECT_NE(printed(solid_fill(3)), printed(solid_fill(2)));
}

TEST_F(CanvasTest, EachMarkerIsCentredOnItsPoint) {
    for (int type = 0; type < 10; ++type) {
        SCOPED_TRACE(type);
        // Without this the bounds would also take in the markers drawn before.
        device.clear_screen(0);
        canvas.markers.draw({.type = static_cast<MarkerType>(type), .colour = 2, .size = 6}, {10007, 9003});
        EXPECT_NEAR(centre_of(ink_bounds()).x, 10007, 30);
        EXPECT_NEAR(centre_of(ink_bounds()).y, 9003, 30);
        EXPECT_THAT(height_of(ink_bounds()), testing::AllOf(testing::Gt(280), testing::Lt(620)));
    }
    device.clear_screen(0);
    canvas.markers.draw({.type = MarkerType::None, .colour = 2, .size = 6}, {10000, 9000});
    canvas.markers.draw(unset_marker, {10000, 9000});
    EXPECT_EQ(ink_bounds(), Rect{});
}

TEST_F(CanvasTest, AnOutlinedMarkerFollowsTheBackground) {
    constexpr MarkerStyle circle{.type = MarkerType::Circle, .colour = 2, .size = 6};
    canvas.markers.draw(circle, {10000, 9000});
    // With the background changed to 1, an interior still filled with 0 from the first drawing
    // would show up among the pixels.
    device.clear_screen(1);
    canvas.markers.draw(circle, {10000, 9000});
    EXPECT_THAT(screen_pixels(), testing::Not(testing::Contains(0)));
}

TEST_F(CanvasTest, TheProgressBoxGrowsAndCtrlCPutsTheScreenBack) {
    // This gives the box something to cover, so that putting the screen back can be told from
    // merely blanking it.
    device.line({0, 0}, {20000, 2500});
    const auto before = screen_pixels();
    const auto red = [] { return static_cast<double>(std::ranges::count(screen_pixels(), 4)); };
    try {
        ProgressBox box(canvas, 10);
        box.check_abort(5);
        const double half = red();
        box.check_abort(10);
        // A lower count does not shrink the bar, so the red area still is twice that of the
        // half-filled one.
        box.check_abort(3);
        EXPECT_NEAR(red() / half, 2, 0.02);
        machine.burst("a Ctrl+C b");
        box.check_abort(10);
        FAIL();
    } catch (const UserBreak&) {
        // The box was declared inside the try block, so it was destroyed before this handler runs,
        // and the screen must be restored by then.
        EXPECT_TRUE(screen_pixels() == before);
    }
}

TEST_F(CanvasTest, TheProgressBarFillsItsPhasesInTurn) {
    ProgressBox box(canvas);
    // A phase announced before the box is open neither opens it nor counts towards the bar later.
    box.box(10, 50);
    box.check_abort(5);
    EXPECT_FALSE(box.is_open());

    box.open();
    ASSERT_EQ(width_of(box.bar()), 18000 - 400);
    // This phase of 10 steps has 50 percent of the 17600 units, which is 8800, so step 5 fills
    // 4400.
    box.box(10, 50);
    box.check_abort(5);
    EXPECT_EQ(box.filled(), 4400);
    // The next phase completes this one first.
    box.box(4, 50);
    EXPECT_EQ(box.filled(), 8800);
    // Two of four steps add half of the second 8800 to the first. Going back to step 1 would give
    // 11000, but the bar does not retreat.
    box.check_abort(2);
    EXPECT_EQ(box.filled(), 13200);
    box.check_abort(1);
    EXPECT_EQ(box.filled(), 13200);
    // The shares now add up to 110 percent and this phase has no steps. The bar is filled to its
    // end and stays there.
    box.box(0, 10);
    box.check_abort(3);
    EXPECT_EQ(box.filled(), 17600);

    box.open();
    EXPECT_EQ(box.filled(), 0);
    box.box(7, 100);
    box.check_abort(7);
    EXPECT_EQ(box.filled(), 17600);
}

TEST_F(CanvasTest, TheProgressBoxEndsBeforeTheEdgeOfTheDevice) {
    ProgressBox box(canvas);
    box.open_at({30000, 800}, 18000);
    // The bar lies 200 inside the box. A box 18000 wide from 30000 would end at 48000, so its
    // right edge is drawn back to 200 before 32767.
    EXPECT_EQ(box.bar(), (Rect{30200, 1000, 32767 - 200 - 200, 1600}));
}

TEST_F(CanvasTest, OnPaperTheProgressBoxOnlyLooksForABreak) {
    record.print_request = OutputDevice::Printer;
    Canvas printer(record, breaks);
    ProgressBox box(printer, 10);
    EXPECT_FALSE(box.is_open());
    machine.burst("Ctrl+C");
    EXPECT_THROW(box.check_abort(1), UserBreak);
}

TEST_F(CanvasTest, MarkersFollowThePixelsOnTheScreen) {
    // On the screen a pixel is as wide as high, so a diamond is as wide as high and a triangle twice as wide.
    const auto shape = [&](MarkerType type) {
        device.clear_screen(0);
        // The largest size is used so that a pixel more or less changes the ratio little.
        canvas.markers.draw({.type = type, .colour = 2, .size = 9}, {16000, 12000});
        return 1.0 * width_of(ink_bounds()) / height_of(ink_bounds());
    };
    EXPECT_NEAR(shape(MarkerType::FilledDiamond), 1, 0.05);
    EXPECT_NEAR(shape(MarkerType::FilledTriangle), 2, 0.15);
}

TEST_F(CanvasTest, AFifthViewScaleIsTheLast) {
    // Scales of 1 leave every length as it is, so only the depth of nesting can cause the error.
    // Removing the last level makes room for another one.
    std::vector<std::unique_ptr<ScopedViewScale>> levels;
    for (int level = 0; level < 5; ++level)
        levels.push_back(std::make_unique<ScopedViewScale>(canvas, ViewScale{1, 1}));
    try {
        const ScopedViewScale sixth(canvas, {1, 1});
        FAIL();
    } catch (const FatalError& error) {
        EXPECT_EQ(error.number, ErrorNumber::PageArea);
    }
    levels.pop_back();
    EXPECT_NO_THROW(const ScopedViewScale again(canvas, {1, 1}));
}

} // namespace
} // namespace nuv::grafwin
