/*
 * Each test builds a graph in the arena, draws it whole and then looks at single pixels or at the
 * bounds of the ink. The fixture starts with a linear frame from 0 to 10 and no plots; plots are
 * added with usable defaults and then altered through the reference that comes back. Drawing also
 * leaves the scaling of the main panel behind, and the pixel checks need it to turn graph
 * coordinates into screen positions, so they work only after a draw. Places just inside and just
 * outside a shape are checked in pairs, to show where its edge lies.
 */
#include "common/graph/fatal_error.hpp"
#include "common/graph/point_list.hpp"
#include "grafwin/render/draw_graph.hpp"
#include "grafwin/render/flat/legend.hpp"
#include "grafwin/render/flat/panels/captions.hpp"
#include "grafwin/render/frame/frame_layout.hpp"
#include "tests/grafwin/test_graph.hpp"

#include <gtest/gtest.h>

#include <numbers>
#include <ranges>

namespace nuv::grafwin {
namespace {

using enum PlotType2D;

/// A bare frame from 0 to 10 on both axes.
class Plots : public testing::Test, public test::TestCanvas {
protected:
    Plots() {
        GeneralRecord2D frame{};
        frame.scales.items.fill({ScaleType::Linear, ScalingMode::Manual, 0, 10, 2});
        record.g2d = {.general_record = session.arena().add_low(frame)};
    }

    GeneralRecord2D& general() { return deref(record.g2d.general_record); }

    // The reference is to the record in the arena, not to the local copy, so changes made to it
    // after this call take part in the next draw.
    PlotRecord2D& add(PlotType2D type, const std::vector<PointXY>& points) {
        const auto count = static_cast<std::uint16_t>(points.size());
        const auto list = create_point_list(session.arena(), count);
        // The copy goes into the chunk at the head of the list, so the points of a test have to
        // fit into that one chunk.
        std::ranges::copy(points, chunk_points(list).begin());
        const LineStyle line{LineType::Solid, 1, 3};
        const PlotRecord2D plot{.type = type,
                                .created_count = count,
                                .capacity = count,
                                .used_count = count,
                                .points = list,
                                .fit = {.line = line},
                                .marker = {MarkerType::FilledSquare, 1, 3},
                                .fill = {solid_pattern, 1},
                                .line = line,
                                .bar_style = BarStyle::Box,
                                .level = 5,
                                .width = 1};
        // The right side is evaluated first, then the pointer goes into the next free slot and the
        // count rises. There must still be a slot below max_plots.
        return deref(record.g2d.plot_records[record.g2d.plot_count++] = session.arena().add_low(plot));
    }

    // One code belongs to each point, in the same order, and there may be no more of them than the
    // plot's capacity. Pies and multi-pattern bars read them as fills, categorized graphs as
    // panels.
    void add_codes(PlotRecord2D& plot, const std::vector<PointXY>& codes) {
        plot.codes = create_point_list(session.arena(), plot.capacity);
        std::ranges::copy(codes, chunk_points(plot.codes).begin());
    }

    void draw() {
        // A test may draw several times, and ink from an earlier drawing must not count for the
        // next.
        canvas.device.clear_screen(0);
        draw_graph(context());
    }

    // The place is read on a linear scale even when the axis is logarithmic, so tests of such axes
    // convert their places first. x is counted from the left edge without subtracting the scale's
    // minimum, while y has its minimum subtracted.
    std::uint8_t pixel_at(RealPoint place) const {
        const GraphScaling& scaling = drawn.scaling.value();
        constexpr double pixel = 32768.0 / machine::graphics_width;
        const auto column = static_cast<int>((scaling.origin.x + place.x * scaling.x_factor) / pixel);
        const auto row = static_cast<int>((scaling.origin.y + (place.y - scaling.y_min) * scaling.y_factor) / pixel);
        // Pixel rows run down from the top of the screen and device y runs up, so the row is
        // turned over.
        return machine::graphics_pixels()[(machine::graphics_height - 1 - row) * machine::graphics_width + column];
    }

    bool ink_at(RealPoint place) const { return pixel_at(place) != 0; }
};

TEST_F(Plots, StepsRiseAtEachPointAndEndAtTheLast) {
    PlotRecord2D& plot = add(Line, {{1, 2}, missing_point, {3, 7}, missing_point, {5, 4}, {6, 9}});
    draw();
    // A point between two gaps has no line, and so no ink.
    EXPECT_FALSE(ink_at({3, 7}));
    EXPECT_TRUE(ink_at({5.5, 6.5}));
    plot.type = Step;
    // From (5, 4) the step runs level to x = 6 and rises there. Ink at (5.5, 9) would mean that it
    // rose at the start, and ink at (6.5, 9) that it ran on past the last point.
    draw();
    EXPECT_TRUE(ink_at({5.5, 4}) && ink_at({6, 6.5}));
    EXPECT_FALSE(ink_at({3, 7}) || ink_at({3.5, 7}) || ink_at({5.5, 9}) || ink_at({6.5, 9}));
}

TEST_F(Plots, TheCountOfValuesAloneDecidesTheirRows) {
    general().axes[AxisId::LowerX] = {.values_mode = ValuesMode::Numeric, .value_style = {.colour = 1, .size = 4}};
    // Long values in a narrow frame, which touch one another, stay in the rows that their count gives them.
    const Rect narrow{0, 0, 32767 / 5, 32767 / 2};
    for (const auto& [count, rows] :
         {std::pair{10, LabelRows::One}, {11, LabelRows::Two}, {13, LabelRows::Two}, {14, LabelRows::Turned}}) {
        // From 1e6 to count * 1e6 in steps of 1e6 the axis has exactly count values.
        general().scales[AxisId::LowerX] = {ScaleType::Linear, ScalingMode::Manual, 1e6, 1e6 * count, 1e6};
        EXPECT_EQ(layout_plot_area(canvas, general(), narrow).lower, rows) << count;
    }
}

TEST_F(Plots, ALongLegendKeepsItsSizeAndRisesAsFarAsItTakes) {
    general().axes[AxisId::LowerX].value_style = {.colour = 1, .size = 6};
    for (int slot = 0; slot < max_plots; ++slot) {
        PlotRecord2D& plot = add(Scatter, {});
        plot.name = "name";
        plot.label = "label";
    }
    const Legend legend = g2d_legend_measure(context(), general().axes[AxisId::LowerX].value_style);
    canvas.device.clear_screen(0);
    legend.draw({0, 0, legend.width, 3000});
    // Twenty lines of that size reach far above the strip, to the top of the screen.
    canvas.text.set_style(general().axes[AxisId::LowerX].value_style);
    EXPECT_GT(test::ink_bounds().y2, 10 * canvas.text.height());
}

TEST_F(Plots, EachTypePutsItsInkWhereItBelongs) {
    struct Case {
        PlotType2D type;
        RealPoint inked, blank;
    };
    // With a width of 1 the upright bar at 8 covers 7.5 to 8.5, so 8.4 is inked and 8.6 is not.
    // BarDev runs from the level 5 to the point at 2, which takes in 4 but not 6. BarTop, BarLeftY
    // and BarRightY start from the edge they are named after.
    const Case cases[] = {
        {Scatter, {2, 2}, {5, 5}}, {Line, {5, 5}, {5, 2}},    {Step, {5, 2}, {5, 5}},       {BarX, {8.4, 1}, {8.6, 1}},
        {BarTop, {2, 9}, {2, 1}},  {BarDev, {2, 4}, {2, 6}},  {BarLeftY, {1, 8.4}, {9, 8}}, {BarRightY, {9, 2}, {1, 2}},
        {MinMaxX, {2, 3}, {8, 7}}, {MinMaxY, {7, 8}, {3, 2}},
    };
    PlotRecord2D& plot = add(Scatter, {{2, 2}, {8, 8}});
    // The partner is the index of the plot added next, which is of type None and draws nothing
    // itself. MinMaxX joins (2, 2) to (2, 4) and so inks (2, 3); MinMaxY joins (8, 8) to (6, 8)
    // and so inks (7, 8).
    plot.partner = 1;
    add(None, {{2, 4}, {6, 8}});
    for (const Case& test : cases) {
        plot.type = test.type;
        draw();
        EXPECT_TRUE(ink_at(test.inked)) << static_cast<int>(test.type);
        EXPECT_FALSE(ink_at(test.blank)) << static_cast<int>(test.type);
    }
}

TEST_F(Plots, ALineWithPointsClearsASquareInTheBackgroundUnderEach) {
    PlotRecord2D& line = add(Line, {{1, 1}, {5, 5}, {9, 9}});
    line.markers_on = true;
    // Without a marker nothing covers the cleared square, and its colour can be read at the point
    // itself.
    line.marker.type = MarkerType::None;
    line.clearing_size = 4;
    record.background_colour = 2;
    draw();
    // Colour 2 of the graph reads back from the screen as pixel value 4.
    constexpr std::uint8_t red_on_screen = 4;
    EXPECT_EQ(pixel_at({5, 5}), red_on_screen);
    EXPECT_TRUE(ink_at({6, 6}));
    // On a coloured background an empty place counts as ink too, so it is this comparison that
    // shows the line.
    EXPECT_NE(pixel_at({6, 6}), red_on_screen);
}

TEST_F(Plots, UnmarkedCasesTakeTheNextSlotsMarkerEvenWhenItIsNone) {
    add(Scatter, {{2, 2}, {8, 8}});
    add(None, {}).marker.type = MarkerType::None;
    // The lowest bit stands for the first case, so this marks the second one, at (8, 8). The first
    // keeps its place in the plot but takes the marker of slot 1.
    constexpr std::uint8_t only_the_second = 0b10;
    record.g2d.marked_cases = {.count = 2, .bits = session.arena().add_low(only_the_second)};
    draw();
    EXPECT_FALSE(ink_at({2, 2}));
    EXPECT_TRUE(ink_at({8, 8}));
}

TEST_F(Plots, ALyingBarIsAsThickAsItsWidthOnTheYScaleItIsNamedAfter) {
    // The value 50 on the right scale is at the height of 5 on the left. Half a unit of the right
    // scale would be only 0.05 on the left, and then 5.4 would be blank.
    general().scales[AxisId::RightY].max = 100;
    PlotRecord2D& plot = add(BarLeftY, {{5, 50}});
    plot.side = YSide::Right;
    draw();
    // The bar stands halfway up, and reaches half a unit of the left scale to either side.
    EXPECT_TRUE(ink_at({2, 5.4}) && ink_at({2, 4.6}));
    EXPECT_FALSE(ink_at({2, 5.6}) || ink_at({2, 4.4}));
}

TEST_F(Plots, AMissingPointBreaksALineAndOneOutsideIsPassedOver) {
    // The point at 50 lies off the scale and is dropped, so the line runs level from x = 1 to 3.
    // Had it been kept, the filled area would reach (2, 6). The missing point instead splits line
    // and area in two.
    add(Line, {{1, 5}, {2, 50}, {3, 5}, missing_point, {5, 5}, {7, 5}}).area_on = true;
    draw();
    EXPECT_TRUE(ink_at({2, 4}));
    EXPECT_FALSE(ink_at({2, 6}));
    EXPECT_FALSE(ink_at({4, 5}));
    EXPECT_TRUE(ink_at({6, 1}));
}

TEST_F(Plots, TheEllipseIsTheStoredForm) {
    PlotRecord2D& plot = add(Scatter, {{1, 1}});
    plot.ellipse_on = true;
    plot.ellipse_line = plot.line;
    // The curve is a*dx^2 + 2b*dx*dy + c*dy^2 = 1 about the centre. At (7, 7) this gives 1 - 1 + 1
    // = 1, at (7, 5) and (5, 3) just 1, but at (7, 3) it gives 3, well outside.
    plot.ellipse = {.centre_x = 5, .centre_y = 5, .a = 0.25F, .b = -0.125F, .c = 0.25F};
    draw();
    EXPECT_TRUE(ink_at({7, 7}) && ink_at({7, 5}) && ink_at({5, 3}));
    EXPECT_FALSE(ink_at({7, 3}));
}

TEST_F(Plots, AFitIsWrittenOncePerPlotAndComesBackToThePixel) {
    // The first three points lie on y = x^2. The last is off the scale and takes no part in the
    // fit, or else the square's coefficient would not be 1.000.
    PlotRecord2D& plot = add(Scatter, {{1, 1}, {2, 4}, {3, 9}, {9, 50}});
    plot.fit.type = FitType::Polynomial;
    plot.fit.has_record = true;
    plot.fit.record = session.arena().add_low(FitRecord{.order = 2});
    title(0).text = "@DF";
    draw();
    const auto first = test::screen_pixels();
    // The two lower coefficients are about zero and could be written with either sign, so only the
    // end of the text is compared.
    EXPECT_TRUE(title(0).text.view().ends_with("x+1.000x^2+\xEE")) << title(0).text.view();
    EXPECT_TRUE(plot.fit.cached);
    // The fit now comes from what the first drawing cached in the plot, and must give the same
    // pixels as the one computed.
    draw();
    EXPECT_TRUE(test::screen_pixels() == first);

    record.g2d.mode = Graph2DMode::Layered;
    // There is one plot, so its formula goes into the first title that asks for it and the second
    // keeps its mark. Small letters work like capitals.
    title(0).text = title(1).text = "@df";
    draw();
    EXPECT_NE(title(0).text.view(), "@df");
    EXPECT_EQ(title(1).text.view(), "@df");
}

TEST_F(Plots, LayeredStripsRunBetweenTheAxesOfTheMainPanel) {
    record.g2d.mode = Graph2DMode::Layered;
    for (AxisStyle& axis : general().axes)
        axis = {.line_on = true, .line = {.colour = 1, .width = 2}, .values_mode = ValuesMode::Off};
    add(Scatter, {});
    draw();
    const GraphScaling& main = drawn.scaling.value();
    const int right = main.origin.x + static_cast<int>(10 * main.x_factor);
    const int top = main.origin.y + static_cast<int>(10 * main.y_factor);
    // The allowance of 200 units takes in the thickness of the axis lines, so that the main
    // panel's frame is not counted as part of a strip.
    const Rect panel = test::ink_bounds(Rect{0, 0, right + 200, top + 200});
    const Rect above = test::ink_bounds(Rect{0, top + 200, right + 200, max_coordinate});
    const Rect beside = test::ink_bounds(Rect{right + 200, 0, max_coordinate, top + 200});
    EXPECT_EQ(std::pair(above.x1, above.x2), std::pair(panel.x1, panel.x2));
    EXPECT_EQ(std::pair(beside.y1, beside.y2), std::pair(panel.y1, panel.y2));
}

TEST_F(Plots, AHorizontalGraphFitsXOnY) {
    record.horizontal = true;
    // The points satisfy x = 1 + 2y. A fit of y on x would give the same straight line here, so it
    // is the text with its slope of 2 that shows which way the fit was made.
    add(Scatter, {{3, 1}, {5, 2}, {7, 3}}).fit.type = FitType::Linear;
    title(0).text = "@df";
    draw();
    EXPECT_EQ(title(0).text.view(), "y = 1.000+2.000x+\xEE");
    EXPECT_TRUE(ink_at({9, 4}));
}

TEST_F(Plots, WhatHasNoPlaceOnALogarithmicAxisIsLeftOut) {
    general().scales[AxisId::LeftY] = {ScaleType::Logarithm, ScalingMode::Manual, 1, 100, 20};
    PlotRecord2D& plot = add(Line, {{1, -5}, {2, 10}, {8, 10}});
    plot.fit.type = FitType::Linear;
    plot.band_factor = 2;
    draw();
    // 10 lies halfway up, where a linear scale has 50.5.
    EXPECT_TRUE(ink_at({5, 50.5}));
    // The first point, at -5, has no logarithm. If it were moved to the bottom of the scale
    // instead, the line from there to (2, 10) would pass near this place.
    EXPECT_FALSE(ink_at({1.5, 25}));
}

TEST_F(Plots, ACurveIsSampledEvenlyInXOnALogarithmicAxis) {
    // The axis spans six decades, so each takes a sixth of its width. The places below are on the
    // linear scale that pixel_at reads, where 0.1 stands at 1e4 / 6.
    general().scales[AxisId::LowerX] = {ScaleType::Logarithm, ScalingMode::Manual, 0.01f, 1e4, 2000};
    PlotFit& fit = add(None, {}).fit;
    fit.type = FitType::Custom;
    fit.function = session.arena().add_low(UserFunctionText{"10*x/(1+x)"});
    // The length is stored apart from the text and has to match its 10 characters.
    fit.function_length = 10;
    draw();
    // The first sample after 0.01 lies at 50.01, so the curve is straight across the three lowest decades. At 0.1, a
    // sixth along, the chord stands at 0.099 + (1/6) / (log10(5001) / 6) * (9.804 - 0.099) = 2.72, the function at
    // 0.91.
    EXPECT_TRUE(ink_at({1e4 / 6, 2.72}));
    // Samples spaced evenly along the axis would have followed the function closely and inked this
    // place.
    EXPECT_FALSE(ink_at({1e4 / 6, 0.91}));
}

TEST_F(Plots, ASampleWithNoPlaceOnALogarithmicAxisIsSkippedAndTheCurveGoesOn) {
    general().scales[AxisId::LeftY] = {ScaleType::Logarithm, ScalingMode::Manual, 1, 100, 20};
    PlotFit& fit = add(None, {}).fit;
    fit.type = FitType::Custom;
    const std::string text = "2000*(x-5)*(x-5)-1";
    fit.function = session.arena().add_low(UserFunctionText{text});
    fit.function_length = static_cast<u8>(text.size());
    draw();
    // Only the sample at 5 is below 0. Its neighbours at 4.95 and 5.05 are both 4, which stands at 1 + 99 * log10(4) /
    // 2 = 30.80 on the linear scale, and the curve runs straight from one to the other.
    EXPECT_TRUE(ink_at({5, 30.80}));
    // A sample moved to the bottom of the scale would draw a spike down through here.
    EXPECT_FALSE(ink_at({5, 10}));
}

TEST_F(Plots, EachLabelStandsByItsPointOnTheSideOfItsType) {
    enum class Side { Above, Below, Right, Left };
    const std::pair<PlotType2D, Side> cases[] = {
        {Scatter, Side::Above}, {Line, Side::Above},     {BarDev, Side::Above},
        {BarTop, Side::Below},  {BarLeftY, Side::Right}, {BarRightY, Side::Left},
    };
    // Labels that meet are written all the same. A point whose y lies off the scale has none.
    PlotRecord2D& plot = add(Scatter, {{5, 5}, {5, 5.1f}, {2, 11}});
    // With no marker, no line and bars drawn as bare lines, the labels are the only ink, and their
    // bounds can be measured directly.
    plot.marker.type = MarkerType::None;
    plot.line.type = LineType::Off;
    plot.bar_style = BarStyle::Line;
    plot.figures = {.mode = FiguresMode::XY, .style = {.colour = 1, .size = 5}};
    for (const auto& [type, side] : cases) {
        plot.type = type;
        draw();
        const GraphScaling& scaling = drawn.scaling.value();
        // The two points at x = 5 are 0.1 apart, so their labels overlap. The lower point bounds
        // the ink from below when labels stand above, and the higher one from above when they hang
        // below.
        const Point low{float_to_device(scaling.origin.x + 5 * scaling.x_factor),
                        float_to_device(scaling.origin.y + 5 * scaling.y_factor)};
        const Point high = low + Point{0, float_to_device(0.1 * scaling.y_factor)};
        const Rect ink = test::ink_bounds();
        const int pixel = 32768 / machine::graphics_width;
        switch (side) {
        case Side::Above: EXPECT_GT(ink.y1, low.y) << static_cast<int>(type); break;
        case Side::Below: EXPECT_LT(ink.y2, high.y) << static_cast<int>(type); break;
        case Side::Right: EXPECT_GT(ink.x1, low.x) << static_cast<int>(type); break;
        case Side::Left: EXPECT_LT(ink.x2, low.x) << static_cast<int>(type); break;
        }
        // Labels above or below are centred on the x of the points. Those at the sides are centred
        // between the two heights. A label for the point at 11, which stands at x = 2, would pull
        // the centre to the left.
        if (side == Side::Above || side == Side::Below)
            EXPECT_NEAR((ink.x1 + ink.x2) / 2, low.x, 2 * pixel) << static_cast<int>(type);
        else
            EXPECT_NEAR((ink.y1 + ink.y2) / 2, (low.y + high.y) / 2, 2 * pixel) << static_cast<int>(type);
    }
}

TEST_F(Plots, FailuresLeaveByTheirExceptions) {
    PlotRecord2D& plot = add(Scatter, {{1, 1}, {2, 2}});
    plot.fit.type = FitType::Logarithmic;
    title(0).text = "@df";
    // The key is already waiting when the drawing starts, so the break is found during the draw.
    machine.burst("Ctrl+C");
    EXPECT_THROW(draw(), UserBreak);
    plot.fit.type = FitType::Polynomial;
    EXPECT_THROW(draw(), FatalError);
    // Both draws left by an exception before the formula was written, so the title still holds its
    // mark.
    EXPECT_EQ(title(0).text.view(), "@df");
}

// A fill code holds the pattern in its high byte and the colour in its low byte.
constexpr float solid_white = 256 * solid_pattern + 1;

TEST_F(Plots, APieRunsClockwiseFromItsStartAndLeavesNegativeValuesOut) {
    // The scale now runs from -10 to 10, which puts the pie's centre at (5, 0).
    general().scales[AxisId::LeftY].min = -10.0f;
    // Without the -4 the values add up to 4. From 12 o'clock the first slice takes a quarter, the
    // third the next quarter and the fourth the left half. The third has an empty fill, which
    // leaves the lower right blank.
    PlotRecord2D& pie = add(Pie, {{1, 1}, {2, -4}, {3, 1}, {4, 2}});
    add_codes(pie, {{solid_white, 0}, {solid_white, 0}, {0, 0}, {solid_white, 0}});
    draw();
    EXPECT_TRUE(ink_at({6, 2}) && ink_at({4, 2}) && ink_at({4, -2}));
    EXPECT_FALSE(ink_at({6, -2}));

    // A start of -90 turns the pie back by a quarter: the first slice runs from 9 to 12 o'clock
    // and the blank one from 12 to 3.
    pie.pie.start_angle = -90.0f;
    draw();
    EXPECT_TRUE(ink_at({6, -2}));
    EXPECT_FALSE(ink_at({6, 2}));
}

TEST_F(Plots, APieThatLeavesItsFrameIsAnError) {
    PlotRecord2D& pie = add(Pie, {{1, 1}, {2, 10}});
    add_codes(pie, {{solid_white, 0}, {solid_white, 0}});
    // Radii are percentages of the frame: 30 reaches 3 units to either side, up to x = 8, and 50
    // reaches the lower edge from the centre at 5. One percent more leaves the frame.
    pie.pie = {.centre_x = 5, .centre_y = 5, .x_radius = 30};
    pie.pie.set_y_radius(50, true);
    EXPECT_NO_THROW(draw());
    EXPECT_TRUE(ink_at({5, 0.2}) && ink_at({7.9, 5}));
    pie.pie.set_y_radius(51, false);
    EXPECT_THROW(draw(), FatalError);
}

TEST_F(Plots, EachSliceIsNamedOnOneLineBesideItsMiddle) {
    // Slice A runs from 12 to 3 o'clock, B from 3 to 6 and C from 6 to 12. The labels stand at 1.1 radii from the
    // centre, A's and B's with their left ends towards the pie, A above and B below that point, and C's right end.
    constexpr int names = 3;
    record.g2d.case_label_count = names;
    record.g2d.case_labels = session.arena().add_high(CaseLabel(""), names);
    for (int i = 0; i < names; ++i)
        deref(record.g2d.case_labels + i) = CaseLabel(std::string(1, static_cast<char>('A' + i)));
    PlotRecord2D& pie = add(Pie, {{1, 1}, {2, 1}, {3, 2}});
    add_codes(pie, {{solid_white, 0}, {solid_white, 0}, {solid_white, 0}});
    // The slices are white, so a colour of their own lets the labels be picked out from the
    // pixels.
    constexpr Colour red = 2;
    pie.figures = {.mode = FiguresMode::OnlyY, .style = {.colour = red, .size = 4}};
    draw();

    const GraphScaling& scaling = drawn.scaling.value();
    const Rect area{scaling.origin.x, scaling.origin.y, float_to_device(scaling.origin.x + 10 * scaling.x_factor),
                    float_to_device(scaling.origin.y + 10 * scaling.y_factor)};
    // A pie without dimensions of its own is centred in the frame, with a third of the shorter
    // side as its radius.
    const int radius = std::min(width_of(area), height_of(area)) / 3;
    const int reach = static_cast<int>(1.1 * radius);
    // The middles of A and B lie at 45 degrees, so their labels are the same distance from the
    // centre across and up or down.
    const int diagonal = static_cast<int>(reach * std::numbers::sqrt2 / 2);
    const Point centre{area.x1 + width_of(area) / 2, area.y1 + height_of(area) / 2};
    constexpr double pixel = 32768.0 / machine::graphics_width;
    constexpr int red_on_screen = 4;
    // Gives the bounds of the red pixels within a part, or nothing if there are none. The middle
    // of each pixel is used, with the rows turned over so that y runs upwards.
    const auto red_in = [&](Rect part) {
        std::optional<Rect> bounds;
        const std::span<const std::uint8_t> pixels = machine::graphics_pixels();
        for (int at = 0; at < std::ssize(pixels); ++at) {
            const auto x = static_cast<int>((at % machine::graphics_width + 0.5) * pixel);
            const auto y = static_cast<int>((machine::graphics_height - at / machine::graphics_width - 0.5) * pixel);
            if (pixels[at] != red_on_screen || x < part.x1 || x > part.x2 || y < part.y1 || y > part.y2)
                continue;
            const Rect known = bounds.value_or(Rect{x, y, x, y});
            bounds = Rect{std::min(known.x1, x), std::min(known.y1, y), std::max(known.x2, x), std::max(known.y2, y)};
        }
        return bounds;
    };
    // The parts keep the labels apart: A and B are on the right with a gap round the centre's
    // height between them, and C has the whole left side.
    const auto a = red_in({centre.x, centre.y + diagonal / 2, max_coordinate, max_coordinate});
    const auto b = red_in({centre.x, 0, max_coordinate, centre.y - diagonal / 2});
    const auto c = red_in({0, 0, centre.x, max_coordinate});
    ASSERT_TRUE(a && b && c);
    const int slack = 2 * static_cast<int>(pixel);
    EXPECT_GE(a->x1, centre.x + diagonal - slack);
    EXPECT_GE(a->y1, centre.y + diagonal - slack);
    EXPECT_GE(b->x1, centre.x + diagonal - slack);
    EXPECT_LE(b->y2, centre.y - diagonal + slack);
    EXPECT_LE(c->x2, centre.x - reach + slack);
    // The middle of slice C is at 9 o'clock, so its label straddles the height of the centre.
    EXPECT_LT(c->y1, centre.y);
    EXPECT_GT(c->y2, centre.y);
    // "C 50.00 %" takes one line, as high as "A 25.00 %".
    EXPECT_NEAR(height_of(*c), height_of(*a), slack);
    EXPECT_GT(width_of(*c), 4 * height_of(*c));
}

TEST_F(Plots, MultiPatternBarsShareTheWidthWhateverTheirX) {
    // Four bars share the width, 2.5 units each, and the x of 70 is ignored. The second has an
    // empty fill and is blank at (3, 1). The third is drawn although its code is negative, so the
    // sign does not matter.
    add_codes(add(MpattBar, {{70, 2}, {0, 8}, {0, 6}, {0, 4}}),
              {{solid_white, 0}, {0, 0}, {-solid_white, 0}, {solid_white, 0}});
    draw();
    EXPECT_TRUE(ink_at({2.4, 1.9}) && ink_at({5.1, 5.9}) && ink_at({9.9, 3.9}));
    EXPECT_FALSE(ink_at({2.4, 2.1}) || ink_at({3, 1}) || ink_at({7.6, 5}));
}

TEST_F(Plots, MultiPatternBarsAreAWholeShareOfTheWidthAndLeaveTheRestEmpty) {
    // Each bar is the frame's width divided by the count of cases, in whole device units; what that leaves over stays
    // empty at the right.
    constexpr int most = 300;
    PlotRecord2D& bars = add(MpattBar, std::vector<PointXY>(most, {0, 5}));
    add_codes(bars, std::vector<PointXY>(most, {solid_white, 0}));
    // This first drawing serves only to get the frame's width in device units, on which the choice
    // of the count depends.
    draw();
    const GraphScaling& scaling = drawn.scaling.value();
    const int left = scaling.origin.x;
    const int width = float_to_device(scaling.origin.x + 10 * scaling.x_factor) - left;
    constexpr double pixel = 32768.0 / machine::graphics_width;
    int count = 200;
    // The search looks for a count whose remainder is wide enough to see. A width of 25000 and 201
    // bars would give 124 units each and leave 76 over. The check after the loop makes sure that
    // the list has that many points.
    while (width % count < 8 * pixel)
        ++count;
    ASSERT_LT(count, most);
    bars.created_count = bars.used_count = static_cast<std::uint16_t>(count);
    draw();
    const double end = (left + count * (width / count) - scaling.origin.x) / scaling.x_factor;
    const double two_pixels = 2 * pixel / scaling.x_factor;
    EXPECT_TRUE(ink_at({end - two_pixels, 2.5}));
    EXPECT_FALSE(ink_at({end + two_pixels, 2.5}));
}

TEST_F(Plots, EachPanelShowsOnlyItsOwnCases) {
    PlotRecord2D& plot = add(Scatter, {{2, 2}, {8, 8}, {5, 5}});
    // The low byte of the y code is the column and the high byte the row from the top. So 256 is
    // the lower left panel, which holds (8, 8), and 1 is the upper right one.
    add_codes(plot, {{0, 0}, {0, 256}, {0, 1}});
    plot.x_categories = plot.y_categories = session.arena().add_low(PieRecord{.entry_count = 2});
    record.g2d.mode = Graph2DMode::CategorizedByTwo;
    draw();
    // The scaling is that of the lower left panel.
    EXPECT_TRUE(ink_at({8, 8}));
    EXPECT_FALSE(ink_at({2, 2}) || ink_at({5, 5}));
    // Ink this far to the right shows that the second column of panels was drawn as well.
    EXPECT_GT(test::ink_bounds().x2, canvas.area.rect.x2 * 2 / 3);
}

TEST_F(Plots, APanelWhoseCasesAreAllMissingIsTooFewForASmoothingFit) {
    // Three panels of four cases each, and a fourth whose two cases are missing: only that one's fit fails, with a
    // beep, and the graph goes on.
    std::vector<PointXY> points;
    std::vector<PointXY> codes;
    for (const float code : {0, 256, 1})
        for (const float x : {2, 4, 6, 8}) {
            points.push_back({x, x});
            codes.push_back({0, code});
        }
    for (int i = 0; i < 2; ++i) {
        points.push_back(missing_point);
        codes.push_back({0, 257});
    }
    PlotRecord2D& plot = add(Scatter, points);
    add_codes(plot, codes);
    plot.x_categories = plot.y_categories = session.arena().add_low(PieRecord{.entry_count = 2});
    plot.fit.type = FitType::LeastSquares;
    record.g2d.mode = Graph2DMode::CategorizedByTwo;
    // The count of tones runs on through the test, so the beep is found as a difference.
    const int tones = machine.tones();
    EXPECT_NO_THROW(draw());
    EXPECT_EQ(machine.tones() - tones, 1);
}

TEST(Captions, NameACategoryInEachForm) {
    using enum CategoryCaptionForm;
    // There are twenty categories, but only the first has a name and only the first two have
    // ranges. Equal bounds, as in the second, are written as a single value.
    const PieRecord age{
        .title = "AGE", .entry_count = 20, .names = {"young"}, .lower_bounds = {10, 2.5f}, .upper_bounds = {20, 2.5f}};
    EXPECT_EQ(categ_caption(age, ByNames, 0), "young");
    // The literal is split because a hexadecimal escape takes in every hex digit that follows, and
    // the A of AGE would be one.
    EXPECT_EQ(categ_caption(age, ByRanges, 0), std::string("10\xF3") + "AGE<20");
    EXPECT_EQ(categ_caption(age, ByRanges, 1), "AGE=2.5");
    // Category 16, counted from 0, has no range to show and gets an empty caption, while the
    // numbered forms need only its index, counted from 1, and the number of entries.
    EXPECT_EQ(categ_caption(age, ByRanges, 16), "");
    EXPECT_EQ(categ_caption(age, ByIndices, 16), "AGE=17");
    EXPECT_EQ(categ_caption(age, ByDivision, 16), "AGE=17/20");
}

} // namespace
} // namespace nuv::grafwin
