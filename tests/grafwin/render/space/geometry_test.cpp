/*
 * Checks the geometry of 3D graphs by numbers, with no screen involved. The camera, the rotations
 * and the viewport are tried on points whose images can be worked out by hand. A graph record and
 * an eye then go through g3d_view_setup to a box space, from which the scale lines and the places
 * on the axes follow. Height grids are built from plain functions, so that interpolation, contours
 * and drawing order have known answers. The last tests tie the shading colours to the limits that
 * the legend prints.
 */
#include "grafwin/render/space/axes/axis_box.hpp"
#include "grafwin/render/space/axes/scale_lines.hpp"
#include "grafwin/render/space/geometry/camera.hpp"
#include "grafwin/render/space/geometry/contours.hpp"
#include "grafwin/render/space/geometry/view_point.hpp"
#include "grafwin/render/space/texts/legend.hpp"
#include "records/images.hpp"

#include <gmock/gmock.h>

#include <numbers>

namespace nuv::grafwin {
namespace {

using enum Axis3D;
using testing::ElementsAre;

constexpr Box unit_box{{-1, -1, -1}, {1, 1, 1}};

TEST(Camera, KeepsZUprightAndEnlargesWhatIsNear) {
    const Camera usual({-10, -12, 10});
    EXPECT_NEAR(usual.project_plane({0, 0, 1}).x, 0, 1e-12);
    EXPECT_GT(usual.project_plane({0, 0, 1}).y, 0);
    EXPECT_TRUE(usual.project_plane({1, 0, 0}).x > 0 && usual.project_plane({1, 0, 0}).y > 0);
    EXPECT_TRUE(usual.project_plane({0, 1, 0}).x < 0 && usual.project_plane({0, 1, 0}).y > 0);

    const Camera in_front({0, -4, 0});
    EXPECT_DOUBLE_EQ(in_front.project_plane({1, 0, 0}).x, 1);
    // The eye is 4 from the centre, where a unit is drawn as 1. At y = -2 the distance has halved,
    // so the same offset is drawn as 4 / 2 = 2.
    EXPECT_DOUBLE_EQ(in_front.project_plane({1, -2, 0}).x, 2);
    // The depth here is -1, and a plain division by it would throw the point to the other side, at
    // -4.
    EXPECT_GT(in_front.project_plane({1, -5, 0}).x, 0) << "a point behind the eye stays on its side";

    // Straight above, Z points at the eye and cannot serve as the upright. Y then runs to the
    // right and X downwards, so that (1, 2) lands at (2, -1).
    const RealPoint from_above = Camera({0, 0, 5}).project_plane({1, 2, 0});
    EXPECT_DOUBLE_EQ(from_above.x, 2);
    EXPECT_DOUBLE_EQ(from_above.y, -1);
}

TEST(Vectors, RotationsTurnTheFrameSoThatPointsTurnTheOtherWay) {
    const double quarter = std::numbers::pi / 2;
    const struct {
        Vec3 turned, expected;
    } cases[] = {
        {rotated_about(along(Z, 1), quarter, {1, 0, 0}), {0, -1, 0}},
        {rotated_about(along(X, 1), quarter, {0, 1, 0}), {0, 0, -1}},
        {rotated_about(along(Y, 1), quarter, {0, 0, 1}), {-1, 0, 0}},
        {rotated_about(1 / std::sqrt(3) * Vec3{1, 1, 1}, 4 * quarter / 3, {1, 0, 0}), {0, 0, 1}},
        {cross({1, 2, 3}, {4, 5, 6}), {-3, 6, -3}},
        {1 / length({0, 3, 4}) * Vec3{0, 3, 4}, {0, 0.6, 0.8}},
    };
    // A positive angle turns the frame, so a quarter turn about Z takes X to -Y. Four thirds of a
    // quarter are 120 degrees, which about the diagonal swaps the axes round in a ring, X to Z.
    for (const auto& [turned, expected] : cases)
        EXPECT_LT(length(turned - expected), 1e-12) << turned.x << ' ' << turned.y << ' ' << turned.z;
}

TEST(Viewport, CentresAWideWindowInASquare) {
    // The scale is the smaller that fits, 1000 / 4 = 250 for a unit. The height of 2 then takes
    // 500 of the 1000, and 250 is left free below and above: 100 + 250 = 350.
    const Viewport viewport = g3d_set_window({{0, 0}, {4, 2}}, {100, 100, 1100, 1100});
    EXPECT_EQ(viewport.to_device({0, 0}), (Point{100, 350}));
    EXPECT_EQ(viewport.to_device({4, 2}), (Point{1100, 850}));
}

TEST(ViewPoint, OneThatIsUnsetOrTooNearIsReplaced) {
    Graph3D graph = graph_3d_image();
    EXPECT_EQ(view_point_of(graph), (Vec3{-10, -12, 10}));
    graph.view_point = {0, 2, 0};
    EXPECT_EQ(view_point_of(graph), (Vec3{-10, -12, 10}));
    // A distance of 2 was still too near and gave the usual view point; 2.25 is far enough and is
    // kept.
    graph.view_point = {0, 2.25f, 0};
    EXPECT_EQ(view_point_of(graph), (Vec3{0, 2.25, 0}));
}

TEST(ViewPoint, MovesAsTheKeysSayButIsNeverLost) {
    // A coarse turn is an eighth of pi, or 22.5 degrees, and keeps the distance of 10.
    const double sin = std::sin(std::numbers::pi / 8), cos = std::cos(std::numbers::pi / 8);
    const struct {
        double distance;
        EyeMove move;
        EyePace pace;
        Vec3 expected;
    } cases[] = {
        {10, EyeMove::Up, EyePace::Coarse, {0, -10 * cos, 10 * sin}},
        {10, EyeMove::Down, EyePace::Coarse, {0, -10 * cos, -10 * sin}},
        {10, EyeMove::Left, EyePace::Coarse, {-10 * sin, -10 * cos, 0}},
        {10, EyeMove::Right, EyePace::Coarse, {10 * sin, -10 * cos, 0}},
        {10, EyeMove::Nearer, EyePace::Fine, {0, -7, 0}},
        {10, EyeMove::Further, EyePace::Fine, {0, -14, 0}},
        {2.8, EyeMove::Nearer, EyePace::Fine, {0, -2.8, 0}},
        {4, EyeMove::Nearer, EyePace::Coarse, {0, -4, 0}},
        {3e38, EyeMove::Further, EyePace::Coarse, {0, -3e38, 0}},
    };
    // A fine step multiplies the distance by 0.7 or 1.4. From 2.8 that would give 1.96, which is
    // too near, and from 3e38 a step outwards would leave the range of a float. Such moves return
    // the eye unchanged, to the last bit, or the difference at 3e38 could not be below 1e-9.
    for (const auto& [distance, move, pace, expected] : cases)
        EXPECT_LT(length(moved_eye({0, -distance, 0}, move, pace) - expected), 1e-9) << static_cast<int>(move);
}

TEST(Viewport, TheSquareOfARectangleLiesInItsMiddle) {
    // Half of the spare 51, rounded down to 25, is taken off at both ends. The odd unit stays in
    // the result, which is 51 wide and 50 high.
    EXPECT_EQ(g3d_square_rect({0, 0, 101, 50}), (Rect{25, 0, 76, 50}));
    EXPECT_EQ(g3d_square_rect({0, 0, 50, 101}), (Rect{0, 25, 50, 76}));
}

TEST(ScaleLines, TheLabelledOnesLieOnTheOutlineFromAboveAndKeepTheirPlacesFromBelow) {
    const Graph3D graph = [] {
        Graph3D one_view = graph_3d_image();
        one_view.second_surface = false;
        return one_view;
    }();
    // None of these 16 angles is a multiple of 45 degrees, so the eye is never square to a wall or
    // exactly on a diagonal, where the choice of a side could go either way.
    for (int degrees = 10; degrees < 360; degrees += 22) {
        SCOPED_TRACE(degrees);
        const auto space_at = [&](double height) {
            return g3d_view_setup(graph,
                                  rotated_about(along(Z, 1), -degrees * std::numbers::pi / 180, {15, 0, height}));
        };
        const BoxSpace space = space_at(9);
        const Camera camera(space.eye());
        const std::vector<ScaleLine> scales = scale_lines_of(graph, space);
        ASSERT_EQ(scales.size(), 3u);
        for (const ScaleLine& scale : scales) {
            const RealPoint start = camera.project_plane(scale.at(-1));
            // The cross product of two vectors in the picture has a sign that tells on which side
            // of the projected scale line a point lies.
            const auto side_of = [&](Vec3 point) {
                return cross(camera.project_plane(scale.at(1)) - start, camera.project_plane(point) - start);
            };
            // The middle of the scale moved outwards by 0.1 and the centre of the box must lie on
            // opposite sides of the line. That holds just when the line is part of the outline and
            // its labels point away from the box.
            EXPECT_LT(side_of(scale.at(0, 0.1)) * side_of({}), 0);
            EXPECT_TRUE(scale.axis != Z || start.x < 0);
        }

        // Below the floor the outline is a different one, so the test above would not do. The
        // scales are compared with those seen from above at the same angle instead.
        const std::vector<ScaleLine> below = scale_lines_of(graph, space_at(-9));
        ASSERT_EQ(below.size(), 3u);
        for (std::size_t i = 0; i < below.size(); ++i) {
            EXPECT_EQ(below[i].axis, scales[i].axis);
            EXPECT_EQ(below[i].through, scales[i].through);
            EXPECT_EQ(below[i].outward, scales[i].outward);
        }
    }
}

TEST(ScaleLines, TheXSwitchesGovernTheAxisAtTheRight) {
    Graph3D graph = graph_3d_image();
    graph.edges[Y].front() = graph.edges[Z].front() = false;
    EXPECT_EQ(scale_lines_of(graph, g3d_view_setup(graph, {-10, -12, 10})).at(0).axis, X);
    // X's switch is the one left on, yet from this corner it brings up the scale of Y: the
    // switches go by the place in the picture, not by the name of the axis.
    EXPECT_EQ(scale_lines_of(graph, g3d_view_setup(graph, {12, -10, 10})).at(0).axis, Y);
    EXPECT_EQ(g3d_view_octant({0, 0, 9}, unit_box), (ViewOctant{0, Y}));
    EXPECT_EQ(g3d_view_octant({-11, -2.9, 9}, unit_box), (ViewOctant{0, Y}));
    // The octant's number stays 0 while its axis changes from Y to X, somewhere between -2.9 and
    // -3.1 for an eye at -11.
    EXPECT_EQ(g3d_view_octant({-11, -3.1, 9}, unit_box), (ViewOctant{0, X}));
}

TEST(ScaleLines, AnEdgeOfASpacePlotLiesBeforeTheDataWhereTheEyeSeesItsWallFromOutside) {
    Graph3D graph = graph_3d_image();
    graph.second_surface = false;
    graph.type = PlotType3D::Space;
    graph.edges[Z].front() = false;
    // The first switch of an axis is for the edge at its low side while the eye sees the wall there, else for the
    // edge opposite; the second switch for the other edge. Only an edge before the data has the values.
    struct Case {
        double eye;        ///< Across the axis, in half sides of the box.
        int first, second; ///< The sides of the edges of the two switches.
        bool first_in_front;
    };
    // At -5 and 5 the eye is outside one of the walls and the first edge lies there. At -0.5 and
    // 0.5 it is between the walls, sees neither from outside, and no edge lies before the data.
    const Case cases[] = {
        {-5, -1, 1, true},
        {-0.5, 1, -1, false},
        {0.5, 1, -1, false},
        {5, 1, -1, true},
    };
    for (const Axis3D axis : {X, Y})
        for (const Case& wanted : cases)
            for (const int position : {0, 1}) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(axis) << ' ' << wanted.eye << ' ' << position);
                const Axis3D across = axis == X ? Y : X;
                // Both axes are cleared before one switch is set, so the single scale found below
                // must come from that switch.
                graph.edges[X] = graph.edges[Y] = {};
                graph.edges[axis].at(position) = true;
                const std::vector<ScaleLine> scales =
                    scale_lines_of(graph, g3d_view_setup(graph, Vec3{-10, -10, 10}.with(across, wanted.eye)));
                ASSERT_EQ(scales.size(), 1u);
                EXPECT_EQ(scales[0].axis, axis);
                EXPECT_EQ(scales[0].offset_axis, across);
                EXPECT_EQ(scales[0].outward, position == 0 ? wanted.first : wanted.second);
                EXPECT_EQ(scales[0].front, position == 0 && wanted.first_in_front);
                EXPECT_EQ(scales[0].labelled, scales[0].front);
            }
}

TEST(AxisBox, TheGridlinesVisitTheFacesInAnOrderThatTurnsWithTheEye) {
    using enum BoxFace;
    const struct {
        Vec3 eye;
        std::array<BoxFace, 6> order;
    } cases[] = {
        {{-11, -2, 9}, {MinX, MaxX, MinY, MaxY, MinZ, MaxZ}},   {{-10, -12, 10}, {MinX, MaxX, MinY, MaxY, MinZ, MaxZ}},
        {{0, 0, 9}, {MinX, MaxX, MinY, MaxY, MinZ, MaxZ}},      {{2, -11, 9}, {MinY, MaxY, MaxX, MinX, MinZ, MaxZ}},
        {{12, -10, -10}, {MinY, MaxY, MaxX, MinX, MinZ, MaxZ}}, {{11, 2, 9}, {MaxX, MinX, MaxY, MinY, MinZ, MaxZ}},
        {{10, 12, 10}, {MaxX, MinX, MaxY, MinY, MinZ, MaxZ}},   {{-2, 11, 9}, {MaxY, MinY, MinX, MaxX, MinZ, MaxZ}},
        {{-12, 10, 10}, {MaxY, MinY, MinX, MaxX, MinZ, MaxZ}},
    };
    // The eight eyes fall into four groups. From one group to the next the order makes a quarter
    // turn, MinX to MinY to MaxX to MaxY, and the faces of Z stay last. An eye straight above
    // counts with the first group.
    for (const auto& [eye, order] : cases)
        EXPECT_THAT(gridline_face_order(eye, unit_box), testing::ElementsAreArray(order)) << eye.x << ' ' << eye.y;
}

TEST(BoxSpace, ALogarithmicZPlacesDecadesEvenlyAboveTheContourMap) {
    Graph3D graph = graph_3d_image();
    graph.scales[Z] = {ScaleType::Logarithm, ScalingMode::Manual, 1, 1000, 100};
    graph.log_base = AxisLogBase::Ten;
    graph.type = PlotType3D::Surface;
    graph.contour_on = true;
    graph.floor_drop = 1;
    const BoxSpace space = g3d_view_setup(graph, view_point_of(graph));
    // In logarithms the scale runs from 0 to 3, and the map lies 1 lower, at -1. The height of 4
    // fills the box from -1 to 1, so the value 1 is at -1 + 2 * 1 / 4 = -0.5.
    EXPECT_NEAR(space.place(Z, 1), -0.5, 1e-9);
    EXPECT_NEAR(space.place(Z, 10), 0, 1e-9);
    EXPECT_NEAR(space.place(Z, 1000), 1, 1e-9);
    // A value of 0.5 would fit between the map and the scale's minimum of 1, but that room belongs
    // to no data.
    EXPECT_FALSE(space.point_in_box({0, 0, 0.5}));
    EXPECT_EQ(contour_levels_of(graph).start, 0);

    // The map lies a unit of natural logarithm below.
    graph.log_base = AxisLogBase::Natural;
    const double floor = -1, top = std::log(1000);
    // Now the drop of 1 is a natural logarithm, so the floor is at -1 and the top at about 6.91,
    // and 10 comes to about -0.165.
    EXPECT_NEAR(g3d_view_setup(graph, view_point_of(graph)).place(Z, 10),
                -1 + 2 * (std::log(10) - floor) / (top - floor), 1e-9);
}

HeightGrid sampled(int columns, int rows, const std::function<double(int, int)>& height) {
    HeightGrid grid{.columns = columns, .rows = rows, .heights = {}};
    // Heights are stored column after column: node 7 of a grid with 3 rows is column 2, row 1.
    for (int node = 0; node < columns * rows; ++node)
        grid.heights.push_back(height(node / rows, node % rows));
    return grid;
}

double total_length(const std::vector<ContourSegment>& segments) {
    double total = 0;
    for (const auto [from, to] : segments)
        total += std::hypot(to.x - from.x, to.y - from.y);
    return total;
}

TEST(HeightGrid, InterpolatesOnTheTrianglesAndSamplesEvenly) {
    // The zeros are at two opposite corners and the cell is folded along the diagonal between
    // them. Above it the height is 8 * (0.75 - 0.25) = 4, below it 4 * 0.5 = 2. Blending all four
    // corners would give 4.75 for the first point.
    const HeightGrid fold{.columns = 2, .rows = 2, .heights = {0, 8, 4, 0}};
    EXPECT_DOUBLE_EQ(fold.interpolate(0.25, 0.75), 4);
    EXPECT_DOUBLE_EQ(fold.interpolate(0.75, 0.25), 2);
    EXPECT_DOUBLE_EQ(fold.interpolate(1, 1), 0);

    const HeightGrid preview = preview_of(sampled(4, 30, [](int column, int row) { return 100 * column + row; }));
    ASSERT_EQ(preview.columns, 4);
    // The 30 rows are thinned to 5, at 29 * i / 4 rounded down: 0, 7, 14, 21 and 29. The first and
    // last rows are thus kept, and so are all four columns.
    EXPECT_THAT(std::vector(preview.heights.end() - 5, preview.heights.end()), ElementsAre(300, 307, 314, 321, 329));
}

TEST(HeightGrid, TheCellUnderTheEyeComesLast) {
    EXPECT_THAT(far_to_near(4, -3), ElementsAre(3, 2, 1, 0));
    // The position is a fraction of the grid's width. 0.6 lies in cell 2, from 0.5 to 0.75, so the
    // cells on both sides are drawn towards it and it comes last.
    EXPECT_THAT(far_to_near(4, 0.6), ElementsAre(0, 1, 3, 2));
    // A position far outside must not be turned into a cell number as it is, since 4e30 does not
    // fit an integer.
    EXPECT_THAT(far_to_near(4, 1e30), ElementsAre(0, 1, 2, 3));
}

TEST(Contours, OfAConeAreCircles) {
    // Dividing by the 40 steps between nodes makes the height equal to the distance from the
    // centre at (0.5, 0.5). The contour at 0.41 is therefore a circle of that radius, wholly
    // inside the grid, and the next level, 1.41, is above the highest corner.
    const HeightGrid cone = sampled(41, 41, [](int column, int row) { return std::hypot(column - 20, row - 20) / 40; });
    const std::vector<ContourSegment> segments = contour_segments(cone, {.start = 0.41, .step = 1});
    for (const ContourSegment& segment : segments)
        EXPECT_NEAR(std::hypot(segment.from.x - 0.5, segment.from.y - 0.5), 0.41, 1e-3);
    EXPECT_NEAR(total_length(segments), 2 * std::numbers::pi * 0.41, 0.01);
}

TEST(Contours, ALevelThroughTheNodesIsDrawnOnceAndABadStepNotAtAll) {
    const HeightGrid ramp = sampled(6, 3, [](int column, int) { return column; });
    // Levels 2 and 4 run along columns of nodes shared by two cells, each with a length of 1.
    // Drawn by both cells, they would count twice. The sum leaves nothing for level 0, which only
    // touches the grid's edge.
    EXPECT_NEAR(total_length(contour_segments(ramp, {.start = 0, .step = 2})), 2, 1e-9);
    // A step of 1e-20 is positive, but would ask for some 5e20 levels between the heights 0 and 5.
    for (const double step : {0.0, -1.0, 1e-20, double{missing_value}})
        EXPECT_TRUE(contour_segments(ramp, {.start = 0, .step = step}).empty()) << step;
}

TEST(Shading, AHeightOnALimitTakesTheUpperColour) {
    Graph3D graph = graph_3d_image();
    graph.grid_z_max = 9;
    // The last level is 2, which makes three bands, each 3 high up to the maximum of 9. A height
    // above the maximum keeps the last colour.
    graph.options.last_shading_level = 2;
    graph.options.shading_colours = {10, 11, 12};
    const ShadingLevels shading = g3d_shading_setup(graph);
    EXPECT_EQ(shading.shade_colour(2.9), 10);
    EXPECT_EQ(shading.shade_colour(3), 11);
    EXPECT_EQ(shading.shade_colour(99), 12);
}

TEST(Shading, TheLegendNamesTheHeightsWhereTheColoursChange) {
    struct Case {
        bool logarithmic;
        float low, high;
        int bands;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {false, 0, 10, 4, {"0", "2.5", "5", "7.5", "10"}},
        {false, -3, 3, 3, {"-3", "-1", "1", "3"}},
        {true, 0, 3, 3, {"1", "10", "100", "1000"}}, // the grid holds the logarithms
    };
    for (const Case& test : cases) {
        Graph3D graph = graph_3d_image();
        graph.log_base = AxisLogBase::Ten;
        graph.scales[Axis3D::Z] = {test.logarithmic ? ScaleType::Logarithm : ScaleType::Linear, ScalingMode::Manual,
                                   test.logarithmic ? 1.0f : test.low, test.logarithmic ? 1000.0f : test.high, 1};
        graph.grid_z_min = test.low;
        graph.grid_z_max = test.high;
        // The setting holds the number of the last band, counted from 0. The legend has one text
        // more than there are bands, because both ends are named.
        graph.options.last_shading_level = static_cast<u8>(test.bands - 1);
        for (int band = 0; band < test.bands; ++band)
            graph.options.shading_colours[band] = static_cast<u8>(20 + band);
        const std::vector<std::string> texts = colour_limit_texts(graph);
        ASSERT_EQ(texts, test.texts);

        const ShadingLevels shading = g3d_shading_setup(graph);
        const double nudge = 1e-6 * (test.high - test.low);
        for (int band = 1; band < test.bands; ++band) {
            // The printed text is turned back into a height of the grid, so for the logarithmic
            // case "10" becomes 1. Just below it the colour must be that of the band before, just
            // above it that of the band itself, or the legend would name the wrong heights.
            const double height = ZTransform(graph).height_of(std::stod(texts[band]));
            EXPECT_EQ(shading.shade_colour(height - nudge), 20 + band - 1) << texts[band];
            EXPECT_EQ(shading.shade_colour(height + nudge), 20 + band) << texts[band];
        }
    }
}

} // namespace
} // namespace nuv::grafwin
