/*
 * Plays keys into the 2D data screen and checks the cells, the plot options, import and export,
 * and the windows for formulas and pies. Keys and expect_shown() only queue steps; nothing happens
 * until edit() runs the screen from a given field, and each script must end with keys that leave
 * it. The place of the cursor, the columns shown and the first rows stay in graph.editor after a
 * run, so tests read them there. Points are compared as text, with a dash for a missing value.
 */
#include "common/graph/cases.hpp"
#include "tests/editors/spec2d/edited_graph.hpp"

#include <set>

namespace nuv::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class DataLayout : public EditedGraph {
protected:
    // Writes the file at once but only queues the keys, so the reading takes place in the next
    // edit(). The range keys choose plots in the window before Enter confirms.
    void import(const std::string& text, std::string_view range_keys = "") {
        pc.drive_c().write("in.dat", text);
        pc.keys("Ctrl+I").type("in").keys(range_keys).keys("Enter");
    }

    /// Makes slot 0 a plot with codes, whose second point is missing.
    void give_codes() {
        // Creates slot 0 anew, so the fixture's points are gone. The gap in the middle makes the
        // second valid case the third point.
        const grafmenu::Series series = builder.plot_create_series(0, {.point_count = 3, .with_codes = true});
        std::ranges::copy(std::array<PointXY, 3>{{{1.0f, 5.0f}, missing_point, {3.0f, 7.0f}}}, series.points.begin());
        series.codes[0] = {258.0f, 1.0f};
    }
};

// Searches outwards from the plot type: each newly reached field is put on a stack and later tried
// in four directions. A field is stacked only when first seen, so the search ends. Every plot gets
// a box with markers and a line, to make those options' fields available.
TEST_F(DataLayout, TheCursorKeysReachEveryFieldAndKeepToTheirPlot) {
    for (int slot = 0; slot < max_plots; ++slot) {
        PlotRecord2D& bars = add_points(builder, slot, {{1.0f, 2.0f}});
        bars.type = PlotType2D::BarX;
        bars.markers_on = bars.connecting_line_on = true;
        bars.bar_style = BarStyle::Box;
    }
    std::set<u8> reached{plot_type.field};
    for (std::vector<u8> open{plot_type.field}; !open.empty();) {
        const u8 from = open.back();
        open.pop_back();
        for (const std::string direction : {"Up", "Down", "Left", "Right"}) {
            pc.keys(direction + " Esc");
            // Each step is a run of its own that starts at the given field and leaves the new
            // position in data_field.
            ASSERT_EQ(edit(data(from)), 205);
            if (reached.insert(graph.editor.data_field).second)
                open.push_back(graph.editor.data_field);
        }
    }
    // All but the ten row numbers and, in each column, its number, four labels and the size that a box lacks.
    EXPECT_EQ(reached.size(), 151u - 10 - 3 * 6);

    // Another plot type offers other fields, and five Downs from the same column must still end in
    // that column.
    builder.plot(graph.editor.shown_plots[1]).type = PlotType2D::Scatter;
    pc.keys("Down Down Down Down Down Esc");
    edit(data(83));
    EXPECT_EQ(graph.editor.data_field, 107) << "the second column's fit";
}

TEST_F(DataLayout, DownOnTheBottomRowScrollsTheColumnByOne) {
    // Nine steps lead from the first of ten visible rows to the last.
    const std::string to_bottom = "Down Down Down Down Down Down Down Down Down";
    pc.keys(to_bottom + " Esc");
    edit(first_cell);
    // Taken from a run of its own, so the test need not know the field's number.
    const u8 bottom_row = graph.editor.data_field;
    // The tenth Down moves the data and not the cursor: row 11 appears at the bottom and the first
    // row goes from 0 to 1.
    pc.keys(to_bottom + " Down").then([&] { EXPECT_THAT(pc.row(15), testing::StartsWith("     11")); }).keys("Esc");
    edit(first_cell);
    EXPECT_EQ(graph.editor.data_field, bottom_row) << "still in the data rows";
    EXPECT_EQ(graph.editor.first_rows[0], 1);
}

TEST_F(DataLayout, TypedPointsLengthenThePlotAndItsAutomaticScales) {
    // Emptying the x of row 2 leaves a point with only a y.
    pc.keys("Down Ctrl+Backspace Enter Down Down");
    for (int row = 4; row <= 16; ++row)
        pc.type(std::to_string(row)).keys("Tab").type("70").keys("Shift+Tab Down");
    expect_shown("17 │");
    pc.keys("Esc");
    edit(first_cell);
    EXPECT_THAT(points_of(0), testing::MatchesRegex("1,10 -,30 3,20 4,70 .* 15,70 16,70"));
    // Three old rows and thirteen typed ones make 16 used, and the one without an x is not counted
    // among the 15.
    EXPECT_THAT((std::array{plot.created_count, plot.used_count, plot.capacity}), ElementsAre(15, 16, 30));
    EXPECT_GT(builder.scale(AxisId::LeftY).max, 70);
}

TEST_F(DataLayout, TheColumnsMoveOverAllPlots) {
    // More steps than there are plots to the right, so the cursor must stop at plot 9.
    for (int step = 0; step < 12; ++step)
        pc.keys("Right");
    expect_shown("plot 9 ─");
    // Three Lefts lead from plot 9 to plot 6. Only the last one leaves the shown columns 7 to 9,
    // which shifts them by one.
    pc.keys("1 Left Left Left Esc");
    edit(plot_type);
    EXPECT_EQ(builder.plot(9).type, PlotType2D::Line);
    EXPECT_THAT(graph.editor.shown_plots, ElementsAre(6, 7, 8));
}

TEST_F(DataLayout, SwitchingAnOptionOffKeepsItsValue) {
    plot.type = PlotType2D::Line;
    // 9 chooses a marker and Space switches it off. The type must outlast that, so that switching
    // it on again can bring it back.
    pc.keys("9 Space Esc");
    edit(data(128));
    EXPECT_FALSE(plot.markers_on);
    EXPECT_EQ(plot.marker.type, MarkerType::Circle);
}

TEST_F(DataLayout, ABoxOfNegativeWidthIsRefused) {
    // Ctrl+G is refused while the width is -1. After the message the cursor stands on the faulty
    // field, so the 2 typed next replaces it.
    pc.keys("5 Down Down Down Down Down Down Right").type("-1").keys("Enter Ctrl+G");
    expect_shown("Error No  209.");
    pc.keys("Space 2 Enter Esc");
    EXPECT_EQ(edit(plot_type), 205);
    EXPECT_EQ(plot.width, 2);
}

TEST_F(DataLayout, AFormulaIsCheckedBeforeItsWindowCloses) {
    pc.keys("8").type("2*y").keys("Enter");
    expect_shown("Error: Unknown identifier.");
    // Typing x replaces the y at once, which proves that the cursor was put on the unknown name.
    pc.keys("Space x Enter Esc");
    edit(data(103));
    EXPECT_EQ(deref(plot.fit.function).str(), "2*x") << "the cursor stood on the error";
    EXPECT_EQ(plot.fit.function_length, 3);
}

TEST_F(DataLayout, TheFormulaWindowOpensUnderItsColumnAsFarAsTheScreenAllows) {
    // The three fit fields belong to the three columns. The window is too wide to follow them
    // fully and stops two cells from the left edge.
    for (const auto& [fit_field, left] : {std::pair{103, 0}, {107, 2}, {111, 2}}) {
        pc.keys("8").then([this, left] {
            // Lengths are in bytes: each box-drawing character takes three in UTF-8, so the two in
            // the corner need 6, and the bar with the title after it 19.
            EXPECT_EQ(pc.row(12).substr(0, left + 6), std::string(left, ' ') + "┌─");
            EXPECT_EQ(pc.row(13).substr(left, 19), "│ User Function: ");
        });
        pc.keys("Esc Esc");
        EXPECT_EQ(edit(data(static_cast<u8>(fit_field))), 205);
    }
}

// Numbers are read as one stream, whatever the line breaks. Two plots take four a row: 1, 2, 3,
// 4e-30, then -9999, 6, 7 and nothing, where -9999 and the absent fourth become missing. The byte
// 0x1A ends the data. Plot 1 is first padded with three empty rows to match plot 0.
TEST_F(DataLayout, ImportAppendsWholeRows) {
    import("1,2, +3\r\n4e-30 -9999 6\n7\x1A", "Down Down 1");
    pc.keys("Esc");
    edit(first_cell);
    EXPECT_EQ(points_of(0), "1,10 2,30 3,20 1,2 -,6");
    EXPECT_EQ(points_of(1), "-,- -,- -,- 3,4e-30 7,-");
}

TEST_F(DataLayout, ImportStopsAtAnErrorAndKeepsWhatItHasRead) {
    std::string too_long;
    for (int number = 0; number < 20000; ++number)
        too_long += "1 ";
    // The cases build on each other. A word, or a number beyond the range of a float, stops the
    // reading; the long file then fills the plot, so that not even the two numbers of the last
    // case find room.
    for (const auto& [text, error] : {std::pair<std::string, std::string>{"4 5 six 7", "227."},
                                      {"1e99 1", "227."},
                                      {too_long, "230."},
                                      {"1 2", "229."}}) {
        import(text);
        expect_shown(error);
        pc.keys("Space Esc");
        EXPECT_EQ(edit(first_cell), 205);
        EXPECT_THAT(points_of(0), testing::StartsWith("1,10 2,30 3,20 4,5"));
    }
    EXPECT_EQ(plot.created_count, plot.capacity);
}

TEST_F(DataLayout, ExportWritesALineForEachRowAndKeepsMagnitudes) {
    add_points(builder, 1, {{1.234567e-20f, 3.5e20f}});
    // Exports plots 0 and 1, clears the data and imports it again without typing a name, as the
    // last one is still there.
    pc.keys("Ctrl+E").type("out").keys("Down Down 1 Enter Ctrl+C Enter Ctrl+I Down Down 1 Enter Esc");
    edit(first_cell);
    // Plot 1 has a single point, so its columns in the last row hold -9999, which must come back
    // as missing.
    EXPECT_THAT(pc.drive_c().read("out.dat"),
                testing::EndsWith("               3              20            -9999           -9999  \r\n"));
    EXPECT_EQ(points_of(0), "1,10 2,30 3,20");
    EXPECT_THAT(PointList::open_first(builder.plot(1)).read_valid(), ElementsAre(FieldsAre(1.234567e-20f, 3.5e20f)));
}

TEST_F(DataLayout, ATypedNameTakesThePlaceOfTheLastOne) {
    pc.drive_c().write("in.dat", "7 8");
    pc.keys("Ctrl+E").type("out").keys("Enter");
    pc.keys("Ctrl+I").type("i");
    expect_shown("║      i                          ║");
    pc.type("n").keys("Enter");
    // The kept name includes its extension: four Backspaces take away .dat, and the 2 turns in
    // into in2.
    pc.keys("Ctrl+E End Backspace Backspace Backspace Backspace").type("2").keys("Enter Esc");
    edit(first_cell);
    EXPECT_EQ(points_of(0), "1,10 2,30 3,20 7,8");
    EXPECT_TRUE(pc.drive_c().has("out.dat"));
    EXPECT_TRUE(pc.drive_c().has("in2.dat")) << "a key that is no character edits the name";
}

TEST_F(DataLayout, AnExportThatFailsLeavesTheOldFile) {
    pc.drive_c().write("old.dat", "kept");
    pc.keys("Esc");
    edit(first_cell);
    const DiskLimit full_disk(10);
    // A range from 3 to 2 runs backwards, plot 2 has no data, and the last case fails on the 10
    // bytes of disk.
    for (const auto& [keys, error, way_out] : {std::tuple{"Down 3 Down 2 Enter Enter", "226.", "Space Esc"},
                                               {"Down 2 Down 2 Enter Enter", "228.", "Space Esc"},
                                               {"Enter Enter", "227.", "Space Esc Esc"}}) {
        pc.keys("Ctrl+E").type("old").keys(keys);
        expect_shown(error);
        pc.keys(way_out);
        EXPECT_EQ(edit(first_cell), 205);
        EXPECT_EQ(pc.drive_c().read("old.dat"), "kept");
    }
}

TEST_F(DataLayout, ClearingTheGraphSpecResetsEveryPlotAndKeepsTheData) {
    // Slot 5 lies beyond the plot_count of 2 set below, so a reset that went by the count would
    // miss it.
    PlotRecord2D& beyond = add_points(builder, 5, {{1.0f, 2.0f}});
    pc.keys("Esc");
    edit(first_cell);
    graph.plot_count = 2; // as a graph file of two plots leaves it
    plot.name = "sales";
    plot.fit.type = FitType::Linear;
    beyond.type = PlotType2D::Line;
    beyond.name = "late";
    beyond.label = "plot";
    beyond.fit.type = FitType::Linear;
    beyond.marker.size = 7;
    beyond.markers_on = beyond.area_on = true;
    pc.keys("Ctrl+C 1 Enter Esc");
    edit(first_cell);

    EXPECT_TRUE(plot.name.empty());
    EXPECT_EQ(plot.fit.type, FitType::Off);
    EXPECT_EQ(plot.created_count, 3);
    EXPECT_TRUE(beyond.name.empty() && beyond.label.empty());
    EXPECT_EQ(beyond.fit.type, FitType::Off);
    EXPECT_EQ(beyond.marker.size, 4);
    EXPECT_FALSE(beyond.markers_on || beyond.area_on);
    EXPECT_EQ(points_of(5), "1,2");
}

TEST_F(DataLayout, ThePieWindowStoresNamesAndCodesAtTheCasesPoints) {
    give_codes();
    pc.keys("9 Space 1 Down Down Down Down Down").type("one").keys("Tab 3 Right 4 Right 1 Down Left Left Left");
    pc.type("two").keys("Enter Esc Esc");
    EXPECT_EQ(edit(plot_type), 205);
    EXPECT_EQ(plot.pie.coded_y_radius, 1024);
    EXPECT_EQ(case_label_text(graph, 0) + "/" + case_label_text(graph, 1) + "/" + case_label_text(graph, 2),
              "one//two");
    // The 3 and 4 typed for the first case are stored together as 3 * 256 + 4 = 772, made negative
    // by the 1 typed after them. 257 is 1 * 256 + 1.
    EXPECT_THAT(PointList::open_second(plot).read_valid(), ElementsAre(FieldsAre(-772, 1), FieldsAre(257, 1)));
}

TEST_F(DataLayout, ThePieWindowScrollsOverNewCases) {
    give_codes();
    std::string rows;
    for (int row = 0; row < 10; ++row)
        rows += "1 " + std::to_string(100 + row) + "\n";
    import(rows);
    pc.keys("9 Space");
    // More steps than there are cases, so the list must stop at the last. Its 109 belongs to point
    // 12, after three old points and ten imported ones.
    for (int step = 0; step < 20; ++step)
        pc.keys("Down");
    expect_shown("109.0000");
    pc.keys("Tab Tab Tab 2 Esc Esc");
    edit(plot_type);
    EXPECT_THAT(PointList::open_second(plot).read_at(12), FieldsAre(0, 1));
}

// The negative radius is reported after one Esc, the second mistake only after two. A rejected
// value stays in the plot, so the last attempt corrects another field and the 30 remains.
TEST_F(DataLayout, APieNeedsSoundRadii) {
    pc.keys("9 Space Down Down Down").type("-5").keys("Enter Esc");
    expect_shown("Error No  239.");
    pc.keys("Space 9 Space Down Down Down").type("30").keys("Enter Esc Esc");
    expect_shown("Error No  241.");
    pc.keys("Space 9 Space Down 2 Tab").type("20").keys("Enter Esc Esc");
    EXPECT_EQ(edit(plot_type), 205);
    EXPECT_EQ(plot.pie.coded_y_radius, 30);
}

} // namespace
} // namespace nuv::test
