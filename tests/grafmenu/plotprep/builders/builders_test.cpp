/*
 * Builds graphs through the 2D, 3D and matrix builders and checks the records that come out. A
 * test begins a graph on the description, fills it through the builder, and calls finish(), which
 * completes defaults and unused slots and gives the shared record. References to plots taken from
 * a builder stay good after finish(), and several tests read through them. Other tests check the
 * limits: a full arena, too many labels, and orders, texts or grids that are too large.
 */
#include "common/graph/cases.hpp"
#include "common/graph/point_list.hpp"
#include "grafmenu/plotprep/builders/builder_2d.hpp"
#include "tests/support/built_graph.hpp"

#include <gtest/gtest.h>

namespace nuv::grafmenu {
namespace {

class Builders : public testing::Test, protected test::BuiltGraph {};

TEST_F(Builders, FinishKeepsTheCreatedCountAndReadiesUnusedSlots) {
    Builder2D& builder = description.begin_2d(3);
    const PlotRecord2D& used = test::add_points(builder, 0, {{1.0f, 2.0f}, missing_point, {3.0f, 4.0f}});
    // Given for the lower axis but read from the top one below: the ticks of an axis also go to
    // the one opposite. The major kind was not given and comes out as Inside.
    builder.axis_set_ticks(AxisId::LowerX, {.major_size = 5, .minor_kind = TickKind::Crossed});
    const SharedRecord& record = finish();

    EXPECT_EQ(record.graph_kind, GraphKind::Graph2D);
    EXPECT_EQ(record.font_index, 3);
    EXPECT_EQ(used.created_count, 3) << "the points given at creation, missing or not";
    EXPECT_EQ(used.used_count, 3);
    EXPECT_EQ(used.capacity, 15);
    // A slot that was not used still gets a name and a list with room for 15 points.
    const PlotRecord2D& unused = deref(record.g2d.plot_records[7]);
    EXPECT_EQ(unused.name.view(), "plot 7");
    EXPECT_EQ(PointList::open_first(unused).capacity(), 15);
    const AxisStyle& top = deref(record.g2d.general_record).axes[AxisId::TopX];
    EXPECT_EQ(top.major_size, 5);
    EXPECT_EQ(top.major_kind, TickKind::Inside);
    EXPECT_EQ(top.minor_kind, TickKind::Crossed);
}

TEST_F(Builders, CategorizedPiesHaveNoAxesAndNumberTheirManyCategories) {
    Builder2D& builder = description.begin_2d(0);
    builder.plot_set_type(test::add_points(builder, 0, {{1.0f, 2.0f}}), {.type = PlotType2D::Pie});
    builder.set_categorized({.mode = Graph2DMode::CategorizedByOne});
    builder.plot_create_pie(CategoryVariable::X, "AGE", 20);
    // The names are filled as far as the record has room, while the count stays the 20 given
    // above.
    for (int entry = 0; entry < PieRecord::max_entries; ++entry)
        builder.pie_set_entry(CategoryVariable::X, entry, {.name = "young", .lower_bound = 1.0f * entry});
    const Graph2D& graph = finish().g2d;
    const PieRecord& ages = deref(deref(graph.plot_records[0]).x_categories);
    EXPECT_EQ(ages.entry_count, 20);
    EXPECT_EQ(ages.names[15].view(), "young");
    EXPECT_EQ(ages.lower_bounds[15], 15);
    // With 20 categories in X the captions are numbers; Y has none and keeps names.
    EXPECT_EQ(graph.categ_form_x, CategoryCaptionForm::ByIndices);
    EXPECT_EQ(graph.categ_form_y, CategoryCaptionForm::ByNames);
    for (const AxisStyle& axis : deref(graph.general_record).axes)
        EXPECT_TRUE(!axis.line_on && axis.values_mode == ValuesMode::Off && axis.major_kind == TickKind::Off);
}

TEST_F(Builders, PlotSettersStoreEverySwitchTheyAreGiven) {
    Builder2D& builder = description.begin_2d(0);
    PlotRecord2D& plot = test::add_points(builder, 0, {{1.0f, 2.0f}});
    // Reads the plot anew at each call, so one lambda serves before and after a change.
    const auto switches = [&] {
        return std::array{bool(plot.markers_on), bool(plot.area_on), bool(plot.connecting_line_on),
                          plot.bar_style == BarStyle::Box};
    };
    builder.plot_set_type(plot, {.type = PlotType2D::Line,
                                 .markers = true,
                                 .area = true,
                                 .connecting_line = true,
                                 .bar_style = BarStyle::Box,
                                 .figures = FiguresMode::Labels,
                                 .partner = 3});
    EXPECT_EQ(switches(), (std::array{true, true, true, true}));
    EXPECT_EQ(plot.type, PlotType2D::Line);
    EXPECT_EQ(plot.figures.mode, FiguresMode::Labels);
    EXPECT_EQ(plot.partner, 3);

    builder.plot_set_marker(plot, {.colour = 5});
    EXPECT_TRUE(plot.markers_on) << "left as it was";
    EXPECT_EQ(plot.marker.colour, 5);
    // The colour is not given and stays 5, as the switch stayed on above.
    builder.plot_set_marker(plot, {.on = false, .type = MarkerType::Circle, .size = 3});
    EXPECT_FALSE(plot.markers_on);
    EXPECT_EQ(static_cast<int>(plot.marker.type), 9);
    EXPECT_EQ(plot.marker.size, 3);
    EXPECT_EQ(plot.marker.colour, 5);

    // Unlike the marker's setter, this one turns off the switches it is not given.
    builder.plot_set_type(plot, {.type = PlotType2D::Scatter});
    EXPECT_EQ(switches(), (std::array{false, false, false, false}));
}

TEST_F(Builders, PieGeometryKeepsItsStartAngleAndCodesThickness) {
    Builder2D& builder = description.begin_2d(0);
    PlotRecord2D& plot = test::add_points(builder, 0, {{1.0f, 2.0f}});
    builder.plot_set_pie_geometry(plot,
                                  {.centre_x = 4, .centre_y = 5, .start_angle = 90, .y_radius = 35, .x_radius = 30});
    EXPECT_EQ(plot.pie.centre_x, 4);
    EXPECT_EQ(plot.pie.centre_y, 5);
    EXPECT_EQ(plot.pie.start_angle, 90);
    EXPECT_EQ(plot.pie.coded_y_radius, 35);
    EXPECT_EQ(plot.pie.x_radius, 30);
    // A thick pie is stored as a negative radius, so 35 becomes -35. A radius of 0 has no sign to
    // carry this, and 1024 stands for it.
    builder.plot_set_pie_geometry(plot, {.y_radius = 35, .thick = true});
    EXPECT_EQ(plot.pie.coded_y_radius, -35);
    builder.plot_set_pie_geometry(plot, {.thick = true});
    EXPECT_EQ(plot.pie.coded_y_radius, 1024);
}

TEST_F(Builders, AFitKeepsItsOrderInRangeAndMayMarkThePoints) {
    Builder2D& builder = description.begin_2d(0);
    PlotRecord2D& plain = test::add_points(builder, 0, {{1.0f, 2.0f}});
    PlotRecord2D& marked = test::add_points(builder, 1, {{1.0f, 2.0f}});
    builder.plot_set_marker(plain, {.type = MarkerType::Plus});
    builder.plot_set_marker(marked, {.type = MarkerType::Plus});
    builder.plot_set_fit(plain, {.type = FitType::Custom, .order = 4, .function = "x*x"});
    // An order of 0 is out of range and becomes 2, while the 4 above is kept. Marking the points
    // replaces the Plus marker that was set before.
    builder.plot_set_fit(marked, {.type = FitType::Spline, .order = 0, .mark_points = true});

    EXPECT_EQ(deref(plain.fit.record).order, 4);
    EXPECT_EQ(plain.fit.function_length, 3);
    EXPECT_EQ(plain.marker.type, MarkerType::Plus) << "no marker asked for: the plot keeps its own";
    EXPECT_EQ(deref(marked.fit.record).order, 2);
    EXPECT_TRUE(marked.fit.has_record);
    EXPECT_EQ(static_cast<int>(marked.marker.type), 6);
}

TEST_F(Builders, AxisLabelsAreBoundedSortedAndRestarted) {
    Builder2D& builder = description.begin_2d(0);
    test::add_points(builder, 0, {{1.0f, 2.0f}});
    builder.add_axis_label(AxisId::LeftY, 1, "dropped");
    builder.add_axis_label(AxisId::LeftY, 2, "dropped");
    // An axis takes 50 labels: 60 down to 11 are accepted and the last ten refused. They come in
    // falling order, so "11" in front shows that they were sorted.
    for (int i = 60; i > 0; --i)
        EXPECT_EQ(builder.add_axis_label(AxisId::LowerX, static_cast<float>(i), std::to_string(i)), i > 10);
    // Coming back to an axis after another one was labelled starts its table again: "kept" is in
    // row 0, and row 1 is empty although two labels were added before.
    builder.add_axis_label(AxisId::LeftY, 3, "kept");

    const GeneralRecord2D& general = deref(finish().g2d.general_record);
    EXPECT_EQ(general.axes[AxisId::LowerX].values_mode, ValuesMode::Text);
    EXPECT_EQ(deref(general.scale_tables[AxisId::LowerX]).labels.front().view(), "11");
    EXPECT_EQ(deref(general.scale_tables[AxisId::LeftY]).labels[0].view(), "kept");
    EXPECT_TRUE(is_missing_value(deref(general.scale_tables[AxisId::LeftY]).coordinates[1]));
}

TEST_F(Builders, AGraphThatFillsTheRoomCanStillBeFinished) {
    const std::int32_t room = description.room_2d();
    Builder2D& builder = description.begin_2d(0);
    EXPECT_EQ(builder.free_bytes(), room);
    EXPECT_TRUE(builder.add_axis_label(AxisId::LeftY, 1, "made while there was room"));
    // The label above has already taken a table from the room, so its size is counted in points of
    // 8 bytes and left out of the series, which then fills the rest.
    const int table_points = static_cast<int>(sizeof(AxisDescTable) / sizeof(PointXY));
    builder.plot_create_series(0, {.point_count = room / 8 - 2 - table_points});
    EXPECT_FALSE(builder.add_axis_label(AxisId::LowerX, 1, "no room"));
    // This axis had its table before, but coming back to it after LowerX does not succeed either.
    EXPECT_FALSE(builder.add_axis_label(AxisId::LeftY, 1, "none for the rest of the graph"));
    // finish() still has the unused slots to fill, so the room offered to a builder must leave
    // their share aside.
    EXPECT_NO_THROW(finish());
}

TEST_F(Builders, AFailedGraphLeavesNothingBehind) {
    // Taken before the graph is begun, as the level that discard() has to restore.
    const std::int32_t free_bytes = shared.arena.free_bytes();
    Builder2D& failed = description.begin_2d(0);
    failed.set_orientation(true);
    try {
        failed.plot_create_series(0, {.point_count = 9999});
        FAIL();
    } catch (const ArenaFull& error) {
        EXPECT_EQ(arena_error_number(error), -5000);
    }
    description.discard();
    EXPECT_EQ(shared.arena.free_bytes(), free_bytes);
    // After discard() there is no graph to finish, which is reported by the result and not by an
    // exception.
    EXPECT_FALSE(description.finish(deref(shared.record)));
    // The next graph must not inherit the orientation set on the failed one.
    description.begin_2d(0);
    EXPECT_FALSE(finish().horizontal);
}

TEST(Ellipse, TouchesItsBoxWhereItShould) {
    // The box has its centre at (10, 3) and half sides of 4 and 2. The top is touched at x = 12, 2
    // of 4 to the right of the centre, so the right side is touched at the same share of the
    // height, 1 of 2 above it: (14, 4).
    const auto ellipse = Builder2D::ellipse_params({.left = 6, .bottom = 1, .right = 14, .top = 5, .top_x = 12});
    ASSERT_TRUE(ellipse);
    const auto form = [&](float x, float y) {
        const float dx = x - ellipse->centre_x, dy = y - ellipse->centre_y;
        return ellipse->a * dx * dx + 2 * ellipse->b * dx * dy + ellipse->c * dy * dy;
    };
    EXPECT_NEAR(form(12, 5), 1, 1e-5);
    EXPECT_NEAR(form(14, 4), 1, 1e-5);
    // Points on the top edge just beside x = 12 lie outside, so the ellipse touches the edge there
    // and does not cross it.
    EXPECT_GT(form(11.9f, 5), 1);
    EXPECT_GT(form(12.1f, 5), 1);
    // Touching the top in the corner would flatten the ellipse to a line, and a box without height
    // has none; both give no result.
    EXPECT_FALSE(Builder2D::ellipse_params({.left = 6, .bottom = 1, .right = 14, .top = 5, .top_x = 14}));
    EXPECT_FALSE(Builder2D::ellipse_params({.left = 6, .bottom = 5, .right = 14, .top = 5, .top_x = 10}));
}

TEST_F(Builders, PlotsIn3DShareArraysAndMarks) {
    Builder3D& builder = description.begin_3d({.type = PlotType3D::Spectral});
    const Series3D first = builder.plot_create(0, {.value_count = 9});
    // Slot 1 is skipped, yet the plot count below is 3, as it goes by the highest slot in use.
    const Series3D second = builder.plot_create(2, {.value_count = 9, .shares_xy_with = 0});
    EXPECT_EQ(second.y.data(), first.y.data());
    EXPECT_NE(second.z.data(), first.z.data());
    // The set bit is the lowest of the second byte, which marks case 8, counting from 0.
    builder.alloc_point_bits(std::array<u8, 2>{0, 1});
    builder.alloc_point_bits(std::array<u8, 2>{0, 1});
    builder.scale(Axis3D::Z) = {.min = 20, .max = 100};

    const SharedRecord& record = finish();
    EXPECT_EQ(record.fit_points, 100);
    EXPECT_FALSE(record.fit_points_set);
    EXPECT_EQ(record.g3d.plot_count, 3);
    // Both follow from the Z scale set above: from 20 to 100 it spans 80, which gives a contour
    // step of 10 and a drop of 8.
    EXPECT_EQ(record.g3d.contour_step, 10);
    EXPECT_EQ(record.g3d.floor_drop, 8);
    EXPECT_TRUE(record.g3d.edges[Axis3D::Z][1] && !record.g3d.edges[Axis3D::Y][1]);
    EXPECT_TRUE(case_marked(marked_points_of(record.g3d), 8));
    EXPECT_EQ(record.g3d.marking.byte, 2) << "a count of the sets of bits";
}

TEST_F(Builders, A3DGraphBeginsWithTheValuesModesItIsGiven) {
    const Graph3D& graph =
        description.begin_3d({.values_modes = {{ValuesMode::Off, ValuesMode::Numeric, ValuesMode::Text}}}).graph();
    EXPECT_EQ(graph.axes[Axis3D::X].values_mode, ValuesMode::Off);
    EXPECT_EQ(graph.axes[Axis3D::Y].values_mode, ValuesMode::Numeric);
    EXPECT_EQ(graph.axes[Axis3D::Z].values_mode, ValuesMode::Text);
}

TEST_F(Builders, BlocksHaveAFixedGridOfBoundedSize) {
    Builder3D& builder = description.begin_3d({.type = PlotType3D::Block, .method = SurfaceMethod::LinearSmooth});
    // A block graph takes the fixed method whatever was asked for.
    EXPECT_EQ(builder.graph().surface_method, SurfaceMethod::Fixed);
    EXPECT_EQ(builder.grid_buffer(72, 10).size(), 720u);
    // 2550 cells are too many. The width alone does not decide, as 72 columns passed above.
    EXPECT_THROW(builder.grid_buffer(51, 50), ArenaFull);
}

TEST_F(Builders, FacesTakeTheVariablesInOrder) {
    BuilderMv& builder = description.begin_mv({.variable_count = 5, .case_count = 300});
    builder.set_icons({.criterion = "v1 > 3", .label_variable = 3});
    builder.set_case_labels(std::vector<std::string>(300, "a name of more than twenty characters"));
    EXPECT_EQ(builder.var_create(4, "MPG", "miles").size(), 300u);

    const GraphMv& graph = finish().gmv;
    EXPECT_EQ(deref(graph.mv_variables[4]).name.view(), "MPG");
    EXPECT_EQ(deref(graph.mv_variables[4]).label.view(), "miles");
    // Variables are created by index from 0 but numbered from 1, so index 4 has position 5. The
    // sixth feature finds no variable left and gets 0.
    EXPECT_EQ(deref(graph.mv_variables[4]).position, 5);
    EXPECT_EQ(deref(graph.features)[4].variable, 5);
    EXPECT_EQ(deref(graph.features)[5].variable, 0);
    EXPECT_STREQ(&deref(graph.criterion), "v1 > 3");
    EXPECT_EQ(graph.label_variable, 3) << "the caller's source of the labels";
    // Of the 300 labels the first 256 are kept, and the text comes back cut to 19 characters; from
    // case 256 on it is empty.
    EXPECT_EQ(case_label_text(graph, 255), "a name of more than");
    EXPECT_EQ(case_label_text(graph, 256), "");
}

TEST_F(Builders, AMatrixFitKeepsItsOrderAndFormulaInBounds) {
    BuilderMv& builder = description.begin_mv({.variable_count = 2, .case_count = 3});
    builder.set_matrix({});
    builder.set_fit({.type = FitType::Custom, .order = 7, .function = std::string(200, 'x')});
    const GraphMv& graph = finish().gmv;
    EXPECT_FALSE(graph.icons || graph.features);
    // The order 7 is out of range here and becomes 2; the formula of 200 characters is cut to 151.
    EXPECT_EQ(deref(graph.fit.record).order, 2);
    EXPECT_EQ(graph.fit.function_length, 151);
}

} // namespace
} // namespace nuv::grafmenu
