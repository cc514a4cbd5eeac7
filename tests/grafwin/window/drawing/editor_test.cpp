/*
 * Plays keys into the drawing commands and checks the stored objects, the beeps and the screen.
 * New objects are made within one call, while a change to an existing one is only requested by the
 * selection and takes place during the next redraw. The window state carries an unfinished edit,
 * the drawn scaling and the requests to the outer loop from one call to the next.
 */
#include "grafwin/window/drawing/draw_commands.hpp"
#include "grafwin/window/drawing/editor/status_lines.hpp"
#include "grafwin/window/drawing/object_choice.hpp"
#include "grafwin/window/drawing/placement.hpp"
#include "grafwin/window/drawing/shape_painter.hpp"
#include "grafwin/window/object_lists.hpp"
#include "tests/grafwin/test_graph.hpp"
#include "tests/support/key_names.hpp"

#include <gmock/gmock.h>

namespace nuv::grafwin {
namespace {

using test::times;

/// The drawing commands on an empty page.
class DrawEditorTest : public testing::Test, public test::TestGraph {
protected:
    DrawEditorTest() {
        record.graph_kind = GraphKind::Page;
        window.enter_graphics_mode();
    }

    /// A new object starts as a box, whatever was drawn before.
    bool enter(const std::string& keys) {
        window.drawing = {};
        machine.keys(keys);
        return draw_enter_object(window);
    }

    bool select(ObjectAction action, const std::string& keys) {
        machine.keys(keys);
        return select_drawing_object(window, action);
    }

    // Selecting the object only starts the change. The keys for the edit itself are read by the
    // redraw that follows.
    void modify_first(const std::string& keys) {
        ASSERT_TRUE(select(ObjectAction::Modify, "1 Enter"));
        redraw(keys);
    }

    void redraw(const std::string& keys) {
        // The keys have to be queued first, since the redraw itself runs the editor that reads
        // them.
        machine.keys(keys);
        window.enter_graphics_mode();
        redraw_page_objects(window);
    }

    // Dynamic objects need both: a kind of graph that has axes, and the scaling with which it was
    // last drawn.
    void give_world_coordinates() {
        record.graph_kind = GraphKind::Graph3D;
        window.drawn.scaling = GraphScaling{};
    }

    // Needs at least one object in the list. The newest stands at the end.
    DrawObject& last() { return *draw_objects_of(record).items().back(); }
    std::vector<Point> points() { return object_to_screen(last(), object_space(window.graph())).shape.points; }

    GraphWindowState window{session, {}};
    // Steps from the box to the text and puts it down. The space at the end lets further keys be
    // appended directly.
    const std::string text = "F2 F2 Enter ";
};

TEST_F(DrawEditorTest, ABoxThatShrinksToAPointIsDiscarded) {
    // The first Enter fixes the position and the second the size. A new box is one step wide and
    // high, so one step back on each axis leaves a point.
    EXPECT_FALSE(enter("Enter Left Down Enter"));
    ASSERT_TRUE(enter("Enter Enter"));
    modify_first("Left Down Enter");
    EXPECT_EQ(record.object_count, 0);
}

TEST_F(DrawEditorTest, StepsAreACharacterOrAPixelAndACornerPushesTheOther) {
    constexpr int cell_width = 410, pixel = 25, start = 16383;
    // The moving corner starts at 16383 + 410. Three steps left take it to 15563 and push the
    // other corner there too. Right brings it back to 15973, and after Ins the last step is a
    // pixel, which gives 15998.
    ASSERT_TRUE(enter("Enter Left Left Left Right Ins Right Enter"));
    EXPECT_NEAR(points()[0].x, start - 2 * cell_width, 6);
    EXPECT_NEAR(points()[1].x, start - cell_width + pixel, 6);
}

TEST_F(DrawEditorTest, DraggingStopsAtTheEdgeAndKeepsTheSize) {
    // Fifty steps of 410 are 20500 units, more than the 16384 left to the edge, so the last ones
    // have to be held back without squeezing the box.
    ASSERT_TRUE(enter(times(50, "Right") + times(30, "Down") + "Enter Enter"));
    EXPECT_NEAR(points()[1].x, max_coordinate, 100);
    EXPECT_NEAR(points()[0].y, 0, 100);
    EXPECT_NEAR(points()[1].x - points()[0].x, 410, 6);
}

TEST_F(DrawEditorTest, APolylineKeepsItsTypeAndTakesThirtyPoints) {
    // The start gives one point and the 29 pairs of keys the others. F2 comes when points are
    // already set and must no longer change the type.
    ASSERT_TRUE(enter("Shift+F2 Enter " + times(29, "Enter Left") + "F2 Ctrl+PrtSc"));
    EXPECT_EQ(last().type, ObjectType::Polyline);
    EXPECT_EQ(points().size(), 30u);
    EXPECT_EQ(machine.tones(), 1);
}

TEST_F(DrawEditorTest, OnlyAGraphWithWorldCoordinatesHasDynamicObjects) {
    // On a page F3 finds no other mode to change to. Once there are world coordinates, Dynamic is
    // the default and F3 leads to Fixed.
    enter("F3 Enter Enter");
    EXPECT_EQ(last().mode, ObjectMode::Fixed);
    give_world_coordinates();
    enter("Enter Enter");
    EXPECT_EQ(last().mode, ObjectMode::Dynamic);
    enter("F3 Enter Enter");
    EXPECT_EQ(last().mode, ObjectMode::Fixed);
}

TEST_F(DrawEditorTest, TheTextKeysEditAtTheCursor) {
    // Backspace and Del on the empty text do nothing and make no sound. Left puts y before z, and
    // the superscript then goes between them, giving xy, code, z. The first Home adds the code for
    // the previous level, Ctrl+End starts a second line, and Up lands on the superscript.
    enter(text + "Backspace Del x z Left y Keypad+ Right Home Home Ctrl+End u v Up Del Ctrl+Right Backspace Enter");
    // Del takes the superscript, and the previous level behind it goes too, having no level to go back to. At the
    // end of the first line, Backspace then takes the z.
    EXPECT_EQ(last().text.view(), "xy\ruv");
    EXPECT_EQ(machine.tones(), 1) << "for the second Home";
}

TEST_F(DrawEditorTest, ACodeLeftWithNothingToDoIsTakenOutOfTheText) {
    // Without the superscript before it, the previous level is the main one, which no code can go back to.
    enter(text + "a Keypad+ 2 Home b Left Left Left Backspace x Enter");
    EXPECT_EQ(last().text.view(), "ax2b");
    EXPECT_EQ(machine.tones(), 0);
}

TEST_F(DrawEditorTest, ATextEndsAt116CharactersOrAtTheEdgeOfThePage) {
    // The 117th i is refused with the one beep. Backspace then makes room, so that j becomes
    // character 116.
    enter(text + "Alt+C " + times(4, "Shift+F7") + times(117, "i") + "Backspace j Enter");
    EXPECT_EQ(last().text.view(), std::string(115, 'i') + "j");
    EXPECT_EQ(machine.tones(), 1);

    enter(text + times(60, "W") + times(5, "F7") + "Enter");
    EXPECT_LT(last().text.view().size(), 40u);
    // The line already fills the width, so the five F7 leave the size unchanged.
    EXPECT_EQ(last().text_attrs.style.size, 4);
    EXPECT_LT(test::ink_bounds().x2, max_coordinate - 50);
}

TEST_F(DrawEditorTest, TheFixedFontTurnsByQuarters) {
    // Every call starts a new text that heads right, so the cases do not build on each other.
    const auto direction_after = [&](const std::string& keys) {
        enter(text + "a " + keys + " Enter");
        return static_cast<Heading>(last().text_attrs.direction);
    };
    EXPECT_EQ(direction_after("F1"), Heading::UpRight);
    EXPECT_EQ(direction_after("Shift+F1"), Heading::DownRight);
    // With the fixed font, two turns lead from Right over Up to Left. In the last case the font is
    // changed after an eighth of a turn, and the slanted heading has to give way to a quarter.
    EXPECT_EQ(direction_after("Shift+F5 F1 F1"), Heading::Left);
    EXPECT_EQ(direction_after("F1 Shift+F5"), Heading::Up);
}

TEST_F(DrawEditorTest, AnArrowGoesOnToItsLabel) {
    // The second Enter ends the arrow but not the command: o and k already go into the label, and
    // the third Enter ends that.
    ASSERT_TRUE(enter("Shift+F2 Shift+F2 F6 Enter Up Enter o k Enter"));
    EXPECT_EQ(last().type, ObjectType::Arrow);
    EXPECT_EQ(last().arrow_text, 255);
    EXPECT_EQ(last().text.view(), "ok");
    EXPECT_EQ(std::pair(last().text_attrs.horizontal, last().text_attrs.vertical), (std::pair<u8, u8>(1, 3)));
}

TEST_F(DrawEditorTest, TheEditGoesOnAfterTheTutorialAndEscStillDropsANewObject) {
    enter(text + "a b Left F9 F5");
    EXPECT_EQ(window.loop_request.value().code, RequestCode::FontTables);
    // The edit resumes with its cursor still before the b, so c lands between the letters. Losing
    // the cursor would give abc or cab.
    redraw("c F9 F9");
    EXPECT_EQ(window.loop_request.value().tutorial_page, 7);
    EXPECT_EQ(last().text.view(), "acb");
    redraw("Esc");
    EXPECT_EQ(record.object_count, 0);
    EXPECT_EQ(test::ink_bounds(), Rect{});
}

TEST_F(DrawEditorTest, ThereIsRoomFor254Objects) {
    for (int count = 0; count < 253; ++count)
        draw_objects_of(record).append(session.arena(), default_draw_object);
    EXPECT_TRUE(enter("Enter Enter"));
    // Refused before any key is read, hence the empty row of keys.
    EXPECT_FALSE(enter(""));
    EXPECT_EQ(machine.tones(), 1);
}

TEST_F(DrawEditorTest, AnObjectOutOfTheScreenCanBeCancelledButNotModified) {
    give_world_coordinates();
    enter("Enter Enter");
    // Moves the object's world position far off the page, though the record still holds it and
    // number 1 still finds it.
    window.drawn.scaling->x_min = 30000;
    const std::vector<std::uint8_t> before = test::screen_pixels();
    // With one object, 0, 2 and x choose nothing, and Esc drops a valid choice. None of these may
    // leave a trace on the screen.
    for (const char* keys : {"0 Enter", "2 Enter", "x Enter", "1 Esc", "F9 Space Esc"})
        EXPECT_FALSE(select(ObjectAction::Cancel, keys)) << keys;
    EXPECT_FALSE(select(ObjectAction::Modify, "1 Enter"));
    EXPECT_TRUE(test::screen_pixels() == before);
    EXPECT_TRUE(select(ObjectAction::Cancel, "1 Enter"));
    EXPECT_EQ(record.object_count, 0);
}

TEST_F(DrawEditorTest, TheLettersOfATextStandOnTheGraphsColourOrOnThatOfTheirPattern) {
    record.background_colour = 3;
    Shape shape{.type = ObjectType::Text, .text = "a", .points = {{16000, 12000}}};
    struct Case {
        bool colour_display;
        u8 background;
        Colour fill, letters, ground;
    };
    // A pattern lends its colour to the ground, here 6, unless the letters have the same colour:
    // with 2 on 2 the graph's 3 is used, so that they stay readable. Without a colour display,
    // letters in 2 get ground 0 and letters in 0 get ground 1.
    for (const Case& c :
         {Case{true, no_background, 6, 2, 3}, Case{true, clear_background, 6, 2, 3}, Case{true, 5, 6, 2, 6},
          Case{true, 5, 2, 2, 3}, Case{false, 5, 6, 2, 0}, Case{false, 5, 6, 0, 1}}) {
        record.colour_display = c.colour_display;
        shape.background = c.background;
        shape.line.colour = c.fill;
        shape.text_attrs.style.colour = c.letters;
        EXPECT_EQ(text_ground(record, shape), c.ground) << int{c.background} << ' ' << int{c.fill};
    }
    // Once the text is drawn, the graph's ground is back.
    record.colour_display = true;
    const Colour before = window.canvas().device.get_color();
    ShapePainter(window.graph(), shape).draw();
    EXPECT_EQ(window.canvas().device.get_color(), before);
}

TEST_F(DrawEditorTest, TheStatusLinesFitTheScreenAndNameTheCodeUnderTheCursor) {
    // Checks the box, the text and the framed box, as the lines depend on the settings. Each must
    // stay under 80 columns.
    for (const Shape& settings : {Shape{}, Shape{.type = ObjectType::Text}, Shape{.box_frame = BoxFrame::On}})
        EXPECT_LT(markup_parse(status_lines(window.graph(), new_sketch(window.graph(), settings)), {}).width, 80);

    // The cursor counts from 0, so 1 stands on the code and not on the letter.
    const Sketch sketch{.shape = {.type = ObjectType::Text, .text = "a\x14"}, .cursor = 1};
    EXPECT_EQ(control_character_line(sketch), " CONTROL CHARACTER      Key: <GREY+>.....Superscript ");
    // The half-line codes are marked with the screen font's character 174.
    const Sketch half_line{.shape = {.type = ObjectType::Text, .text = "a\x16"}, .cursor = 1};
    // The space after the escape also ends it: a hex escape takes in every hex digit that follows.
    EXPECT_EQ(control_character_line(half_line), " CONTROL CHARACTER      Key: <PgUp>........\xAE Line Up ");
}

} // namespace
} // namespace nuv::grafwin
