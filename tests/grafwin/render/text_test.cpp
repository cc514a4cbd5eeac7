/*
 * Checks text from the font file up to the titles of a page: how numbers become strings, how a
 * stroke font turns characters into figures, which font is given when the one asked for is
 * missing, damaged or too large, and where drawn text and legend symbols land. The plain tests
 * call the number and font code directly. Those on TextTest work with the fixture's canvas, or
 * with one built after they have changed the record, and many compare the bounds of the ink with
 * the extents and heights that the text layer reports.
 */
#include "grafwin/render/text/legend_symbols.hpp"
#include "grafwin/render/text/number_text.hpp"
#include "grafwin/render/text/plane_text.hpp"
#include "grafwin/render/text/title_layout.hpp"
#include "platform/machine/files.hpp"
#include "tests/grafwin/test_graph.hpp"

#include <gmock/gmock.h>

namespace nuv::grafwin {
namespace {

using namespace std::string_literals;
using test::ink_bounds;

constexpr int pixel = 26;

class TextTest : public testing::Test, public test::TestCanvas {
protected:
    TextLayer& text = canvas.text;
};

/// A font of 20 units from base line to cap line, with two letters that are 10 wide: "e" is a slash with a stray point
/// after it, and "\x82" an accent.
std::string small_font(FontStyle style, int character_set) {
    StrokeFontFile head{};
    head.style = style;
    // Base, half, cap, bottom and top line, in that order. Cap less base is 30 - 10 = 20, the size
    // that vertical_size gives.
    head.lines = {10, 20, 30, 5, 35};
    head.glyph_area = sizeof head;
    head.horizontal_scale = 1;
    head.vertical_size = 20;
    head.widths[0] = static_cast<u8>(character_set);
    head.widths['e'] = head.widths[0x82] = head.widths['x'] = 10;
    // Offsets count from 1, and 0 means no glyph: the first glyph is 10 bytes long, so the second
    // starts at 11, while "x" has a width but nothing to draw.
    head.glyph_offsets['e'] = 1;
    head.glyph_offsets[0x82] = 11;
    // The s suffix keeps the zero byte inside the glyph data; a plain literal would end there.
    return std::string(reinterpret_cast<const char*>(&head), sizeof head) +
           "\x09\x0A\x13\x1E\xFF\x00\x01\x01\xFF\xFF"s + "\x0B\x20\x0D\x22\xFF\xFF"s;
}

TEST(NumberText, GeneralAndFixedFormats) {
    // General numbers keep up to seven significant digits and drop the zero before the point:
    // 1234.5678 becomes 1234.568, and the error of 0.1f beyond the seventh digit disappears.
    const std::pair<double, const char*> cases[] = {
        {3, "3"},
        {1.5, "1.5"},
        {0.1f, ".1"},
        {-0.25, "-.25"},
        {100, "100"},
        {0, "0"},
        {1234.5678, "1234.568"},
        {2e-20, "2E-20"},
        {-2.5e-14, "-2.5E-14"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(format_number(value), expected);
    // A format number is ten times the width plus the decimals: 105 is 10 wide with 5 decimals,
    // and 83 makes 2.5 fill 8 places with 3 decimals. 0 gives no such format.
    EXPECT_EQ(number_format_spec(0), std::nullopt);
    EXPECT_EQ(number_format_spec(105), (NumberFormat{.width = 10, .decimals = 5}));
    EXPECT_EQ(format_axis_value(2.5, 83), "   2.500");
    EXPECT_EQ(format_point({1, 2.5, -3}), "(1,2.5,-3)");
    EXPECT_EQ(strip_plus_minus("a+-b+-+-c"), "a-b--c");
}

TEST(StrokeFont, ScalesAlignsAndSkipsWhatHasNoGlyph) {
    const StrokeFont font = StrokeFont::parse(small_font(FontStyle::Stroke, 0)).value();
    const Typesetting setting{.height = 200, .width_factor = 2, .h_align = HAlign::Right, .v_align = VAlign::Half};
    // The scale is 200 / 20 = 10 upwards and, with the width factor, 20 across, so each "e" is 200
    // wide. The "x" has no glyph and takes no room in spite of its width, so the right-aligned
    // text starts at -400 and not at -600. The stray points make no figures.
    const std::vector<Figure> figures = font.figures("exe", setting);
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_THAT(figures[0], testing::ElementsAre(testing::FieldsAre(-400, -100), testing::FieldsAre(-200, 100)));
    EXPECT_THAT(figures[1].back(), testing::FieldsAre(0, 100));
}

TEST(StrokeFont, PutsTheBaseLetterUnderAnAccentOnlyWhereTheFontAsks) {
    const auto figure_count = [](FontStyle style, int set) {
        return StrokeFont::parse(small_font(style, set))->figures("\x82", {.height = 100}).size();
    };
    // The font has no glyph besides the accent but "e", so a second figure can only be that
    // letter. It needs both the outline style and character set 8.
    EXPECT_EQ(figure_count(FontStyle::Outline, 8), 2u);
    EXPECT_EQ(figure_count(FontStyle::Outline, 0), 1u);
    EXPECT_EQ(figure_count(FontStyle::Stroke, 8), 1u);
}

TEST(StrokeFont, SurvivesAFileThatIsCutAnywhere) {
    const std::string file = small_font(FontStyle::Filled, 9);
    for (std::size_t size = 0; size < file.size(); ++size) {
        const std::optional<StrokeFont> font = StrokeFont::parse(file.substr(0, size));
        // A whole header is enough to parse. Glyph data that breaks off after it must not give
        // more than the two figures.
        EXPECT_EQ(font.has_value(), size >= sizeof(StrokeFontFile));
        EXPECT_TRUE(!font || font->figures("e\x82", {.height = 100}).size() <= 2);
    }
}

TEST(FontLibrary, AMissingFontGivesWayToTheNextButNotToSymbols) {
    DeviceSetupState setup{};
    setup.font_count = 4;
    setup.font_indexes = {0, 1, 6, 17};
    const FontLibrary fonts(setup);
    // Fonts 1, 2, 7 and 18 are installed. Font 3 moves up to 7; 8 has no text font above it and
    // goes back to 7 instead of on to the symbols in 18. Numbers past 18 come to 18.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 7}, {8, 7}, {18, 18}, {19, 18}, {256, 18}};
    for (const auto& [asked, given] : cases)
        EXPECT_EQ(fonts.nearest_installed(asked), given) << asked;
}

TEST_F(TextTest, ADamagedFontFallsBackButIsFatalAtTheStart) {
    deref(record.device_setup).font_dir = "C:";
    machine.drive_c().write("vcmrn02.f91", "not a font");
    {
        Canvas without_fonts(record, breaks);
        EXPECT_FALSE(without_fonts.text.use_font(4));
        without_fonts.text.load_font_fallback(4);
        EXPECT_TRUE(without_fonts.text.is_fixed());
    }
    record.font_index = 3;
    EXPECT_THROW(Canvas(record, breaks), FatalError);

    // With only the damaged font installed, every font of the fallback comes to it, and the fourth failure is fatal.
    DeviceSetupState setup = deref(record.device_setup);
    setup.font_count = 1;
    setup.font_indexes[0] = 3;
    FontLibrary one_font(setup);
    TextLayer layer(canvas.device, one_font, canvas.area.base_size);
    try {
        layer.load_font_fallback(4);
        ADD_FAILURE() << "the fixed font was taken although it is not installed";
    } catch (const FatalError& error) {
        EXPECT_EQ(error.number, ErrorNumber::Fonts);
    }
}

TEST_F(TextTest, ACharacterStopsAtTheFirstFigureThatLeavesTheDevice) {
    // "a" is a stem, then a line to the right, then a tick at the top. The font's unit is 10 device units at this size.
    StrokeFontFile head{};
    head.style = FontStyle::Stroke;
    head.lines = {10, 20, 30, 5, 35};
    head.glyph_area = sizeof head;
    head.horizontal_scale = 1;
    head.vertical_size = 20;
    head.widths['a'] = 20;
    head.glyph_offsets['a'] = 1;
    deref(record.device_setup).font_dir = "C:";
    machine.drive_c().write("vcmrn02.f91",
                            std::string(reinterpret_cast<const char*>(&head), sizeof head) +
                                "\x09\x0A\x09\x1E\xFF\x00\x09\x0A\x1D\x0A\xFF\x00\x09\x20\x0B\x22\xFF\xFF"s);
    Canvas with_font(record, breaks);
    ASSERT_TRUE(with_font.text.use_font(4));
    with_font.text.set_style({.colour = 1, .size = 9});
    with_font.text.set_height(200);
    with_font.text.set_alignment(HAlign::Left, VAlign::Base);

    with_font.text.draw({16000, 12000}, "a");
    EXPECT_GT(ink_bounds().y2, 12000 + 200 + pixel);
    with_font.device.clear_screen(0);
    // Only 100 units are left to the edge, and the letter is 20 * 10 = 200 wide, so the line to
    // the right leaves the device. The tick that comes after it must be missing too, which the
    // check on y2 shows.
    with_font.text.draw({32767 - 100, 12000}, "a");
    const Rect ink = ink_bounds();
    EXPECT_LE(ink.x2, 32767 - 100 + pixel);
    EXPECT_LE(ink.y2, 12000 + 200 + pixel);
}

TEST_F(TextTest, EveryTextFontDrawsWithinItsCellAlongItsExtent) {
    constexpr Point anchor{16000, 12000};
    for (int font = 1; font <= 17; ++font)
        for (const Heading direction : {Heading::Right, Heading::Up}) {
            SCOPED_TRACE(font);
            ASSERT_TRUE(text.use_font(font));
            canvas.device.clear_screen(0);
            text.set_style({.colour = 1, .size = 6}, direction);
            text.set_alignment(HAlign::Centre, VAlign::Half);
            text.draw(anchor, "Weight (kg)");

            // Along the base line the ink keeps to the extent; across it, to the cell, which the extent stands on.
            const Quad box = text.extent(anchor, "Weight (kg)").corners;
            const auto [bottom, base_line, top] = text.line_levels();
            const bool up = direction == Heading::Up;
            const Rect ink = ink_bounds();
            const double slack = (top - bottom) / 4;
            const auto [along_low, along_high] = up ? std::pair{ink.y1, ink.y2} : std::pair{ink.x1, ink.x2};
            // Text that runs up has its top towards lower x, so the distance across is anchor.x
            // less x, and the ends change places: ink from 15900 to 16050 lies from -50 to 100.
            const auto [across_low, across_high] =
                up ? std::pair{anchor.x - ink.x2, anchor.x - ink.x1} : std::pair{ink.y1 - anchor.y, ink.y2 - anchor.y};
            EXPECT_GE(along_low, (up ? box[0].y : box[0].x) - slack);
            EXPECT_LE(along_high, (up ? box[3].y : box[3].x) + slack);
            EXPECT_GE(across_low, bottom - slack);
            EXPECT_LE(across_high, top + slack);
            if (!text.is_fixed()) {
                EXPECT_EQ(up ? anchor.x - box[0].x : box[0].y - anchor.y, std::trunc(bottom));
            }
            EXPECT_GT(along_high - along_low, 0.9 * text.width("Weight (kg)"));
        }
}

TEST_F(TextTest, ALineIsAsHighAsTheBoxOfW) {
    // Font 2 has the lines 49, 123, 196, 0 and 224 and a size of 147 units. At the height 2000 its metrics are 2000,
    // 3047 for the cell and 666 below the base line, so that a point of 32767 / 720 device units gives
    // 32767 / 720 / 2666 * 2000 of a line.
    ASSERT_TRUE(text.use_font(2));
    // That is 34.14 a point, cut to a whole number: 5 points make 170, 14 make 477 and 72 make
    // 2458.
    const int stroke_heights[] = {170, 238, 307, 375, 477, 614, 819, 1229, 1775, 2458};
    for (u8 step = 0; step < size_step_count; ++step) {
        text.set_style({.colour = 1, .size = step});
        EXPECT_EQ(text.step_height(step), stroke_heights[step]) << int{step};
        EXPECT_EQ(text.height(), stroke_heights[step]) << int{step};
    }

    // The box of "W" at the height 1000 (6.8027 device units to the font's unit, 168 units wide) stands on the bottom
    // line, 49 or 123 units below the base line or the half line, and turns exactly.
    text.set_height(1000);
    // Offsets are cut before they are applied: 123 * 6.8027 = 836.7 counts as 836 and puts the
    // bottom at 9164, and the width of 1142.9 counts as 1142.
    const std::tuple<Heading, VAlign, Quad> boxes[] = {
        {Heading::Right, VAlign::Base, {{{10000, 9667}, {10000, 10667}, {11142, 10667}, {11142, 9667}}}},
        {Heading::Right, VAlign::Half, {{{10000, 9164}, {10000, 10164}, {11142, 10164}, {11142, 9164}}}},
        {Heading::Up, VAlign::Base, {{{10333, 10000}, {9333, 10000}, {9333, 11142}, {10333, 11142}}}},
    };
    for (const auto& [direction, vertical, corners] : boxes) {
        text.set_style({.colour = 1, .size = 4}, direction);
        // set_style has just put the height back to that of its step, 477, so 1000 must be set
        // again after it.
        text.set_height(1000);
        text.set_alignment(HAlign::Left, vertical);
        EXPECT_EQ(text.extent({10000, 10000}, "W").corners, corners);
        EXPECT_EQ(text.height(), 1000);
    }

    // The fixed font comes in whole multiples of 512 for a capital, and its cell is 32 / 20 of that: 14, 24 and 72
    // points of 0.769 capital ask for 490, 841 and 2522.
    ASSERT_TRUE(text.use_font(1));
    // The capitals asked for go to 1, 2 and 5 multiples of 512, and 512, 1024 and 2560 times 32 /
    // 20 make the heights, cut to whole numbers.
    const std::pair<u8, int> fixed_heights[] = {{4, 819}, {6, 1638}, {9, 4096}};
    for (const auto& [step, height] : fixed_heights) {
        text.set_style({.colour = 1, .size = step});
        EXPECT_EQ(text.height(), height) << int{step};
    }
}
TEST_F(TextTest, AnUnevenViewStretchesTextLikeTheRestOfThePicture) {
    ASSERT_TRUE(text.use_font(2));
    const auto drawn_size = [&](Heading direction) {
        canvas.device.clear_screen(0);
        text.set_style({.colour = 1, .size = 8}, direction);
        text.draw({16000, 12000}, "TL");
        return Size{width_of(ink_bounds()), height_of(ink_bounds())};
    };
    for (int direction = 0; direction < 8; ++direction) {
        const Size even = drawn_size(static_cast<Heading>(direction));
        const ScopedViewScale wide(canvas, {2, 1});
        const Size stretched = drawn_size(static_cast<Heading>(direction));
        // Twice the even width carries twice its pixel error, so the width gets the larger
        // tolerance.
        EXPECT_NEAR(stretched.width, 2 * even.width, 4 * pixel) << direction;
        EXPECT_NEAR(stretched.height, even.height, 3 * pixel) << direction;
    }
}

TEST_F(TextTest, ADiagonalInAnUnevenViewRunsAtTheTruncatedAngleOfTheStretchedDiagonal) {
    ASSERT_TRUE(text.use_font(2));
    const ScopedViewScale wide(canvas, {2, 1});
    // atan2(1, 2) is 265.65 tenths of a degree, and atan2(1, -2) 1534.35.
    const std::pair<Heading, int> cases[] = {
        {Heading::UpRight, 265}, {Heading::UpLeft, 1534}, {Heading::DownLeft, 2065}, {Heading::DownRight, 3334}};
    // The headings downwards are half a turn further: 1800 + 265.65 = 2065.65 gives 2065. Rounding
    // would give 266 and 2066, so these cases tell the two apart.
    for (const auto& [direction, angle] : cases) {
        text.set_style({.colour = 1, .size = 4}, direction);
        EXPECT_EQ(text.current_angle(), angle) << static_cast<int>(direction);
    }
}

TEST_F(TextTest, AStrokeFontStandsInWhileTheFixedOneIsTooLarge) {
    const int full_height = text.height();
    {
        const ScopedViewScale small(canvas, {0.5, 0.5});
        // The change of scale alone brings in the stroke font, and the end of the scope alone
        // brings the fixed one back; use_font is not called.
        EXPECT_FALSE(text.is_fixed());
        EXPECT_LT(text.height(), 0.7 * full_height);
    }
    EXPECT_TRUE(text.is_fixed());
}

TEST_F(TextTest, TheStandInIsTheFirstOfTheFallbacksThatCanBeHad) {
    // Fonts 2 and 3 share a file. The installed fonts are given by their numbers less 1.
    struct Case {
        std::vector<u8> installed;
        bool simplex_damaged;
        int stand_in; ///< 1 for none
    };
    // In the second case fonts 2 and 3 fail together through their file, and font 4 is not tried
    // although it is intact. In the third, font 3 is not installed, so asking for it comes to the
    // next one, 4. In the last, font 2 comes to 5 in the same way.
    const Case cases[] = {
        {{0, 1, 2, 3}, false, 2},
        {{0, 1, 2, 3}, true, 1},
        {{0, 1, 3}, true, 4},
        {{0, 4}, false, 5},
    };
    for (const auto& [installed, simplex_damaged, stand_in] : cases) {
        SCOPED_TRACE(stand_in);
        // A fresh copy for every case, so the fonts are looked up in the usual directory again
        // after the damaged cases.
        DeviceSetupState setup = deref(record.device_setup);
        setup.font_count = static_cast<u8>(installed.size());
        std::ranges::copy(installed, setup.font_indexes.begin());
        if (simplex_damaged) {
            setup.font_dir = "C:";
            machine.drive_c().write("vsmrn02.f91", "not a font");
            // Font 4 needs its intact file beside the damaged one, as the whole font directory has
            // moved to C:.
            machine.drive_c().write("vcmrn02.f91", *machine::read_file("N:\\FONT\\vcmrn02.f91"));
        }
        FontLibrary fonts(setup);
        TextLayer layer(canvas.device, fonts, canvas.area.base_size);
        const auto width_in_small_view = [](TextLayer& pen) {
            pen.refresh_size({0.5, 0.5});
            pen.set_height(1000);
            return pen.width("Wavy lines");
        };
        const int width = width_in_small_view(layer);
        EXPECT_EQ(layer.is_fixed(), stand_in == fixed_font);
        // The stand-in is set at half the fixed font's 512, and at the same height it draws as the font itself.
        if (stand_in != fixed_font) {
            layer.refresh_size({0.5, 0.5});
            EXPECT_EQ(layer.height(), 256);
            FontLibrary all_fonts(deref(record.device_setup));
            TextLayer font_itself(canvas.device, all_fonts, canvas.area.base_size);
            ASSERT_TRUE(font_itself.use_font(stand_in));
            EXPECT_EQ(width, width_in_small_view(font_itself));
        }
        // The next style brings the fixed font back, with its own heights.
        layer.refresh_size({});
        EXPECT_TRUE(layer.is_fixed());
        EXPECT_EQ(layer.height(), 819);
    }
}

TEST_F(TextTest, FixedTextShrinksWithTheGraphOnThePaper) {
    const auto share_of_width = [](const Canvas& on) {
        return 1.0 * on.text.width("Miles per gallon") / width_of(on.area.rect);
    };
    record.print_request = OutputDevice::Printer;
    for (const float per_cent : {100, 40}) {
        deref(record.page_options).width = per_cent;
        // The fixture's canvas was built before the print request and gives the share to compare
        // with. Text and graph area must shrink together, so even at 40 per cent the ratio has to
        // lie between 0.85 and 1.15.
        EXPECT_NEAR(share_of_width(Canvas(record, breaks)) / share_of_width(canvas), 1, 0.15) << per_cent;
    }
}

TEST_F(TextTest, TextInAPlaneIsNeverMirrored) {
    ASSERT_TRUE(text.use_font(2));
    // The scales undo the projections below: 0.5 * 2 and 0.25 * 4 are both 1, so text in the plane
    // comes out as large as flat text and the bounds can be compared exactly.
    const TextPlane plane{.base = {0, 0, 0}, .along_axis = 0, .up_axis = 2, .scale = {0.5, 1, 0.25}};
    text.draw({16000, 12000}, "R");
    const Rect flat = ink_bounds();
    // Seen from behind, the text runs the other way along the plane, and the next text starts from that side.
    const std::pair<double, int> views[] = {{1, 1}, {-1, -1}, {-1, -1}, {1, 1}};
    for (const auto& [side, sign] : views) {
        canvas.device.clear_screen(0);
        gtext_draw_3d(text, plane, "R", [&](const WorldPoint& point) {
            return RealPoint{16000 + side * 2 * point[0], 12000 + 4 * point[2]};
        });
        // At side -1, text that was not turned round would run to the left from 16000, and its
        // bounds would differ.
        EXPECT_EQ(ink_bounds(), flat);
        EXPECT_EQ(text.plane_sign(), sign);
    }

    // A plane seen edge on shows nothing, and turns no text round.
    canvas.device.clear_screen(0);
    gtext_draw_3d(text, plane, "R", [&](const WorldPoint& point) { return RealPoint{16000 + 2 * point[0], 12000}; });
    EXPECT_EQ(ink_bounds(), Rect{});
    EXPECT_EQ(text.plane_sign(), 1);
}

TEST_F(TextTest, TitlesAndLegendTakeTheirRoomFromTheirOwnSide) {
    const Rect bare = build_text_items(context(), {}).plot_rect();
    for (const int place : {title::top, title::x_category, title::x_axis, title::right_y_axis})
        title(place).text = "Title";
    text.set_style(title(0).style);
    // A title's line is its height and 0.1 per cent, plus 50, cut to a whole number: 819 gives
    // 869.
    const int line = static_cast<int>(text.height() * 1.001 + 50);

    Rect strip;
    const TitleLayout layout =
        build_text_items(context(), {.legend = {.width = 3000, .draw = [&](Rect box) { strip = box; }},
                                     .plot_area = [](Rect room) { return inset(room, 500); }});
    layout.draw_text_items();
    // The top loses two lines, one to the title and one to the x category name; without category
    // names only the first is taken. The 500 of plot_area comes off what the titles and the legend
    // leave.
    EXPECT_EQ(layout.plot_rect(), inset(inset(bare, {.bottom = line, .right = 3000 + line, .top = 2 * line}), 500));
    EXPECT_EQ(strip, (Rect{32767 - 3000, layout.plot_rect().y1, 32767, layout.plot_rect().y2}));
    EXPECT_EQ(build_text_items(context(), {.titles = TitleSet::TopOnly}).plot_rect(), inset(bare, {.top = 2 * line}));
    EXPECT_EQ(build_text_items(context(), {.titles = TitleSet::WithoutCategoryNames}).plot_rect().y2, bare.y2 - line);
}

TEST_F(TextTest, PlaceHoldersTakeRoomButDoNotShowUntilFilledIn) {
    title(0).text = " @EM";
    title(1).text = "@df";
    const TitleLayout layout = build_text_items(context(), {});
    layout.draw_text_items();
    EXPECT_EQ(ink_bounds(), Rect{});

    // The layout looks the text up when it draws, so new text shows without building it again.
    title(1).text = "y = x";
    layout.draw_text_items();
    EXPECT_GT(ink_bounds().y1, layout.plot_rect().y2);
    // Title 0 is still a place holder and keeps its line, so the ink stays at least one text
    // height below the top.
    EXPECT_LT(ink_bounds().y2, canvas.area.rect.y2 - text.height());
}

TEST_F(TextTest, TitlesThatFillThePageEndTheLayoutWithoutAnError) {
    for (const int place : {title::top, title::top + 1, title::top + 2}) {
        title(place).text = "Large";
        title(place).style.size = 9;
    }
    title(title::right_y_axis).text = "Right";
    title(title::right_y_axis).style.colour = 2;
    GraphContext small = context();
    // Three lines at step 9 need more than 3000 even at the stroke font's 2458 each, so nothing is
    // left for the plot.
    small.box.y2 = small.box.y1 + 3000;

    bool plot_laid_out = false;
    const TitleLayout layout = build_text_items(small, {.plot_area = [&](Rect room) {
                                                    plot_laid_out = true;
                                                    return room;
                                                }});
    layout.draw_text_items();
    EXPECT_FALSE(layout.has_plot_room());
    EXPECT_FALSE(plot_laid_out);
    // Colour 1 shows as 15 and colour 2 as 4: the top titles are drawn, the right one is not.
    EXPECT_THAT(test::screen_pixels(), testing::Contains(15));
    EXPECT_THAT(test::screen_pixels(), testing::Not(testing::Contains(4)));
}

TEST_F(TextTest, OnlyPlotsWithAStyleOfTheirOwnHaveALegendSymbol) {
    for (const PlotType2D type : {PlotType2D::Line, PlotType2D::Pie, PlotType2D::None}) {
        PlotRecord2D plot{};
        plot.type = type;
        plot.line = thin_line(2);
        record.g2d.plot_records[record.g2d.plot_count++] = session.arena().add_low(plot);
    }
    EXPECT_TRUE(legend_symbol_valid(record, 0));
    // There are three plots, so -1 and 3 are out of range; 1 is the pie and 2 has no type.
    for (const int plot : {-1, 1, 2, 3})
        EXPECT_FALSE(legend_symbol_valid(record, plot)) << plot;
    deref(record.g2d.plot_records[2]).fit.type = FitType::Custom;
    EXPECT_TRUE(legend_symbol_valid(record, 2));

    legend_symbol_in_text(canvas, record, 0, canvas.text, {10000, 10000});
    // The symbol stands in the room of four spaces and fills the middle 80 per cent: with a width
    // of 1000 it would run from 10100 to 10900.
    EXPECT_NEAR(ink_bounds().x1, 10000 + 0.1 * text.width("    "), 2 * pixel);
    EXPECT_NEAR(ink_bounds().x2, 10000 + 0.9 * text.width("    "), 2 * pixel);
}

} // namespace
} // namespace nuv::grafwin
