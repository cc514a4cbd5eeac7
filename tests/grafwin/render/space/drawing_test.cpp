/*
 * Draws 3D graphs on the fixture's screen and judges them by their ink: how many pixels have a
 * given colour, and which rectangle encloses them. The parts under test have colours of their own,
 * so a test can change a setting, draw again and compare the counts. Tests of label placing mostly
 * skip the drawing: they make a box space for an eye with g3d_view_setup and hand it to a layout
 * function, whose labels and enlarged box they measure. The graph, the record and the canvas are
 * shared within a test, so a setting made for one drawing holds for the next until it is set back.
 */
#include "common/graph/fatal_error.hpp"
#include "grafwin/render/space/axes/axis_labels.hpp"
#include "grafwin/render/space/graph_3d.hpp"
#include "grafwin/render/space/rotate.hpp"
#include "grafwin/render/space/texts/fit_text.hpp"
#include "tests/grafwin/render/space/space_graph.hpp"

#include <random>

namespace nuv::grafwin {
namespace {

using enum PlotType3D;

TEST_F(SpaceGraph, ABarShowsTheThreeFacesTowardsTheEye) {
    graph.type = Box;
    set_grid(1, 1, [](int, int) { return 6; });
    // The bits of the corner number choose the eye's side on X, Y and Z: corner 5 is high X, low
    // Y, high Z.
    for (int corner = 0; corner < 8; ++corner) {
        const auto side = [&](int bit) { return (corner & bit) != 0 ? 10.0f : -10.0f; };
        graph.view_point = {side(1), side(2), side(4)};
        draw();
        // Faces are numbered in pairs, so face / 2 is the axis and face % 2 the side, 0 for low
        // and 1 for high. A face must show exactly when the eye is on its side: for corner 5 these
        // are faces 1, 2 and 5. The shift binds more loosely than the division and more tightly
        // than the bitwise and.
        for (int face = 0; face < 6; ++face)
            EXPECT_EQ(pixels_in(static_cast<Colour>(first_wall_colour + face)) > 0,
                      (corner >> face / 2 & 1) == face % 2)
                << corner << ' ' << face;
    }
}

TEST_F(SpaceGraph, ARidgeHidesWhatLiesBehindItAndShowsItsUndersideFromBelow) {
    graph.type = Surface;
    graph.options.x_lines.on = graph.options.y_lines.on = false;
    // A plateau in the high colour, and a plain in the low colour at its foot.
    set_grid(11, 11, [](int column, int) { return column < 8 ? 10 : 1; });
    // The eye looks along X from the plateau's side, so low and flat that the drop at column 8
    // keeps the plain out of sight.
    graph.view_point = {-20, 0, 3};
    draw();
    EXPECT_GT(pixels_in(high_colour), 1000);
    EXPECT_EQ(pixels_in(low_colour), 0);

    graph.view_point = {20, 0, 3};
    draw();
    EXPECT_GT(pixels_in(low_colour), 1000);
    EXPECT_EQ(pixels_in(underside_colour), 0);

    // From below, both the plateau and the plain turn their undersides to the eye, so the low
    // colour must vanish altogether, not just shrink.
    graph.view_point = {20, 0, -3};
    draw();
    EXPECT_EQ(pixels_in(low_colour), 0);
    EXPECT_GT(pixels_in(underside_colour), 1000);
}

TEST_F(SpaceGraph, EachPointPlotShowsThePointsWithinItsScalesAndTellsTheMarkedOnes) {
    // The second point lies on the far side of the last spectral slab.
    add_plot({{2, 2, 5}, {8, 10, 5}, {missing_value, 5, 5}, {5, 5, 11}});
    graph.marking = true;
    // Bits 0, 2 and 3 mark the first, third and fourth points. The third is missing and the fourth
    // has a height of 11, above the scale, so one marked and one unmarked point are left to show.
    // A wrongly drawn third or fourth point would upset the balance of the two colours checked
    // below.
    graph.marked_points = session.arena().add_high(u8{0b1101});
    graph.spikes = true;
    for (const PlotType3D type : {Scatter, Space, Spectral, Deviation, Trace, Surface}) {
        graph.type = type;
        draw();
        EXPECT_GT(pixels_in(other_marker_colour), 50) << static_cast<int>(type);
        EXPECT_NEAR(pixels_in(marker_colour), pixels_in(other_marker_colour), 30) << static_cast<int>(type);
    }
}

TEST_F(SpaceGraph, APointStandsOnAZLineFromTheFloorAndKeepsItsPlaceWhenTheLineIsOff) {
    constexpr Colour z_line_colour = 11;
    Plot3DRecord& plot = deref(graph.plot_records[0]);
    graph.type = Scatter;
    // One point in the middle of the box; the grid has it as its middle node and misses all others.
    const auto marker_at = [&](double height, LineType z_line) {
        // With the count back at zero, add_plot fills the first record again, which is the one
        // that `plot` refers to.
        graph.plot_count = 0;
        add_plot({{5, 5, height}});
        set_grid(3, 3, [&](int column, int row) { return column == 1 && row == 1 ? height : missing_value; });
        plot.z_line = {z_line, z_line_colour, 0};
        draw();
        return ink_of(marker_colour);
    };
    std::vector<Rect> markers;
    // The same point is given both as plot data and as a grid node, so the two surface methods
    // must put its marker in the same rectangle. That is compared after the loop.
    for (const SurfaceMethod method : {SurfaceMethod::RawData, SurfaceMethod::LinearSmooth}) {
        SCOPED_TRACE(static_cast<int>(method));
        graph.surface_method = method;
        const Rect on_floor = marker_at(0, LineType::Off);
        const Rect high = marker_at(9, LineType::Off);
        EXPECT_EQ(pixels_in(z_line_colour), 0);
        // Device heights grow upwards, so the point at 9 has the larger coordinate.
        EXPECT_GT(centre_of(high).y, centre_of(on_floor).y + 2000);

        // The whole rectangle is compared, not just its centre: turning the line on may neither
        // move the marker nor cover part of it.
        EXPECT_EQ(marker_at(9, LineType::Solid), high);
        const Rect line = ink_of(z_line_colour);
        EXPECT_NEAR(line.x1, centre_of(high).x, 30);
        EXPECT_NEAR(line.y1, centre_of(on_floor).y, 30);
        // The marker is drawn over the line's upper end.
        EXPECT_NEAR(line.y2, high.y1, 30);
        markers.push_back(high);
    }
    EXPECT_EQ(markers[0], markers[1]);
}

TEST_F(SpaceGraph, WithSeveralPlotsEveryPointHangsFromTheFloor) {
    constexpr Colour z_line_colour = 11;
    // The point at 9 lies above this level. In the Space and Deviation types a lone plot's line
    // runs from 9 down to 5, and a second plot makes it go on to the floor.
    graph.deviation_level = 5;
    for (const PlotType3D type : {Scatter, Space, Deviation}) {
        SCOPED_TRACE(static_cast<int>(type));
        graph.type = type;
        graph.plot_count = 0;
        add_plot({{5, 5, 9}}).z_line = {LineType::Solid, z_line_colour, 0};
        draw();
        const Rect alone = ink_of(z_line_colour);
        add_plot({{1, 1, 1}});
        draw();
        const Rect with_another = ink_of(z_line_colour);
        EXPECT_EQ(with_another.y2, alone.y2);
        // A Scatter line reaches the floor even for a lone plot, so its lower end must stay. For
        // the other two types it must drop by a clear distance. The upper end hangs at the point
        // in all three.
        if (type == Scatter)
            EXPECT_EQ(with_another.y1, alone.y1);
        else
            EXPECT_LT(with_another.y1, alone.y1 - 2000) << "the line reaches below the deviation level";
    }
}

TEST_F(SpaceGraph, EachPointHasItsLabelCentredAboveItWhereverLabelsMeet) {
    constexpr Colour label_colour = 9;
    graph.figures = FiguresMode3D::OnlyZ;
    add_plot({{5, 5, 5}});
    draw();
    const Rect marker = ink_of(marker_colour), label = ink_of(label_colour);
    const long one_label = pixels_in(label_colour);
    EXPECT_NEAR(centre_of(label).x, centre_of(marker).x, 100);
    // Half a gap is asked for rather than a whole one, which leaves some play between the glyphs'
    // ink and the text's own bounds.
    EXPECT_GT(label.y1, centre_of(marker).y + canvas.lengths().gap_m6 / 2);

    // Three points a little apart: their labels overlap, and none moves aside.
    graph.plot_count = 0;
    add_plot({{4.9, 5, 5}, {5, 5, 5}, {5.1, 5, 5}});
    draw();
    const Rect markers = ink_of(marker_colour), labels = ink_of(label_colour);
    EXPECT_GT(pixels_in(label_colour), one_label);
    // The sums of the two edges are twice the centres, so 200 here allows the same error of 100 as
    // the check of a single label above.
    EXPECT_NEAR(labels.x1 + labels.x2, markers.x1 + markers.x2, 200);
    EXPECT_GT(labels.y1, centre_of(markers).y);
    // Labels stacked to avoid one another would rise higher than this, and labels pushed sideways
    // would spoil the centring. More ink than one label has shows that the others were not simply
    // left out.
    EXPECT_LT(labels.y2, markers.y2 + 3 * canvas.text.height());
}

TEST_F(SpaceGraph, ALogarithmicZScaleHasItsMinorTicks) {
    // From 10 to 50 by 10 there are four steps. A step of 10 has five parts, hence four minor
    // ticks between two major ones and 16 in all.
    graph.scales[Axis3D::Z] = {ScaleType::Logarithm, ScalingMode::Manual, 10, 50, 10};
    graph.axes[Axis3D::Z].minor_kind = TickKind::Off;
    draw();
    const long without = pixels_in(axis_colour);
    graph.axes[Axis3D::Z].minor_kind = TickKind::Crossed;
    draw();
    EXPECT_GT(pixels_in(axis_colour), without + 16 * 4) << "four steps of five parts have sixteen";
}

TEST_F(SpaceGraph, EveryMajorTickHasItsValueButTheLowestOfZ) {
    graph.scales.items.fill({ScaleType::Linear, ScalingMode::Manual, 1000, 1200, 10});
    std::vector<std::string> wanted;
    // Each scale has 21 values, so the list holds 63 texts. One \"1000\" is then taken out for the
    // lowest value of Z, while those of X and Y remain. The comparison ignores order, as the
    // layouts need not go through the axes in the order used here.
    for (int value = 1000; value <= 1200; value += 10)
        wanted.insert(wanted.end(), 3, std::to_string(value));
    wanted.erase(std::ranges::find(wanted, "1000"));

    const BoxSpace space = g3d_view_setup(graph, {-10, -12, 10});
    const auto texts_of = [](std::span<const AxisLabel> labels) {
        std::vector<std::string> texts;
        for (const AxisLabel& label : labels)
            texts.push_back(label.text);
        return texts;
    };
    EXPECT_TRUE(std::ranges::is_permutation(
        texts_of(lay_fixed_font_labels_out(canvas.text, record, space, canvas.area.rect).labels), wanted));
    canvas.text.load_font_fallback(2);
    EXPECT_TRUE(std::ranges::is_permutation(
        texts_of(g3d_label_box(canvas.text, record, space, canvas.area.rect).labels), wanted));
}

/// Scales without values or titles, whose labels reach as deep as their ticks stand out, and two gaps of 0.1 beyond.
class LabelBoxTest : public SpaceGraph {
protected:
    // The first term comes from the tick sizes set in the constructor: sizes 0, 4 and 9 stand out
    // by 0.04, 0.08 and 0.13, that is 0.04 and 0.01 more for each step of size. The three depths
    // differ, so a side that moved out by the wrong axis's depth is noticed.
    static constexpr double x_depth = 0.04 + 0.2, y_depth = 0.08 + 0.2, z_depth = 0.13 + 0.2;

    LabelBoxTest() {
        canvas.text.load_font_fallback(2);
        for (int place = title::x_axis; place < title::count; ++place)
            title(place).text = "";
        graph.type = Surface;
        // The entries stand in the order X, Y, Z, since they are picked by the number of the axis.
        const std::array<std::pair<TickKind, u8>, 3> ticks{
            {{TickKind::Outside, 0}, {TickKind::Outside, 4}, {TickKind::Crossed, 9}}};
        for (const Axis3D axis : all_axes_3d) {
            graph.axes[axis].values_mode = ValuesMode::Off;
            std::tie(graph.axes[axis].major_kind, graph.axes[axis].major_size) = ticks.at(static_cast<int>(axis));
        }
    }
};

TEST_F(LabelBoxTest, EachSideOfTheBoxMovesOutByTheDeepestLabelsThatLieThere) {
    struct Case {
        Vec3 eye;
        int octant;
        double low_x, high_x, low_y, high_y;
    };
    // In octants 0 to 3 the three axes have their labels at three different sides. In 4 to 7 those
    // of Z share a side with X or Y, and the deeper ones win: in octant 4 both Y and Z lie at low
    // X, which moves out by Z's 0.33 and not by Y's 0.28, nor by their sum.
    const std::array<Case, 8> cases{{
        {{-11, -2, 9}, 0, y_depth, 0, x_depth, z_depth},
        {{2, -11, 9}, 1, z_depth, y_depth, x_depth, 0},
        {{11, 2, 9}, 2, 0, y_depth, z_depth, x_depth},
        {{-2, 11, 9}, 3, y_depth, z_depth, 0, x_depth},
        {{-10, -12, 10}, 4, z_depth, 0, x_depth, 0},
        {{12, -10, 10}, 5, 0, y_depth, z_depth, 0},
        {{10, 12, 10}, 6, 0, z_depth, 0, x_depth},
        {{-12, 10, 10}, 7, y_depth, 0, 0, z_depth},
    }};
    for (const Case& wanted : cases) {
        const BoxSpace space = g3d_view_setup(graph, wanted.eye);
        // The type needs its namespace here: the using-declaration at the top brings in the plot
        // type Box, which hides the struct of that name.
        const grafwin::Box box = space.box();
        // The octant is checked first, so that a wrong depth below cannot come from an eye that
        // fell into another octant than the table says.
        EXPECT_EQ(g3d_choose_view_octant(space.eye(), box).octant.number(), wanted.octant);
        const grafwin::Box label_box = g3d_label_box(canvas.text, record, space, canvas.area.rect).box;
        EXPECT_NEAR(box.low.x - label_box.low.x, wanted.low_x, 1e-9) << wanted.octant;
        EXPECT_NEAR(label_box.high.x - box.high.x, wanted.high_x, 1e-9) << wanted.octant;
        EXPECT_NEAR(box.low.y - label_box.low.y, wanted.low_y, 1e-9) << wanted.octant;
        EXPECT_NEAR(label_box.high.y - box.high.y, wanted.high_y, 1e-9) << wanted.octant;
        EXPECT_EQ(label_box.low.z, box.low.z);
        EXPECT_EQ(label_box.high.z, box.high.z);
    }
}

TEST_F(LabelBoxTest, FromEveryOctantTheLabelsLieBesideTheBoxWithinTheRoomMadeForThem) {
    for (const Axis3D axis : all_axes_3d)
        graph.axes[axis].values_mode = ValuesMode::Numeric;
    for (int place = title::x_axis; place < title::count; ++place)
        title(place).text = "T";
    for (const Vec3 eye : {Vec3{-11, -2, 9}, Vec3{2, -11, 9}, Vec3{11, 2, 9}, Vec3{-2, 11, 9}, Vec3{-10, -12, 10},
                           Vec3{12, -10, 10}, Vec3{10, 12, 10}, Vec3{-12, 10, 10}}) {
        const BoxSpace space = g3d_view_setup(graph, eye);
        const LabelBox laid_out = g3d_label_box(canvas.text, record, space, canvas.area.rect);
        // Six values on each of three axes less one, and two titles for each axis, make 17 + 6 =
        // 23.
        EXPECT_EQ(laid_out.labels.size(), 3u * 6 - 1 + 6) << "all values but the lowest of Z, and six titles";
        for (const AxisLabel& label : laid_out.labels) {
            ASSERT_TRUE(label.plane);
            const Vec3 base{label.plane->base[0], label.plane->base[1], label.plane->base[2]};
            const auto beside = [&](Axis3D axis) {
                return base[axis] < space.box().low[axis] || base[axis] > space.box().high[axis];
            };
            const auto within = [&](Axis3D axis) {
                return base[axis] >= laid_out.box.low[axis] && base[axis] <= laid_out.box.high[axis];
            };
            // The inequality is an exclusive or. A label beyond the box on both X and Y would
            // float off a corner, and one beyond on neither would lie inside the box or over it.
            EXPECT_TRUE(beside(Axis3D::X) != beside(Axis3D::Y))
                << label.text << " seen from " << eye.x << ", " << eye.y;
            EXPECT_TRUE(within(Axis3D::X) && within(Axis3D::Y) && within(Axis3D::Z)) << label.text;
        }
    }
}

TEST_F(LabelBoxTest, TheValuesAndTitlesOfAnAxisLieBeyondItInTheOrderOfTheirDepth) {
    graph.axes[Axis3D::X].values_mode = ValuesMode::Numeric;
    title(title::x_axis) = {.style = {.colour = 9, .size = 3}, .text = "Inner"};
    title(title::x_axis + 1) = {.style = {.colour = 9, .size = 6}, .text = "The outer title"};
    const Rect rect = canvas.area.rect;
    // Turns device units into those of the box, in which the depths of the label box are measured.
    // The shorter side of the canvas counts for 3.6 units.
    const double unit = 3.6 / std::min(width_of(rect), height_of(rect));
    // Width and height are measured in the style last set, so the style of the values must be set
    // before \"10\", the widest value, is measured, and the style of each title before its height.
    canvas.text.set_style({.colour = value_colour, .size = graph.options.value_size});
    const double widest = unit * canvas.text.width("10");
    std::array<double, 2> heights{};
    for (const int title_place : {0, 1}) {
        canvas.text.set_style(title(title::x_axis + title_place).style);
        heights.at(title_place) = unit * canvas.text.height();
    }
    const double offset = 0.04 + 0.1;
    // From the axis outwards: tick and gap, 0.14 together; the widest value and another gap; then
    // for each title a quarter of that 0.14, or 0.035, and one and a half times its own height.
    // The inner title comes first, but the sum is the same in either order.
    const double depth = offset + widest + 0.1 + (offset / 4 + 1.5 * heights[0]) + (offset / 4 + 1.5 * heights[1]);

    graph.deviation_level = 5;
    for (const PlotType3D type : {Surface, Space}) {
        graph.type = type;
        const BoxSpace space = g3d_view_setup(graph, {-10, -12, 10});
        const LabelBox laid_out = g3d_label_box(canvas.text, record, space, rect);
        EXPECT_NEAR(space.box().low.y - laid_out.box.low.y, depth, 1e-9);

        // X's labels lie in the level of its scale, at the side of low Y: first the values at their ticks, then the
        // titles at the middle of the axis, the first nearer.
        const double level = type == Space ? space.level(5) : space.floor();
        std::vector<double> outward;
        for (const AxisLabel& label : laid_out.labels) {
            ASSERT_TRUE(label.plane);
            const WorldPoint base = label.plane->base;
            // From this eye X's labels alone lie beyond low Y; whatever belongs to the other axes
            // is passed over.
            if (base[1] >= space.box().low.y)
                continue;
            EXPECT_NEAR(base[2], level, 1e-9);
            EXPECT_GT(base[1], laid_out.box.low.y);
            if (label.text.starts_with("Inner") || label.text.starts_with("The")) {
                EXPECT_NEAR(base[0], 0, 1e-9);
            }
            outward.push_back(space.box().low.y - base[1]);
        }
        ASSERT_EQ(outward.size(), 8u) << "six values and two titles";
        // The places 6 and 7 rely on the order of the layout, which gives the six values before
        // the titles and the inner title before the outer.
        EXPECT_GT(outward[6], offset + widest + 0.1);
        EXPECT_GT(outward[7], outward[6] + heights[0]);
    }
}

TEST_F(SpaceGraph, InTheFixedFontTheTitlesStandAtTheSidesOfASquare) {
    for (int place = title::x_axis; place < title::count; ++place)
        title(place).text = "T";
    // The area is 30000 by 20000, so the square has sides of 20000 and is set in by 5000 at the
    // left and right.
    const Rect area{1000, 2000, 31000, 22000}, square{6000, 2000, 26000, 22000};
    for (const AxisLabel& label :
         lay_fixed_font_labels_out(canvas.text, record, g3d_view_setup(graph, {-10, -12, 10}), area).labels) {
        ASSERT_TRUE(label.flat);
        if (label.text != "T")
            continue;
        const Point at = label.flat->anchor;
        EXPECT_TRUE(at.x == square.x1 || at.x == square.x2) << at.x;
        // A title may stand near the bottom at either side, but near the top only at the left.
        EXPECT_TRUE(at.y < square.y1 + 1500 || (at.y > square.y2 - 1500 && at.x == square.x1)) << at.y;
    }
}

TEST_F(SpaceGraph, InTheFixedFontEachTitleStandsAtTheEndOfTheSquareBesideItsOwnValues) {
    // The three ranges differ so that a value's text tells its axis. The labels are looked up by
    // text below, and \"200\" on two axes would find the wrong one.
    graph.scales[Axis3D::Y] = {ScaleType::Linear, ScalingMode::ManualFromZero, 100, 200, 50};
    graph.scales[Axis3D::Z] = {ScaleType::Linear, ScalingMode::ManualFromZero, 1000, 3000, 1000};
    const std::array<TextStyle, 2> styles{{{.colour = 9, .size = 3}, {.colour = 9, .size = 6}}};
    for (const int line : {0, 1}) {
        title(title::x_axis + line) = {.style = styles.at(line), .text = line == 0 ? "X inner" : "X outer"};
        title(title::left_y_axis + line) = {.style = styles.at(line), .text = line == 0 ? "Y inner" : "Y outer"};
    }
    std::array<int, 2> heights{};
    for (const int line : {0, 1}) {
        canvas.text.set_style(styles.at(line));
        heights.at(line) = canvas.text.height();
    }
    const Rect area{1000, 2000, 31000, 22000};
    const Rect square = g3d_square_rect(area);

    // The values of X lie along the low Y side of the box in octants 0, 1, 4 and 5, else along the high Y side; those
    // of Y along the high X side in octants 1, 2, 5 and 6, else along the low X side. The low Y side is at the right
    // for an eye at low X, and so on round the box.
    struct Case {
        Vec3 eye;
        int octant;
        HAlign x_end, y_end;
    };
    const std::array<Case, 8> cases{{
        {{-11, -2, 9}, 0, HAlign::Right, HAlign::Left},
        {{2, -11, 9}, 1, HAlign::Left, HAlign::Right},
        {{11, 2, 9}, 2, HAlign::Right, HAlign::Left},
        {{-2, 11, 9}, 3, HAlign::Left, HAlign::Right},
        {{-10, -12, 10}, 4, HAlign::Right, HAlign::Left},
        {{12, -10, 10}, 5, HAlign::Left, HAlign::Right},
        {{10, 12, 10}, 6, HAlign::Right, HAlign::Left},
        {{-12, 10, 10}, 7, HAlign::Left, HAlign::Right},
    }};
    for (const Case& wanted : cases) {
        SCOPED_TRACE(wanted.octant);
        const BoxSpace space = g3d_view_setup(graph, wanted.eye);
        ASSERT_EQ(g3d_choose_view_octant(space.eye(), space.box()).octant.number(), wanted.octant);
        const std::vector<AxisLabel> labels = lay_fixed_font_labels_out(canvas.text, record, space, area).labels;
        const auto label = [&](std::string_view text) {
            const auto found = std::ranges::find(labels, text, &AxisLabel::text);
            EXPECT_NE(found, labels.end()) << text;
            // A label that is not found has already been reported, so a default place is returned
            // and the remaining checks still run instead of reading past the end.
            return found == labels.end() ? FlatPlace{} : found->flat.value();
        };
        const auto middle_of = [&](std::initializer_list<std::string_view> values) {
            double sum = 0;
            for (const std::string_view value : values)
                sum += label(value).anchor.x;
            return sum / std::ssize(values);
        };
        const double x_values = middle_of({"0", "2", "4", "6", "8", "10"}), y_values = middle_of({"100", "150", "200"});
        // The ends in the table are tied to the values themselves: X's titles belong at the right
        // exactly when X's values lie, on average, to the right of Y's.
        EXPECT_EQ(x_values > y_values, wanted.x_end == HAlign::Right) << x_values << ' ' << y_values;

        // Each stack grows from the bottom of the square, the outer title first, a line taking its height and 192.
        for (const auto& [names, end] : {std::pair{std::array{"X outer", "X inner"}, wanted.x_end},
                                         std::pair{std::array{"Y outer", "Y inner"}, wanted.y_end}}) {
            const int x = end == HAlign::Right ? square.x2 : square.x1;
            const FlatPlace outer = label(names[0]), inner = label(names[1]);
            EXPECT_EQ(outer.anchor, (Point{x, square.y1 + 96})) << names[0];
            // The outer title starts 96 above the bottom, half the spacing of 192. The inner one
            // follows after the outer one's height and 192 more. That height is heights[1],
            // because the styles run from inner to outer and the names here from outer to inner.
            EXPECT_EQ(inner.anchor, (Point{x, square.y1 + 96 + heights[1] + 192})) << names[1];
            EXPECT_EQ(outer.horizontal, end);
            EXPECT_EQ(inner.horizontal, end);
        }
    }
}

TEST_F(SpaceGraph, LabelsStayOnTheScreenInEveryFontAndView) {
    for (int place = title::x_axis; place < title::count; ++place)
        title(place).text = "A title of some length";
    graph.scales.items.fill({ScaleType::Linear, ScalingMode::Manual, 100000, 200000, 20000});
    for (const u8 font : {0, 1})
        for (const Triple eye : {Triple{-10, -12, 10}, Triple{15, 3, 1}, Triple{0, 0, 9}, Triple{2, -2, -2}}) {
            record.font_index = font;
            graph.view_point = eye;
            draw();
            EXPECT_GT(pixels_in(value_colour), 1000);
            // Text that is cut off would leave ink right at the edge, so the ink must end more
            // than 100 units inside the canvas.
            const Rect ink = test::ink_bounds(), room = inset(canvas.area.rect, 100);
            EXPECT_TRUE(ink.x1 > room.x1 && ink.y1 > room.y1 && ink.x2 < room.x2 && ink.y2 < room.y2) << eye.x;
        }
}

TEST_F(SpaceGraph, FormulasReplaceAsManyTitlesAsThereAreSurfaces) {
    title(0).text = "@df";
    title(1).text = "  @DF";
    draw();
    // The first drawing has no fitted surface to describe, so the text stays as typed.
    EXPECT_EQ(title(0).text.view(), "@df");

    graph.surface_method = SurfaceMethod::LinearSmooth;
    graph.coefficients = {{{1, -2, 0.5f}, {3, 4, -5}}};
    draw();
    // Drawing writes the formula into the title itself. The second drawing therefore finds the
    // first title without its mark, and must not give the formula of the one surface to the second
    // title instead.
    draw();
    EXPECT_EQ(title(0).text.view(), "z=1-2*x+0.5*y");
    EXPECT_EQ(title(1).text.view(), "  @DF");
    graph.second_surface = true;
    draw();
    EXPECT_EQ(title(1).text.view(), "z=3+4*x-5*y");

    graph.surface_method = SurfaceMethod::QuadraticSmooth;
    // The coefficients go with 1, x, y, x*x, x*y and y*y in that order. A negative one brings its
    // own sign in place of the plus, and 1.23456 is shortened to 1.235.
    graph.coefficients[0] = {1.23456f, 2, 3, 4, -5, 6};
    EXPECT_EQ(g3d_fit_text(graph, 0), "z=1.235+2*x+3*y+4*x*x-5*x*y+6*y*y");
}

TEST_F(SpaceGraph, BothViewsOfAFormulaShowItsOneGrid) {
    graph.type = Surface;
    graph.second_surface = true;
    graph.user_function = session.arena().add_low(user_function_3d_image());
    set_grid(5, 5, [](int, int) { return 8; });
    // The second grid holds 25 nodes at 2, in the low colour, against 8 in the first. The low
    // colour thus tells whether the second grid was drawn.
    std::ranges::fill(deref(graph.grid_2, 25), 2.0f);
    const FarPtr<le::f32> second = graph.grid_2;

    graph.surface_method = SurfaceMethod::LinearSmooth;
    draw();
    EXPECT_GT(pixels_in(low_colour), 1000);
    EXPECT_GT(pixels_in(high_colour), 1000);

    graph.surface_method = SurfaceMethod::UserFunction;
    draw();
    EXPECT_EQ(pixels_in(low_colour), 0);
    EXPECT_GT(pixels_in(high_colour), 2000);
    // Showing the first grid in both views must leave the record's pointer to the second grid as
    // it was.
    EXPECT_EQ(graph.grid_2, second);
}

TEST_F(SpaceGraph, AStoppedAnimationGoesOnToTheWholePicture) {
    set_grid(5, 5, [](int column, int row) { return 1 + column + row; });
    for (const PlotType3D type : {Ribbons, Block, Box, Surface}) {
        graph.type = type;
        // Both flags are still set from the type before, so they are cleared to get the whole
        // picture to compare with.
        graph.animated = graph.strata_limited = false;
        draw();
        const auto whole = test::screen_pixels();

        graph.animated = true;
        // The two Spaces let a second and a third stratum follow the first, and Esc stops there.
        machine.keys("Space Space Esc");
        draw();
        EXPECT_TRUE(drawn.strata_stopped);
        EXPECT_EQ(graph.strata_shown, 3);
        const auto stopped = test::screen_pixels();
        EXPECT_TRUE(stopped != whole);

        graph.animated = false;
        graph.strata_limited = true;
        draw();
        EXPECT_TRUE(test::screen_pixels() == stopped) << "the limit shows as many strata";

        graph.animated = true;
        // Five grid columns give five bars or ribbons, but a surface only four strips between
        // them. After three strata a surface has one left and needs no key, while the other types
        // have two left and wait for one Space between them.
        machine.keys(type == Surface ? "" : "Space");
        g3d_redraw_data(context());
        EXPECT_FALSE(drawn.strata_stopped);
        EXPECT_EQ(graph.strata_shown, Graph3D::all_strata);
        EXPECT_TRUE(test::screen_pixels() == whole) << static_cast<int>(type);
    }
    // The graph is still animated, so the drawing waits for a key and meets the Ctrl+C there,
    // which leaves it as an exception.
    machine.keys("Ctrl+C");
    EXPECT_THROW(draw(), UserBreak);
}

TEST_F(SpaceGraph, CtrlCStopsTheMiniGraphOfRotateAndBreaksNothingOff) {
    graph.type = Scatter;
    std::vector<Vec3> points;
    for (double at = 1; at < 10; ++at)
        points.push_back({at, at, at});
    add_plot(points);
    const auto preview_ink = [&](std::string_view typed_ahead) {
        // The screen is cleared so that the count covers this preview alone. The keys typed ahead
        // are there before the preview is drawn, and Esc then ends the rotating.
        canvas.device.clear_screen(0);
        machine.burst(typed_ahead);
        machine.keys("Esc");
        EXPECT_TRUE(g3d_rotate_view(context()));
        return pixels_in(marker_colour);
    };
    const long whole = preview_ink("");
    // The Ctrl+C lies between other keys, so it must be found behind the first one. Under a
    // quarter of the ink means that few of the nine markers were drawn before the stop.
    const long stopped = preview_ink("a Ctrl+C b");
    EXPECT_GT(stopped, 0);
    EXPECT_LT(stopped, whole / 4);
    // The Ctrl+C is spent, and the other keys are gone with it.
    EXPECT_NO_THROW(canvas.check_user_break());
    EXPECT_FALSE(canvas.keys().poll());
}

TEST_F(SpaceGraph, DamagedSettingsGiveAPictureOrAMessage) {
    add_plot({{1, 2, 3}, {9, 9, 9}});
    graph.user_function = session.arena().add_low(user_function_3d_image());
    graph.contour_on = graph.spikes = graph.legend_on = true;
    set_grid(6, 6, [](int column, int row) { return column == 2 ? missing_value : column * row; });
    const Graph3D sound = graph;
    // The span looks into the live graph, so the bytes written through it below change the
    // settings that draw reads.
    const std::span<u8> settings = bytes_from_to(graph.grid_columns, graph.y_margin);
    // The seed is fixed and the generator's raw numbers are used, so a round that fails will fail
    // again in the next run.
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        // Starting again from the sound graph keeps the damage of one round out of the next.
        graph = sound;
        graph.type = static_cast<PlotType3D>(round % 10);
        for (int damage = 0; damage < 25; ++damage)
            settings[random() % settings.size()] = static_cast<u8>(random());
        // This comes after the damage, which may have switched the animation on; the drawing would
        // then wait for keys.
        graph.animated = false;
        try {
            draw();
        } catch (const FatalError& error) {
            // A FatalError about the frame is an accepted outcome. Any other exception leaves the
            // test and makes it fail.
            EXPECT_EQ(error.number, ErrorNumber::FrameDraw);
        }
    }
}

} // namespace
} // namespace nuv::grafwin
