/*
 * Builds small graphs of four kinds in shared memory, turns them into file bytes with gfile_write,
 * and reads these back through PrivateGraph or gfile_read or joins them to a live graph with
 * gfile_merge. The builders end in finished(), which also keeps the record as host, the record
 * that PrivateGraph is given besides the bytes. file_of() discards the description once the bytes
 * exist, so a test that needs a live graph has to build it after its files. Offsets summed from
 * section sizes let the tests damage one chosen field.
 */
#include "grafwin/window/files/format/graph_file.hpp"

#include "common/graph/cases.hpp"
#include "common/graph/fatal_error.hpp"
#include "common/graph/point_list.hpp"
#include "grafwin/window/files/merge.hpp"
#include "grafwin/window/object_lists.hpp"
#include "tests/support/built_graph.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace nuv::grafwin {
namespace {

using enum ErrorNumber;

/// Places in a file, worked out by hand from the sizes of its sections.
constexpr std::size_t head = 5, body = 5 + 28 + 11 * 90 + 18 + 16;
// body comes to 1057, object_2d to 2577 and plot_2d to 2737. The sums hold for graph_2d() with its
// default arguments; another label, more marks or a second draw object would move the offsets, and
// the damage below would hit other fields.
constexpr std::size_t object_2d = body + 11 + (2 + 20) + (2 + 1) + 234 + 1250, plot_2d = object_2d + 160;

const std::vector<std::string> labels{"first"};
constexpr std::array<u8, 1> marks{0b101};

class GraphFileTest : public testing::Test, public test::BuiltGraph {
protected:
    /// Finishes the graph, with a polyline and an embedded graph on it.
    SharedRecord finished() {
        SharedRecord record = finish();
        const BlockAreas areas = areas_of({.offset = std::uint16_t{0}, .segment = machine::shared_block_segment});
        record.page_options = areas.page_options;
        record.colour_patterns = areas.colour_patterns;
        deref(record.page_options).width = 80;
        DrawObject polyline = default_draw_object;
        polyline.type = ObjectType::Polyline;
        // One point followed by the end mark, which the case "a polyline without an end" later
        // overwrites.
        polyline.tail = {.points = {{{7, 8}, {PolylineTail::end_mark, 0}}}};
        draw_objects_of(record).append(shared.arena, polyline);
        embedded_graphs_of(record).append(shared.arena, {.file_name = "C:\\INSET.NGF"});
        return host = record;
    }

    SharedRecord graph_2d(int points = 3, bool with_codes = true) {
        grafmenu::Builder2D& builder = description.begin_2d(0);
        const grafmenu::Series series =
            builder.plot_create_series(0, {.point_count = points, .with_codes = with_codes});
        // Each y holds the number of points, so a value read back tells which graph it came from:
        // 3 for the default, 40 for the larger graph in the merge test.
        std::ranges::fill(series.points, PointXY{1.0f, static_cast<float>(points)});
        std::ranges::fill(series.codes, PointXY{5.0f, 6.0f});
        series.plot.type = PlotType2D::Scatter;
        series.plot.fit.cached = true;
        // The flag and the cached curve go together; the merge test relies on the flag being set
        // beforehand to see it cleared.
        series.plot.curve_cache = shared.arena.add_high(FitCurveCache{.parameters = {2.5f}});
        builder.plot_create_pie(grafmenu::CategoryVariable::X, "GROUP", 0);
        builder.add_axis_label(AxisId::LowerX, 1, "one");
        builder.set_case_labels(labels);
        builder.alloc_case_bits(points, marks);
        return finished();
    }

    SharedRecord graph_3d(SurfaceMethod method = SurfaceMethod::LinearSmooth, int side = 3, int values = 3) {
        grafmenu::Builder3D& builder = description.begin_3d({.method = method, .function = "x*y"});
        const grafmenu::Series3D first = builder.plot_create(0, {.value_count = values});
        std::iota(first.x.begin(), first.x.end(), 1.0f);
        // Slots 1 to 9 borrow X and Y from slot 0 and bring only their own Z.
        for (int slot = 1; slot < max_plots; ++slot)
            builder.plot_create(slot, {.value_count = values, .shares_xy_with = 0});
        // The grid cells and the constant below both carry the side length, so a merged graph
        // shows whose surface it has, 3 or 7.
        std::ranges::fill(builder.grid_buffer(side, side), static_cast<float>(side));
        builder.graph().coefficients[0].constant = static_cast<float>(side);
        // The first label has exactly 20 characters and so fills its 20 bytes in the file, with no
        // room for a closing zero.
        builder.alloc_labels(std::vector<std::string>{"twenty characters ok", "b"});
        builder.alloc_point_bits(marks);
        return finished();
    }

    SharedRecord icons() {
        grafmenu::BuilderMv& builder = description.begin_mv({.variable_count = 2, .case_count = 3});
        std::ranges::fill(builder.var_create(0, "A", ""), 17);
        builder.var_create(1, "B", "");
        builder.set_icons({.criterion = "V1>2"});
        return finished();
    }

    SharedRecord page() {
        SharedRecord record = icons();
        // Only the returned copy becomes a page; host was set in finished() and keeps the kind
        // that icons() gave it.
        record.graph_kind = GraphKind::Page;
        return record;
    }

    std::vector<std::string> file_of_each_kind() {
        // Elements in braces are evaluated from left to right, so each graph is written and
        // discarded before the next one is begun.
        return {file_of(graph_2d()), file_of(graph_3d()), file_of(icons()), file_of(page())};
    }

    /// Also makes room for the next graph.
    std::string file_of(const SharedRecord& record) {
        std::string contents = gfile_write(record);
        description.discard();
        return contents;
    }

    ErrorNumber error_of_reading(std::string_view contents) {
        try {
            // The temporary PrivateGraph lives until the end of the statement, so its memory is
            // still there while the record is written. None therefore means that both reading and
            // writing went through; exceptions other than FatalError are not caught and fail the
            // test.
            gfile_write(PrivateGraph(contents, host).record);
            return None;
        } catch (const FatalError& error) {
            return error.number;
        }
    }

    SharedRecord host{};
};

TEST_F(GraphFileTest, EachKindHasTheLengthOfItsSections) {
    const std::vector<std::string> files = file_of_each_kind();
    constexpr std::size_t objects = 160 + 98, empty_plot = 150 + 15 * 8 + 5;
    EXPECT_EQ(files[0].size(), plot_2d + 10 * empty_plot + (15 * 8 + 620 + 26) + 98 + 1);
    // Each plot takes 3 * 12 bytes for its three values: X, Y and Z are all written, even where
    // plots share X and Y in memory.
    EXPECT_EQ(files[1].size(), body + 352 + 10 * (46 + 3 * 12) + 1 + 2 * 20 + 9 * 4 + 154 + objects);
    EXPECT_EQ(files[2].size(), body + 36 + 5 + 277 + 3 * 20 + 48 + 280 + 4 + 5 + 2 + 2 + 2 * (54 + 3) + objects + 1);
    // A page has the body without its 11 * 90 bytes: 1057 - 990 = 67.
    EXPECT_EQ(files[3].size(), 67 + objects);
    // The literal is split because "\62" would be read as a single octal escape instead of the
    // byte 6 and the digit 2.
    EXPECT_EQ(files[0].substr(0, 5), "\5\4\3\6"
                                     "2");
}

TEST_F(GraphFileTest, WhatIsSavedComesBack) {
    PrivateGraph flat(file_of(graph_2d()), host);
    const PlotRecord2D& plot = deref(flat.record.g2d.plot_records[0]);
    EXPECT_EQ(PointList::open_first(plot).read_at(2).y, 3);
    EXPECT_EQ(PointList::open_second(plot).read_at(2).y, 6);
    EXPECT_EQ(deref(plot.x_categories).title.view(), "GROUP");
    EXPECT_EQ(deref(plot.curve_cache).parameters[0], 2.5f);
    EXPECT_TRUE(case_marked(flat.record.g2d.marked_cases, 2));
    EXPECT_EQ(deref(flat.record.page_options).width, 80);
    EXPECT_EQ(draw_objects_of(flat.record).at(1)->tail.points[0].y, 8);
    EXPECT_EQ(embedded_graphs_of(flat.record).at(1)->file_name.view(), "C:\\INSET.NGF");

    const PrivateGraph labelled(file_of(graph_3d()), host);
    EXPECT_EQ(case_label_text(labelled.record.g3d, 0), "twenty characters ok");
    EXPECT_EQ(case_label_text(labelled.record.g3d, 1), "b");
    EXPECT_EQ(deref(labelled.record.g3d.user_function).text.view(), "x*y");

    const PrivateGraph faces(file_of(icons()), host);
    EXPECT_STREQ(&deref(faces.record.gmv.criterion), "V1>2");
    EXPECT_EQ(deref(deref(faces.record.gmv.mv_variables[0]).codes + 2), 17);
}

TEST_F(GraphFileTest, PlotsShareTheirCoordinatesAgainSoThatALargeGraphFits) {
    const std::string file = file_of(graph_3d(SurfaceMethod::RawData, 3, 750));
    // The ten plots take 10 * (46 + 750 * 12) = 90460 bytes in the file. With X and Y held once,
    // memory needs 12 lists of 3000 bytes, 36000 in all, which is why reading can succeed.
    ASSERT_GT(file.size(), machine::shared_block_size);
    const Graph3D graph = gfile_read(file, host, shared.arena).g3d;
    EXPECT_EQ(deref(deref(graph.plot_records[9]).values[Axis3D::X] + 749), 750);
}

TEST_F(GraphFileTest, AFileThatEndsEarlyCannotBeRead) {
    // Lengths fall in steps of 7 from one byte short of the whole. The std::min keeps the unsigned
    // length from wrapping: at 5 or 6 it drops to 0, which is below head and ends the loop.
    for (const std::string& file : file_of_each_kind())
        for (std::size_t length = file.size() - 1; length >= head; length -= std::min<std::size_t>(length, 7))
            ASSERT_EQ(error_of_reading(file.substr(0, length)), ReadFile) << file[4] << ' ' << length;
}

TEST_F(GraphFileTest, AFileThatMakesNoSenseIsRefused) {
    struct Damage {
        const char* what;
        int file;
        std::size_t at;
        std::string bytes;
    };
    // Numbers are stored low byte first: "\xFF\x7F" is 32767 points, "\xFF\xFF" a size of -1, and
    // "\x0A" names plot 10 where the last slot is 9.
    const Damage damages[] = {
        {"another kind in the head", 0, head + 1, "3"},
        {"255 objects", 0, head + 22, "\xFF"},
        {"11 plots", 0, body, "\x0B"},
        {"257 labels", 0, body + 11, "\1\1"},
        {"a polyline without an end", 0, object_2d + 38, "\1\1"},
        {"an unknown object", 0, object_2d + 31, "\x08"},
        {"a list larger than memory", 0, plot_2d + 30, "\xFF\x7F"},
        {"more points in use than there are", 0, plot_2d + 32, "\x10"},
        {"a range whose partner is no plot", 0, plot_2d + 26, "\x0A\x03"},
        {"11 plots in space", 1, body, "\x0B"},
        {"a grid limit above the grids' room", 1, body + 4, "\x33"},
        {"a grid beyond its limit", 1, body + 6, "\x33"},
        {"a grid of negative size", 1, body + 8, "\xFF\xFF"},
        {"103 variables", 2, body, "\x67"},
        {"an unknown icon", 2, body + 1, "\x08"},
    };
    const std::vector<std::string> files = file_of_each_kind();
    for (const Damage& damage : damages) {
        std::string file = files[damage.file];
        // As many bytes are replaced as are put in, so the file keeps its length and cannot fail
        // merely for ending early.
        file.replace(damage.at, damage.bytes.size(), damage.bytes);
        EXPECT_EQ(error_of_reading(file), InvalidFile) << damage.what;
    }
}

TEST_F(GraphFileTest, AnObjectWithoutATextGetsSoundTextAttributes) {
    std::string file = file_of(graph_2d());
    file[object_2d + 156] = '\x7F';
    PrivateGraph graph(file, host);
    EXPECT_EQ(draw_objects_of(graph.record).at(1)->text_attrs.direction, 0);
}

/// Writing the graph again follows each of its pointers.
TEST_F(GraphFileTest, ADamagedFileIsRefusedOrGivesAWholeGraph) {
    // The fixed seed makes the same 6000 damaged files on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (const std::string& file : file_of_each_kind()) {
        for (int round = 0; round < 1500; ++round) {
            std::string damaged = file;
            // The right side of an assignment is evaluated first, so the first number drawn gives
            // the new byte and the second its place.
            for (int count = 0; count < 6; ++count)
                damaged[random() % damaged.size()] = static_cast<char>(random());
            const ErrorNumber error = error_of_reading(damaged);
            // FileMemory is a fair answer too, since a damaged count may ask for more room than
            // there is.
            ASSERT_TRUE(error == None || error == ReadFile || error == InvalidFile || error == FileMemory);
        }
    }
}

TEST_F(GraphFileTest, MergingKeepsTheSettingsAndForgetsTheOldCurve) {
    // The file brings 40 points without codes, while the live graph has 3 points with codes, a
    // changed title and another plot type. The merge has to take the points from the file and the
    // rest from the live graph.
    const std::string other = file_of(graph_2d(40, false));
    const SharedRecord current = graph_2d();
    deref(current.title_items[0]).text = "Mine";
    deref(current.g2d.plot_records[0]).type = PlotType2D::Line;

    const PrivateGraph merged(gfile_merge(current, other).contents, host);
    const PlotRecord2D& plot = deref(merged.record.g2d.plot_records[0]);
    EXPECT_EQ(deref(merged.record.title_items[0]).text.view(), "Mine");
    EXPECT_EQ(plot.type, PlotType2D::Line);
    EXPECT_EQ(PointList::open_first(plot).read_at(39).y, 40);
    // The codes come from the live graph, as the file has none; their list grows from 3 to 40 to
    // match the new points and keeps its old entries.
    EXPECT_EQ(PointList::open_second(plot).capacity(), 40);
    EXPECT_EQ(PointList::open_second(plot).read_at(2).x, 5);
    // The cached curve was fitted to the 3 old points and does not describe the 40 new ones.
    EXPECT_FALSE(plot.fit.cached);
}

TEST_F(GraphFileTest, MergingTakesTheSurfaceOnlyWhenItIsOfTheSameKind) {
    const std::string plane = file_of(graph_3d(SurfaceMethod::LinearSmooth, 7));
    const std::string points = file_of(graph_3d(SurfaceMethod::RawData));
    const SharedRecord current = graph_3d();

    const MergedGraph merged = gfile_merge(current, plane);
    const PrivateGraph graph(merged.contents, host);
    EXPECT_FALSE(merged.needs_surface);
    EXPECT_EQ(graph.record.g3d.grid_rows, 7);
    // Index 48 is the last cell of the 7 by 7 grid, so the whole grid has come over and not just
    // the first 3 by 3 cells.
    EXPECT_EQ(deref(graph.record.g3d.grid_1 + 48), 7);
    EXPECT_EQ(graph.record.g3d.coefficients[0].constant, 7);
    // The file's raw data surface does not match the live graph's linear one, so the caller is
    // told that a surface is still needed.
    EXPECT_TRUE(gfile_merge(current, points).needs_surface);
}

} // namespace
} // namespace nuv::grafwin
