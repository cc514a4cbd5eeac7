/*
 * Checks rich text in three stages: its layout into runs, the cursor's moves between lines, and
 * the ink on a canvas. The first two use a made-up square font of size 100, so positions can be
 * summed by hand and no canvas is needed. A code ends one run and begins the next, which is why
 * the last run shows where the pen stands after the last code. The fixture's tests use real fonts
 * and compare the ink with the frame that the text reports.
 */
#include "grafwin/render/text/rich/rich_text.hpp"
#include "grafwin/render/text/rich/text_lines.hpp"
#include "tests/grafwin/test_graph.hpp"

#include <gtest/gtest.h>

namespace nuv::grafwin {
namespace {

using enum RichTextCode;

/// Joins texts and codes.
template <class... Parts>
std::string rich(Parts... parts) {
    std::string text;
    // A code adds one byte, so it takes up one position in the text just as a letter does. Removed
    // codes and cursor positions are counted on that footing.
    const auto add = [&]<class Part>(Part part) {
        if constexpr (std::is_enum_v<Part>)
            text += static_cast<char>(part);
        else
            text += part;
    };
    (add(parts), ...);
    return text;
}

/// Lays out in size 100, in a font whose cells are square. A raised or lowered text has half the size, and only the
/// first plot has a symbol.
TextLayout lay_out_whole(std::string_view text) {
    return text_layout_build(text, 100,
                             {.font = {.low = 0.25, .mid = 0.5, .high = 0.75},
                              .advance = [](std::string_view run, int size) { return 1.0 * size * run.size(); },
                              .line_height = [](int size) { return size; },
                              .has_symbol = [](int plot) { return plot == 0; }});
}

std::vector<TextRunNode> lay_out(std::string_view text) {
    return lay_out_whole(text).runs;
}

TEST(RunLayout, EachCodeMovesThePen) {
    struct Case {
        std::string text;
        double x, y;
        int size;
    };
    // Widths add up by size: a letter takes 100, a superscript 50 and one raised twice 25, so "a",
    // "b" and "c" end at 175. GoBack returns to the last Stop, or to the start of the line without
    // one. The legend symbol takes 400, the width of four letters. LocalNewline returns to where
    // the half line up began, and CloseLocal goes on after the wider of the two lines: 100 + 300
    // in one case, 100 + 200 in the other.
    const Case cases[] = {
        {rich("a", Superscript), 100, 25, 50},
        {rich("a", Subscript), 100, -25, 50},
        {rich("a", HalfLineUp), 100, 50, 100},
        {rich("a", HalfLineDown), 100, -50, 100},
        {rich("a", LineUp), 100, 100, 100},
        {rich("a", LineDown), 100, -100, 100},
        {rich("a", Explode), 100, 0, 200},
        {rich("a", Superscript, "2", PreviousLevel), 150, 0, 100},
        {rich("a", Superscript, "b", Superscript, "c", PreviousLevel), 175, 25, 50},
        {rich("a", Superscript, "b", Superscript, "c", MainLevel), 175, 0, 100},
        {rich("ab", GoBack), 0, 0, 100},
        {rich("a", Stop, "bc", GoBack), 100, 0, 100},
        {rich(FirstLegendSymbol, "a", Stop), 500, 0, 100},
        {rich("ab", Newline), 0, -100, 100},
        {rich(Newline, Newline), 0, -200, 100},
        {rich("a", LineDown, "b", Newline), 0, -200, 100},
        {rich("a", HalfLineUp, "bcd", LocalNewline), 100, -50, 100},
        {rich("a", HalfLineUp, "bcd", LocalNewline, "e", CloseLocal), 400, 0, 100},
        {rich("a", HalfLineUp, "b", LocalNewline, "cd", CloseLocal), 300, 0, 100},
        {rich("a", Superscript, "bcd", GoBack, LineDown, "e", CloseLocal), 250, 0, 100},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.text));
        const TextLayout layout = lay_out_whole(row.text);
        EXPECT_EQ(layout.text, row.text);
        const TextRunNode last = layout.runs.back();
        EXPECT_EQ(std::tuple(last.origin.x, last.origin.y, last.size), std::tuple(row.x, row.y, row.size));
    }
}

TEST(RunLayout, ACodeOutOfPlaceIsTakenOutAndTheTextGoesOnWithoutIt) {
    // Each case lists the positions of the codes to be dropped, counted in the text as given and
    // not as shortened. A code is out of place when there is no level to return to, no local part
    // to close, or nothing written since the line or stop began. The literals are split before "b"
    // because a hex escape would take it as another digit.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {rich("a", PreviousLevel, "b"), {1}},
        {rich("a", Superscript, "2", PreviousLevel, PreviousLevel, "b"), {4}},
        {rich("a", MainLevel, "b"), {1}},
        {rich("a", CloseLocal, "b"), {1}},
        {rich("a", Newline, GoBack, "b"), {2}},
        {rich("a", Newline, Underline, "b"), {2}},
        {rich("a", Stop, Upperline, "b"), {2}},
        {rich("a", PreviousLevel, MainLevel, "b", CloseLocal), {1, 2, 4}},
        {"a\x02"
         "b",
         {1}},
        {"a\x0B\x0E\x0F\x10\x12"
         "b",
         {1, 2, 3, 4, 5}},
    };
    for (const auto& [text, removed] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        std::string kept = text;
        // Erasing from the back keeps the earlier positions valid.
        for (auto at = removed.rbegin(); at != removed.rend(); ++at)
            kept.erase(*at, 1);
        const TextLayout layout = lay_out_whole(text);
        EXPECT_EQ(layout.text, kept);
        EXPECT_EQ(layout.removed, removed);
        // The rest is laid out as if the codes had never been there.
        const std::vector<TextRunNode> plain = lay_out(kept);
        // With a different number of runs, comparing the last ones would mean nothing.
        ASSERT_EQ(layout.runs.size(), plain.size());
        EXPECT_EQ(layout.runs.back().length, plain.back().length);
        EXPECT_EQ(layout.runs.back().end, plain.back().end);
        EXPECT_EQ(layout.runs.back().origin.y, plain.back().origin.y);
    }
}

TEST(RunLayout, BarsSpanWhatWasWrittenSinceTheStop) {
    const std::vector<TextRunNode> runs =
        lay_out(rich("a", Stop, "b", Explode, "c", PreviousLevel, Underline, Upperline));
    // The nth code begins run n, so Underline and Upperline, the fourth and fifth codes, put their
    // bars in runs 4 and 5. After "a" the stop is at 100; "b" adds 100 and the exploded "c" 200,
    // so both bars end at 400.
    const TextBox under = runs[4].bar.value(), over = runs[5].bar.value();
    EXPECT_EQ(std::tuple(under.left, under.right, under.bottom, over.top), std::tuple(100, 400, -100, 100));
}

TEST(TextLines, TheCursorKeepsItsColumnAsFarAsTheLineGoes) {
    // Codes count as positions: "ef" is at 5 and 6, its Newline at 7, and "ghi" starts at 8. From
    // 4, the end of the first line, the cursor can only go to 7, the end of the shorter one. On
    // the first and last lines it stays where it is.
    const std::vector<TextRunNode> runs = lay_out(rich("abcd", Newline, "ef", Newline, "ghi"));
    EXPECT_EQ(position_above(runs, 2), 2);
    EXPECT_EQ(position_below(runs, 1), 6);
    EXPECT_EQ(position_below(runs, 4), 7);
    EXPECT_EQ(position_above(runs, 11), 7);
    EXPECT_EQ(position_below(runs, 9), 9);
    EXPECT_EQ(main_line_start(runs, 6), 5);
    EXPECT_EQ(main_line_end(runs, 6), 7);

    // Here "a", "b" and "c" are at 2 to 4 above "d" at 6. Moves go by place on the page: position
    // 7, after "d", is 200 across, and so is "b" at 3.
    const std::vector<TextRunNode> fraction =
        lay_out(rich("x", HalfLineUp, "abc", LocalNewline, "d", CloseLocal, "yz"));
    EXPECT_EQ(position_below(fraction, 2), 6);
    EXPECT_EQ(position_below(fraction, 4), 7);
    EXPECT_EQ(position_above(fraction, 7), 3);
}

class RichTextTest : public testing::Test, public test::TestCanvas {
protected:
    // Reads the attributes at the time of the call, so a test sets them first.
    RichText text(std::string_view characters) { return RichText(canvas, record, characters, attributes, anchor); }

    static constexpr Point anchor{16000, 12000};
    TextAttributes attributes = default_draw_object.text_attrs;
};

TEST_F(RichTextTest, TheAlignmentChoosesThePointOnTheAnchor) {
    EXPECT_EQ(text("M").cursor_box(0)[1], anchor);
    attributes.horizontal = static_cast<u8>(HAlign::Right);
    attributes.vertical = static_cast<u8>(VAlign::Bottom);
    // Right and bottom alignment puts corner 3 on the anchor in place of corner 1.
    EXPECT_EQ(text("M").cursor_box(0)[3], anchor);
}

TEST_F(RichTextTest, TheEllipseReachesBeyondTheTextByAThirdOfItsSize) {
    const Rect letter = bounds_of(text("M").cursor_box(0)), frame = text("M").frame_fit(TextFrame::Ellipse);
    // Width and height are each measured against the letter's own, and a difference of 2 units is
    // allowed.
    EXPECT_NEAR(letter.x1 - frame.x1, 0.353554 * width_of(letter), 2);
    EXPECT_NEAR(frame.y2 - letter.y2, 0.353554 * height_of(letter), 2);
}

TEST_F(RichTextTest, TheInkStaysInTheFrameInEveryDirectionAndInAnUnevenView) {
    // Unequal scales make a turned text differ from a level one in more than its direction.
    const ScopedViewScale uneven(canvas, {.x = 1.4, .y = 0.8});
    for (const u8 font : {1, 2, 12}) {
        for (u8 direction = 0; direction < 8; ++direction) {
            SCOPED_TRACE(testing::Message() << "font " << int{font} << ", direction " << int{direction});
            attributes.font = font;
            attributes.direction = direction;
            const RichText formula = text(rich("Hg", Superscript, "2", Newline, "Second", Underline));
            // The ink is measured on the whole screen, so the previous direction's text must go
            // first.
            canvas.device.clear_screen(0);
            formula.text_draw_runs();
            const Rect frame = formula.frame_fit(TextFrame::Box), ink = test::ink_bounds();
            EXPECT_TRUE(lies_within(ink, frame));
            // Without this, a text that drew next to nothing would pass as staying in its frame.
            EXPECT_GT(width_of(ink), width_of(frame) / 2);
        }
    }
}

} // namespace
} // namespace nuv::grafwin
