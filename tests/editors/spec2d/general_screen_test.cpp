/*
 * Runs the 2D editor on a small scatterplot and checks what it leaves in the shared record. A test
 * lines up key presses, with looks at the screen between them, before it calls edit(); the run
 * plays them in that order and gives 205 after Esc or 213 after Ctrl+Q. Keys for several runs can
 * be lined up at once, since a run stops at the key that ends it. The graph lives on between the
 * runs of one test, so a later run starts from what an earlier one stored.
 */
#include "tests/editors/spec2d/edited_graph.hpp"

#include <set>
#include <tuple>

namespace nuv::test {
namespace {

using testing::_;
using testing::FieldsAre;

class GeneralLayout : public EditedGraph {
protected:
    ScaleRecord& left = builder.scale(AxisId::LeftY);
    ScaleRecord& right = builder.scale(AxisId::RightY);
};

TEST_F(GeneralLayout, TheCursorKeysReachEveryField) {
    for (const AxisId axis : scaled_axes_2d)
        builder.scale(axis).mode = ScalingMode::Manual;
    for (const AxisId axis : all_axes_2d)
        builder.axis(axis).value_format = 63; // a field that is off holds the cursor
    // A search through the fields: open holds those still to be tried, and reached keeps a field
    // from being lined up twice, which is what ends the loop. Each of the four keys gets a run of
    // its own from the same field.
    std::set<u8> reached{graph_type.field};
    for (std::vector<u8> open{graph_type.field}; !open.empty();) {
        const u8 from = open.back();
        open.pop_back();
        for (const std::string direction : {"Up", "Down", "Left", "Right"}) {
            pc.keys(direction + " Ctrl+D Esc");
            ASSERT_EQ(edit(general(from)), 205);
            if (reached.insert(graph.editor.general_field).second)
                open.push_back(graph.editor.general_field);
        }
    }
    EXPECT_EQ(reached.size(), 121u);
}

TEST_F(GeneralLayout, TheFieldsKeepTheirStoredNumbers) {
    // This run finishes the graph, so the addresses below are those of the records that the later
    // runs edit.
    pc.keys("Esc");
    edit(graph_type);
    GeneralRecord2D& frame = builder.general();
    const std::pair<u8, u8*> fields[] = {
        {24, &frame.axes[AxisId::LeftY].major_size},
        {38, &frame.axes[AxisId::TopX].minor_size},
        {47, &frame.axes[AxisId::RightY].line.colour},
        {55, &deref(record.title_items[0]).style.colour},
        {60, &frame.gridline.width},
        {65, &frame.axes[AxisId::LowerX].value_style.size},
        {76, &record.border.colour},
        {81, &record.background_colour},
        {115, &deref(record.title_items[10]).style.size},
        {120, &frame.limits[ControlLimitId::X2].line.width},
    };
    for (const auto& [field, value] : fields) {
        pc.keys("7 Esc");
        edit(general(field));
        EXPECT_EQ(*value, 7) << "field " << int{field};
    }
}

TEST_F(GeneralLayout, AnAutomaticScaleIsScaledWhenItsModeOrTypeChanges) {
    pc.keys("Esc");
    edit(graph_type);
    // The points have y values from 10 to 30, for which the automatic scale runs from 5 to 35 in
    // steps of 5.
    ASSERT_THAT(left, FieldsAre(_, _, 5, 35, 5));
    left.max = 100; // as a new graph might come from the menu
    record.run_state = RunState::FreshGraph;
    pc.keys("Esc");
    edit(graph_type);
    EXPECT_EQ(left.max, 100) << "leaving scales nothing";

    // 3 makes the scale manual and 90 is typed as its maximum; 1 then makes it automatic, which
    // puts 35 over the 90. The next run goes back to manual and finds the 90 again, so typed
    // limits outlive both the automatic scale and the end of a run.
    pc.keys("3 Down").type("90").keys("Up 1 Esc");
    edit(general(3));
    EXPECT_THAT(left, FieldsAre(_, ScalingMode::Auto, 5, 35, 5));
    pc.keys("3 Esc");
    edit(general(3));
    EXPECT_EQ(left.max, 90);
    EXPECT_EQ(right.max, 90) << "the right axis has no data, and follows";
}

TEST_F(GeneralLayout, OnlyAYScaleWithDataLeadsTheOther) {
    pc.keys("Esc");
    edit(graph_type);
    plot.type = PlotType2D::None; // no data on either side
    left = {ScaleType::Linear, ScalingMode::Manual, 0, 100, 25};
    right = {ScaleType::Linear, ScalingMode::Auto, 0, 50, 10};
    pc.type("90").keys("Enter Up 1 Esc");
    edit(general(6));
    EXPECT_EQ(left.max, 90);
    EXPECT_THAT(right, FieldsAre(ScaleType::Linear, ScalingMode::Auto, 0, 50, 10));
}

TEST_F(GeneralLayout, ABadSettingShowsItsBoxAndPutsTheCursorOnTheField) {
    struct Case {
        u8 field;
        std::string_view spoil, error;
        u8 cursor;
        std::string_view mend;
    };
    const Case cases[] = {
        {13, "9 9 9 Enter", "201.", 4, "1"}, // min above max
        {9, "0 Enter", "202.", 3, "1"},      // a step of zero
        {2, "1", "203.", 5, "Up 0 Down"},    // a logarithm from 0
        {10, ". 0 1 Enter", "232.", 4, "1"}, // 10000 steps
        {52, "2", "No data on categ", 52, "0"},
    };
    for (const Case& bad : cases) {
        // Set afresh because the mending keys of the case before have changed one of the scales.
        for (const AxisId axis : scaled_axes_2d)
            builder.scale(axis) = {ScaleType::Linear, ScalingMode::Manual, 0, 100, 25};
        // Esc tries to leave and brings up the box, Space closes it, and the mending keys then act
        // on the field where the editor has put the cursor. For the logarithm that is 5, so Up
        // goes to the scale's type, 0 makes it linear and Down returns to 5.
        pc.keys(bad.spoil).keys("Esc");
        expect_shown(std::string(bad.error));
        pc.keys("Space").keys(bad.mend).keys("Esc");
        EXPECT_EQ(edit(general(bad.field)), 205);
        EXPECT_EQ(graph.editor.general_field, bad.cursor) << bad.error;
    }
}

TEST_F(GeneralLayout, ALogarithmOfNegativeDataGoesBackToLinear) {
    add_points(builder, 1, {{1.0f, -5.0f}});
    pc.keys("1");
    expect_shown("Error No  225.");
    pc.keys("Space Esc");
    EXPECT_EQ(edit(general(0)), 205);
    EXPECT_EQ(left.type, ScaleType::Linear);
}

TEST_F(GeneralLayout, TheGraphsTypeAndFiguresReachThePlotsOnlyWhenChanged) {
    PlotRecord2D& line = add_points(builder, 1, {{1.0f, 5.0f}});
    line.type = PlotType2D::Line;
    line.markers_on = true;
    line.figures.style = {.colour = 9, .size = 1};
    expect_shown("Graph type: MIXED");
    pc.keys("Esc");
    edit(graph_type);
    EXPECT_EQ(line.type, PlotType2D::Line);
    EXPECT_EQ(line.figures.style.colour, 9);

    pc.keys("5 Esc").keys("3 Esc");
    edit(graph_type);
    edit(general(69));
    // The list copies both records, so it has to be made after the two runs.
    for (const PlotRecord2D& bars : {plot, line}) {
        EXPECT_EQ(bars.type, PlotType2D::BarX);
        EXPECT_EQ(bars.bar_style, BarStyle::Box);
        EXPECT_FALSE(bars.markers_on);
        EXPECT_EQ(bars.figures.mode, FiguresMode::XY);
    }
    EXPECT_EQ(builder.plot(2).type, PlotType2D::None);
}

TEST_F(GeneralLayout, ABarOfDeviationsKeepsTheMarkersThatOtherBarsLose) {
    for (const auto& [key, type, markers] : {std::tuple{"5", PlotType2D::BarX, false},
                                             {"8", PlotType2D::BarTop, false},
                                             {"9", PlotType2D::BarDev, true}}) {
        // Set again for each type, since a run changes them.
        plot.type = PlotType2D::Line;
        plot.markers_on = plot.connecting_line_on = true;
        plot.bar_style = BarStyle::Line;
        pc.keys(std::string(key) + " Esc");
        edit(graph_type);
        EXPECT_EQ(plot.type, type);
        EXPECT_EQ(plot.markers_on, markers) << key;
        EXPECT_FALSE(plot.connecting_line_on);
        EXPECT_EQ(plot.bar_style, BarStyle::Box);
    }
}

TEST_F(GeneralLayout, SpaceSwitchesAValueFormat) {
    const u8& format = builder.axis(AxisId::LeftY).value_format;
    // A row starts from the format that the row before stored. A digit does nothing to a format of
    // 0, and the first Space, with no earlier format to bring back, gives 63. Two Spaces on 41 go
    // to 0 and back to 41; a single one stops at 0.
    for (const auto& [keys, stored] :
         {std::pair{"5", 0}, {"Space", 63}, {"4 1 Enter", 41}, {"Space Space", 41}, {"Space", 0}}) {
        // Down comes first because a field whose format is 0 does not let Esc out.
        pc.keys(keys).keys("Down Esc");
        edit(general(19));
        EXPECT_EQ(format, stored) << keys;
    }
}

TEST_F(GeneralLayout, AValueFormatThatIsOffLetOnlyTheArrowKeysOut) {
    pc.keys("Esc Ctrl+D Ctrl+Q F9 Enter Tab 7 Backspace Down Esc");
    EXPECT_EQ(edit(general(19)), 205);
    EXPECT_EQ(graph.editor.general_field, 23) << "the field below";
    // An arrow may land on the format of a Y axis, which would swallow the Esc if it were off.
    builder.axis(AxisId::LeftY).value_format = builder.axis(AxisId::RightY).value_format = 63;
    for (const std::string_view arrow : {"Up", "Left", "Right"}) {
        pc.keys(arrow).keys("Esc");
        EXPECT_EQ(edit(general(20)), 205);
        EXPECT_NE(graph.editor.general_field, 20) << arrow;
    }
    EXPECT_EQ(builder.axis(AxisId::LowerX).value_format, 0);
}

TEST_F(GeneralLayout, TheFontRowIsThatOfTheFontOrOfTheNextOne) {
    // The first run sets record.device_setup, which is followed below.
    pc.keys("Esc");
    edit(graph_type);
    DeviceSetupState& setup = deref(record.device_setup);
    setup.font_count = 5;
    const std::pair<const char*, u8> fonts[] = {{"ONE", 1}, {"TWO", 2}, {"FIVE", 5}, {"SEVENTY", 17}, {"EIGHTY", 18}};
    for (std::size_t row = 0; row < std::size(fonts); ++row) {
        setup.font_names[row] = fonts[row].first;
        setup.font_indexes[row] = fonts[row].second;
    }
    const struct {
        u8 font;
        std::string_view shown;
        u8 kept;
    } cases[] = {
        {0, "ONE", 1},      {2, "TWO", 2},       {3, "FIVE", 5}, // the next font up
        {10, "FIVE", 5},                                         // one row back from one of the last fonts
        {16, "FIVE", 5},    {17, "SEVENTY", 17},                 // a font number of 18 has no correction
        {40, "EIGHTY", 18},                                      // 19 at most, which the last row holds
    };
    // The stored number becomes that of the row shown, although the only key is Esc. For 3 the
    // first row with at least that number is FIVE; for 10 it is SEVENTY, from which one row back
    // gives FIVE.
    for (const auto& [font, shown, kept] : cases) {
        record.font_index = font;
        expect_shown("Font: " + std::string(shown));
        pc.keys("Esc");
        edit(graph_type);
        EXPECT_EQ(record.font_index, kept) << int{font};
    }
}

TEST_F(GeneralLayout, CustomScaleValuesAreSortedAndNeedAText) {
    pc.keys("2 Esc Esc");
    edit(general(15));
    EXPECT_EQ(builder.axis(AxisId::LeftY).values_mode, ValuesMode::Off);

    // The box opens with the values of the scale, 5 to 35 in steps of 5. The 5 is overwritten by
    // 99 with the text "far", and the 10 below it gets the text "ten". Sorting then moves 99 to
    // the last of the seven rows, index 6, and 10 to index 0.
    pc.keys("2").type("99").keys("Tab").type("far").keys("Down").type("ten").keys("Enter Esc Esc");
    edit(general(15));
    const AxisDescTable& table = deref(builder.general().scale_tables[AxisId::LeftY]);
    EXPECT_EQ(builder.axis(AxisId::LeftY).values_mode, ValuesMode::Text);
    EXPECT_THAT(std::pair(table.coordinates[0].get(), table.labels[0].str()), FieldsAre(10, "ten"));
    EXPECT_THAT(std::pair(table.coordinates[6].get(), table.labels[6].str()), FieldsAre(99, "far"));
}

TEST_F(GeneralLayout, AKeptCurveLastsUntilItsDataScalesOrFitChange) {
    struct Case {
        Start start;
        std::string_view keys;
        bool kept;
    };
    const Case cases[] = {
        {graph_type, "Ctrl+D Ctrl+G", true},
        {data(105), "7", true},                 // the fit's colour
        {general(5), "3 Down 9 9 Enter", true}, // the other Y scale
        {general(4), "3 Down 9 Enter", false},
        {general(0), "1", false},
        {data(9), "1", false}, // the Y side
        {data(103), "3", false},
        {first_cell, "2 Enter", false},
        {data(103), "8 x Enter", false},
        {data(103), "8 * 2 Enter", false},
        {first_cell, "Ctrl+C Enter", false},
    };
    pc.keys("Esc");
    edit(graph_type);
    // The cases run in turn on one graph, so a later one starts from the scales, data and formula
    // that the earlier ones left; the flag alone is set again each time.
    for (const Case& change : cases) {
        plot.fit.cached = true;
        pc.keys(change.keys).keys("Esc");
        EXPECT_EQ(edit(change.start), 205);
        EXPECT_EQ(bool{plot.fit.cached}, change.kept) << change.keys;
    }
}

TEST_F(GeneralLayout, WithoutAGraphThereIsNoStyleToSave) {
    // This goes round edit(), which would finish a graph first.
    record.request = RequestCode::SaveStyle;
    const std::string arguments[] = {"CAAA"};
    EXPECT_EQ(editors::run_editor_program(arguments, GraphFamily::Graph2D, editors::spec2d_screen_loop), 213);
}

TEST_F(GeneralLayout, CtrlQAndCtrlCInABoxLeaveForTheMenu) {
    // In the second row the 2 is refused on Esc, as there are no categories, and Ctrl+C is pressed
    // in the box that says so.
    for (const char* keys : {"Ctrl+Q", "2 Esc Ctrl+C"}) {
        pc.keys(keys);
        EXPECT_EQ(edit(general(52)), 213);
        EXPECT_EQ(record.request, RequestCode::ShowGraph);
        EXPECT_EQ(record.run_state, RunState::Editor);
    }
}

TEST_F(GeneralLayout, CtrlQKeepsWhatIsEditedInPlaceAndDropsTheRest) {
    pc.keys("Esc");
    edit(graph_type);
    const u8 title_size = deref(record.title_items[4]).style.size;
    const u8 gridline_width = builder.general().gridline.width;
    // edit() sets just the field of the screen it starts on, so the cursor of DATA/LAYOUT is
    // placed by hand; the 1 after Ctrl+D falls there.
    graph.editor.data_field = 82;
    // The gridlines' width and the background; a title's size; in DATA/LAYOUT the plot's type.
    pc.keys("3 Down Down Down Down 7 Left 8 Ctrl+D 1 Ctrl+Q");
    EXPECT_EQ(edit(general(60)), 213);
    EXPECT_EQ(record.background_colour, 7);
    EXPECT_EQ(plot.type, PlotType2D::Line);
    EXPECT_EQ(deref(record.title_items[4]).style.size, title_size);
    EXPECT_EQ(builder.general().gridline.width, gridline_width);
    EXPECT_EQ(graph.editor.general_field, 60) << "the editor's own state is not written back either";
}

} // namespace
} // namespace nuv::test
