/*
 * Checks how the colours of the editor's forms are derived from the screen colours stored with a
 * graph, first without and then with a colour display.
 */
#include "editors/shared/program/editor_colours.hpp"
#include "tests/support/built_graph.hpp"

#include <gtest/gtest.h>

namespace nuv::editors {
namespace {

TEST(EditorColours, ComeFromTheScreenColoursWithMarksOfTheirOwn) {
    test::BuiltGraph built;
    SharedRecord& record = built.finish();
    record.screen_colours = built.shared.screen_colours;
    ScreenColours& screen = deref(record.screen_colours);
    screen = {.text = 0x03, .field = 0x05, .highlight = 0x04, .border = 0x12, .accent = 0x0E, .current_field = 0x4F};

    // The stored field colour 0x05 is passed over until colour_display is set.
    EXPECT_EQ(editor_colours(record).normal_field, 0x0F) << "shades without a colour display";
    record.colour_display = true;
    const FormColours colours = editor_colours(record);
    // In the same order as got below. The title is the border with its two halves exchanged, 0x12
    // giving 0x21; edited fields and key texts share the highlight.
    const Attribute expected[] = {0x03, 0x12, 0x21, 0x05, 0x10, 0x4F, 0x20, 0x04, 0x04, 0x03, 0x0E};
    const Attribute got[] = {colours.text,
                             colours.border,
                             colours.title,
                             colours.normal_field,
                             colours.marked_field,
                             colours.current_field,
                             colours.current_marked_field,
                             colours.edited_field,
                             colours.key_text,
                             colours.spare,
                             colours.inverse};
    EXPECT_TRUE(std::ranges::equal(got, expected));

    // Exchanging the halves would give 0x71, but a border with foreground 7 gets the bright title
    // 0x7F.
    screen.border = 0x17;
    EXPECT_EQ(editor_colours(record).title, 0x7F) << "a white border";
}

} // namespace
} // namespace nuv::editors
