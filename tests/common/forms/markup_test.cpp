/*
 * Tests the parser that turns marked-up lines into cells and fields, and the search that moves
 * between those fields. The search works on the parsed positions, so its cases can be read off the
 * layout of the text.
 */
#include "common/forms/navigation.hpp"

#include <gtest/gtest.h>

namespace nuv {
namespace {

TEST(Markup, CodesTakeTheirCells) {
    // Each code counts for the cells it shows. The first line is 2 + 29 + 2 = 33. In the third, ^c
    // takes none, and the two ^a codes, ^^ and ^D take one each. A field cut off at the end of its
    // line is still measured.
    const std::pair<const char*, int> cases[] = {
        {"  ^w[29]  ", 33}, {"     ^w[11]   ^f[   Abort   ]", 30}, {"^c[k]^a[27]^a[26]^^^D", 4}, {"^f[ab^", 3}};
    for (const auto& [line, width] : cases)
        EXPECT_EQ(markup_parse({line}, {}).width, width) << line;
}

TEST(Markup, AColourHoldsUntilTheNextOne) {
    // The second line is four cells wide, so the first is padded to four in colour 14, which also
    // carries over to the next line. The code h picks current_field, and 0 returns to the text
    // colour.
    const FormText text = markup_parse({"a^c[14]", "bb^c[h]c^c[0]d"}, {.current_field = 0x21, .text = 0x03});
    EXPECT_EQ(text.rows[0], (std::vector<machine::Cell>{{'a', 3}, {' ', 14}, {' ', 14}, {' ', 14}}));
    EXPECT_EQ(text.rows[1], (std::vector<machine::Cell>{{'b', 14}, {'b', 14}, {'c', 0x21}, {'d', 3}}));
}

TEST(Markup, RepeatedLinesAndQuotedFields) {
    // The line is repeated, so the second field lies on row 1. Quoting protects the first
    // underscore; the two unquoted ones become blanks and are the slots 4 and 5.
    const FormText text = markup_parse({"^r[  2] ^p[" + markup_quote("a_]^") + "__]"}, {});
    ASSERT_EQ(text.fields.size(), 2U);
    EXPECT_EQ(text.fields[1].row, 1);
    EXPECT_EQ(text.fields[1].text, "a_]^  ");
    EXPECT_EQ(text.fields[1].slots, (std::vector{4, 5}));
    EXPECT_TRUE(text.fields[1].is_protected);
}

TEST(Navigation, FindsTheNeighbour) {
    // Fields 0, 1 and 2 start at columns 0, 2 and 4, field 3 at column 4, and 4 and 5 at columns 0
    // and 2. Up from 3 therefore gives 0 by order but 2 by column. Field 1 is protected and
    // skipped, and so is the empty row.
    const FormText text = markup_parse({"^f[0] ^p[1] ^f[2]", "    ^f[3]", "", "^f[4] ^f[5]"}, {});
    using enum Direction;
    using enum VerticalMoves;
    const struct {
        int from;
        Direction direction;
        VerticalMoves moves;
        std::optional<int> to;
    } cases[] = {
        {0, Right, ByOrder, 2}, {2, Right, ByOrder, {}}, {3, Left, ByOrder, {}}, {2, Down, ByOrder, 3},
        {3, Up, ByOrder, 0},    {5, Up, ByOrder, 3},     {0, Up, ByOrder, {}},   {3, Up, ByColumn, 2},
        {0, Down, ByColumn, 4}, {3, Down, ByColumn, 5},  {5, Up, ByColumn, 3},   {4, Down, ByColumn, {}},
    };
    const auto may_enter = [&](int index) { return !text.fields[index].is_protected; };
    for (const auto& [from, direction, moves, to] : cases)
        EXPECT_EQ(find_neighbour(text.fields, from, direction, moves, may_enter), to) << from;
}

} // namespace
} // namespace nuv
