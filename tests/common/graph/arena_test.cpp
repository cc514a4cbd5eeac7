/*
 * Tests an arena of 1000 bytes, and the point lists, case bits and case labels kept in it. The
 * arena gives out bytes from its low end upwards and from its high end downwards; two marks tell
 * where the free part lies. Lists and labels are reached through counts and addresses stored in
 * records, so several checks hand in sizes, marks or chains that don't fit the memory behind them.
 * The label table at the end is sorted without an arena.
 */
#include "common/graph/cases.hpp"
#include "common/graph/label_tables.hpp"
#include "common/graph/point_list.hpp"
#include "records/images.hpp"
#include "tests/support/test_machine.hpp"

#include <gmock/gmock.h>

namespace nuv {
namespace {

class ArenaTest : public testing::Test {
protected:
    test::TestMachine pc;
    // start and arena are initialised from region, so it has to be declared before them.
    machine::PrivateRegion region{1000};
    FarPtr<u8> start = region.start().as<u8>();
    Arena arena{start, 1000};
};

TEST_F(ArenaTest, GivesFromBothEndsAndKeepsOneByteFree) {
    EXPECT_EQ(arena.alloc_low<u8>(100), start);
    EXPECT_EQ(arena.alloc_high<le::f32>(200).as<u8>(), start + 200);
    // 200 floats take 800 bytes, so the high mark stands at 200 and the low one at 100. A request
    // for the whole 100 bytes between them is refused from either end, while 99 fit.
    EXPECT_FALSE(arena.alloc_low<u8>(100));
    EXPECT_FALSE(arena.alloc_high<u8>(100));
    EXPECT_THROW(arena.add_low(u8{0}, 100), ArenaFull);
    EXPECT_EQ(arena.alloc_low<u8>(99), start + 100);
    EXPECT_EQ(arena.free_bytes(), 1);
}

TEST_F(ArenaTest, StoresItsMarksAndLeavesTheStoredRegion) {
    arena.alloc_low<u8>(100);
    arena.alloc_high<u8>(300);
    ArenaState stored{start + 4000, 9000, 1, 2};
    arena.store_marks(stored);
    EXPECT_EQ(stored.buf, start + 4000);
    EXPECT_EQ(stored.len, 9000);
    EXPECT_EQ(stored.top, 100);
    EXPECT_EQ(stored.bot, 700);
}

TEST_F(ArenaTest, DamagedMarksGiveNothing) {
    // In turn: an empty state, a low mark below zero, a low mark above the high one, and a high
    // mark beyond the length.
    for (const ArenaState state :
         {ArenaState{}, {start, 1000, -5, 500}, {start, 1000, 600, 500}, {start, 1000, 0, 2000}})
        EXPECT_FALSE(Arena(state).alloc_high<u8>());
}

TEST_F(ArenaTest, OnlyARealPointExtendsAList) {
    PointList list(create_point_list(arena, 15), 15, 3);
    // A missing point is accepted within the capacity but leaves the count at 3; the real one at
    // index 10 raises it to 11.
    EXPECT_TRUE(list.write_at(12, {missing_value, 1.0f}));
    EXPECT_EQ(list.count(), 3);
    EXPECT_TRUE(list.write_at(10, {1.0f, 2.0f}));
    EXPECT_EQ(list.count(), 11);
    EXPECT_EQ(list.count_valid(), 1);
    EXPECT_FALSE(list.write_at(15, {1.0f, 2.0f}));
    EXPECT_TRUE(point_is_missing(list.read_at(-1)));
    list.clear_list();
    EXPECT_TRUE(list.set_count(11));
    EXPECT_EQ(list.count_valid(), 0);
}

TEST_F(ArenaTest, ValidPointsAreCountedOverTheWholeCapacity) {
    PointList list(create_point_list(arena, 15), 15, 3);
    list.write_at(12, {1.0f, 2.0f});
    // The write at 12 raised the count to 13. Lowering it hides the point from read_at without
    // erasing it, so count_valid still finds it.
    ASSERT_TRUE(list.set_count(3));
    EXPECT_EQ(list.count_valid(), 1);
    EXPECT_TRUE(point_is_missing(list.read_at(12))) << "a point beyond the count reads as missing";
}

TEST_F(ArenaTest, APointWithOneMissingCoordinateIsMissing) {
    PointList list(create_point_list(arena, 15), 15, 0);
    list.write_at(4, {missing_value, 7.0f});
    list.write_at(6, {6.0f, 6.0f});
    list.write_at(8, {8.0f, missing_value});
    list.write_at(10, {1.0f, 2.0f});
    EXPECT_EQ(list.count(), 11);
    const std::vector<PointXY> valid = list.read_valid();
    ASSERT_EQ(valid.size(), 2u);
    EXPECT_EQ(valid[0].x, 6.0f);
    EXPECT_EQ(valid[1].x, 1.0f);
    EXPECT_EQ(list.count_valid(), 2);
}

TEST_F(ArenaTest, AListGrowsByChunksUntilTheArenaIsFull) {
    PlotRecord2D plot{.capacity = 15, .points = create_point_list(arena, 15)};
    PointList list = PointList::open_first(plot);
    ASSERT_TRUE(list.add_chunk(arena, 10));
    // At 8 bytes a point and 8 for the head of a chunk, the lists of 15 and 10 have taken 128 and
    // 88 of the 1000 bytes.
    EXPECT_FALSE(list.add_chunk(arena, 97)); // 784 bytes, which is exactly what is free
    list.write_at(14, {14.0f, 0.0f});
    list.write_at(24, {24.0f, 0.0f});
    list.store_sizes(plot);

    const PointList reopened = PointList::open_first(plot);
    EXPECT_EQ(reopened.capacity(), 25);
    EXPECT_EQ(reopened.read_all().size(), 25u);
    EXPECT_EQ(reopened.read_at(24).x, 24);
    EXPECT_EQ(reopened.read_valid().front().x, 14);
}

TEST_F(ArenaTest, AListTrustsNeitherItsSizesNorItsChain) {
    const FarPtr<PointChunk> chunk = create_point_list(arena, 15);
    EXPECT_EQ(PointList(chunk, 500, 400).count(), 15);
    EXPECT_EQ(PointList({}, 500, 400).capacity(), 0);
    // A chunk linked to itself would keep a plain walk along the chain going for ever.
    deref(chunk) = {.next = chunk, .count = 0};
    EXPECT_EQ(PointList(chunk, 500, 400).capacity(), 0);
}

TEST_F(ArenaTest, CasesBeyondTheCountsHaveNoMarkAndNoLabel) {
    // Both bytes hold 0b110, which sets the bits of cases 1, 2, 9 and 10; the count of 10 cuts off
    // the last.
    const CaseBitSet set{.count = 10, .bits = arena.add_high(u8{0b110}, 2)};
    std::vector<int> marked;
    for (int i = -1; i < 20; ++i)
        if (case_marked(set, i))
            marked.push_back(i);
    EXPECT_THAT(marked, testing::ElementsAre(1, 2, 9));

    const Graph2D graph{.case_label_count = 1, .case_labels = arena.add_high(CaseLabel("Fiat 128"), 2)};
    EXPECT_EQ(case_label_text(graph, 0), "Fiat 128");
    EXPECT_EQ(case_label_text(graph, 1), "");
}

TEST(LabelTable, SortsAroundUnusedRows) {
    AxisDescTable table = axis_desc_table_image();
    table.coordinates[0] = 3, table.labels[0] = "three";
    table.coordinates[2] = 1, table.labels[2] = "one";
    table.coordinates[3] = 2, table.labels[3] = "two";
    // Row 1 is unused and keeps its place: the values 1, 2 and 3 go to rows 0, 2 and 3.
    sort_label_table(table);
    EXPECT_EQ(table.labels[0].view(), "one");
    EXPECT_TRUE(is_missing_value(table.coordinates[1]));
    EXPECT_EQ(table.labels[2].view(), "two");
    EXPECT_EQ(table.coordinates[3], 3);
}

} // namespace
} // namespace nuv
