/*
 * Checks the arithmetic between stored objects and points on the screen, without a machine or a
 * canvas. Most tests store a shape in one object space and read it back in the same or in a
 * changed one, which shows what follows the page and what follows the scales. The last two cover
 * the plain geometry of arrow heads and of the font table.
 */
#include "grafwin/window/drawing/font_tables.hpp"
#include "grafwin/window/drawing/placement.hpp"
#include "grafwin/window/drawing/shape_painter.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace nuv::grafwin {
namespace {

constexpr Rect page{0, 0, 10000, 8000};
// A world x lies on the page at 1000 + (x - 10) * 100, and a world y at 1000 + y * 50. The
// expected numbers below follow from this.
constexpr GraphScaling world{.x_min = 10, .y_min = 0, .x_factor = 100, .y_factor = 50, .origin = {1000, 1000}};

// Starts from the default object, so that whatever the shape does not set still has a defined
// value.
DrawObject stored(const Shape& shape, const ObjectSpace& space) {
    DrawObject object = default_draw_object;
    object_store(shape, space, object);
    return object;
}

TEST(Placement, AFixedPointIsAFractionOfThePage) {
    const Rect small{0, 0, 640, 480};
    const DrawObject object =
        stored({.type = ObjectType::Text, .mode = ObjectMode::Fixed, .points = {{320, 240}}}, {small, small});
    EXPECT_EQ(object.place.box[0].x, 4999);
    EXPECT_EQ(object.place.box[0].y, 4999);

    // The target is 161 by 241 units. A fraction of 0.4999 gives 100 + 80.5 and 100 + 120.5, cut
    // to 180 and 220, and the scales are 161 / 640 and 241 / 480.
    const Shape embedded = object_to_screen(object, {.page = small, .target = {100, 100, 261, 341}}).shape;
    EXPECT_EQ(embedded.points.front(), (Point{180, 220}));
    EXPECT_NEAR(embedded.scale.x, 0.25, 0.01);
    EXPECT_NEAR(embedded.scale.y, 0.5, 0.01);
}

TEST(Placement, ADynamicObjectFollowsTheScales) {
    const DrawObject box = stored({.points = {{3000, 2000}, {4000, 3000}}}, {page, page, world});
    // (3000 - 1000) / 100 + 10 = 30, and (2000 - 1000) / 50 = 20.
    EXPECT_EQ(box.place.anchor_x, 30);
    EXPECT_EQ(box.place.anchor_y, 20);

    GraphScaling zoomed = world;
    // The anchor moves to 1000 + (30 - 10) * 200 = 5000, and the width doubles from 1000 to 2000.
    // The y scale is unchanged, and so is the height.
    zoomed.x_factor = 200;
    const PlacedShape placed = object_to_screen(box, {page, page, zoomed});
    EXPECT_EQ(placed.visibility, Visibility::Whole);
    EXPECT_EQ(placed.shape.points[0], (Point{5000, 2000}));
    EXPECT_NEAR(placed.shape.points[1].x, 7000, 20);
    EXPECT_NEAR(placed.shape.points[1].y, 3000, 10);

    // The box now runs from 9000 to 11000, across the page's right edge at 10000. With -20 it
    // starts at 11000, wholly beyond it.
    zoomed.x_min = -10;
    EXPECT_EQ(object_to_screen(box, {page, page, zoomed}).visibility, Visibility::Partial);
    zoomed.x_min = -20;
    EXPECT_EQ(object_to_screen(box, {page, page, zoomed}).visibility, Visibility::Outside);
    // Without scales the place on the page, stored alongside the world anchor, is used instead.
    EXPECT_NEAR(object_to_screen(box, {page, page}).shape.points[0].x, 3000, 10);
}

TEST(Placement, ChangingTheColourDoesNotLetAnObjectCreep) {
    for (const ObjectMode mode : {ObjectMode::Dynamic, ObjectMode::Fixed}) {
        const ObjectSpace space{page, page, world};
        DrawObject line = stored(
            {.type = ObjectType::Polyline, .mode = mode, .points = {{3001, 2002}, {4003, 3004}, {77, 99}}}, space);
        // The comparison is with the first reading, not with the points given, since the first
        // storing may round. Further rounds must not add to that.
        const Shape first = object_to_screen(line, space).shape;
        ASSERT_EQ(first.points.size(), 3u);
        for (u8 colour = 2; colour < 6; ++colour) {
            Shape shape = object_to_screen(line, space).shape;
            shape.line.colour = colour;
            object_store(shape, space, line);
        }
        EXPECT_EQ(object_to_screen(line, space).shape.points, first.points);
    }
}

TEST(Placement, ADamagedRecordStillGivesAUsableShape) {
    DrawObject object;
    // Every count and coordinate becomes far too large, and only the type and mode are made valid
    // again. The number of points must be limited and the points brought onto the page.
    std::ranges::fill(stored_bytes(object), 0x7F);
    object.type = ObjectType::Polyline;
    object.mode = ObjectMode::Dynamic;
    object.place.scale_y = object.place.anchor_y = missing_value;
    const Shape shape = object_to_screen(object, {page, page, world}).shape;
    EXPECT_EQ(std::ssize(shape.points), max_polyline_points);
    EXPECT_TRUE(lies_within(bounds_of(shape.points), page));
    EXPECT_TRUE(std::isfinite(shape.scale.x) && shape.scale.y > 0);
}

TEST(Placement, AnOldLineBecomesAnArrowBetweenItsWorldPoints) {
    DrawObject line = default_draw_object;
    line.type = ObjectType::OldLine;
    // In this old type the scale fields hold the world position of the other end: 1000 + (50 - 10)
    // * 100 = 5000 and 1000 + 70 * 50 = 4500. The start is at 2000 and 1500 by the same rule.
    line.place = {.box = {{{500, 500}, {2500, 1500}}}, .anchor_x = 20, .anchor_y = 10, .scale_x = 50, .scale_y = 70};
    convert_old_object(line, {page, page, world});
    const Shape arrow = object_to_screen(line, {page, page, world}).shape;
    EXPECT_EQ(arrow.type, ObjectType::Arrow);
    EXPECT_EQ(arrow.points[0], (Point{2000, 1500}));
    EXPECT_NEAR(arrow.points[1].x, 5000, 25);
    EXPECT_NEAR(arrow.points[1].y, 4500, 25);
}

TEST(ArrowHead, ItsBarbsStandAtFifteenDegreesAndNeverOutgrowTheShaft) {
    // Half the head's width is 0.3 * 100 + 70 + 100 / 2 = 150, and 150 / tan 15 = 559.8.
    const Quad head = arrow_head({0, 0}, {8000, 0}, 100, 70);
    EXPECT_EQ(head[1].x, 559);
    EXPECT_NEAR(head[1].y, 150, 1);
    // The notch lies half the head's width nearer the tip than the barbs: 559 - 150 = 409.
    EXPECT_EQ(head[2], (Point{409, 0}));
    EXPECT_EQ(head[3].y, -head[1].y);
    // A full head would reach 559, so on a shaft of 100 it is shortened to end there.
    EXPECT_EQ(bounds_of(arrow_head({0, 0}, {0, 100}, 100, 70)).y2, 100);
}

TEST(FontTableGrid, ItIsCentredAndMadeOfWholeCells) {
    // The margins are equal on opposite sides: 56 left and right, 40 above and below.
    EXPECT_EQ(font_table_grid({0, 0, 640, 480}, 2, {8, 14}), (Rect{56, 40, 584, 440}));
}

} // namespace
} // namespace nuv::grafwin
