/*
 * Draws matrices and icons of small coded data sets and looks for ink at places worked out from
 * the codes. The fixture fills a multivariate record, its add() stores one variable per call, and
 * draw() clears the screen and picks the matrix or icon routine by the icons flag. Tests then
 * probe the pixels, or read back what drawing wrote into the record, such as scales, rows and
 * columns. Settings stay in the record between two draws of one test, so a second draw builds on
 * the first.
 */
#include "common/graph/fatal_error.hpp"
#include "grafwin/render/draw_graph.hpp"
#include "grafwin/render/icons/face.hpp"
#include "grafwin/render/icons/icon_graph.hpp"
#include "grafwin/render/matrix/matrix_graph.hpp"
#include "records/images.hpp"
#include "tests/grafwin/test_graph.hpp"

#include <gtest/gtest.h>

namespace nuv::grafwin {
namespace {

constexpr u8 missing = MvVariable::missing_code;

/// A graph of plain white figures in a square, whose places are given in shares of that square's side.
class Multivariate : public testing::Test, public test::TestCanvas {
protected:
    static constexpr int side = 24000;

    Multivariate() {
        record.graph_kind = GraphKind::Multivariate;
        graph = {};
        graph.frame = graph.styles.line.style = graph.fit.line = thin_line(1);
        for (StyleEntry<LineStyle>& part : graph.styles.face_parts)
            part.style = thin_line(1);
        graph.styles.scatter.style = {MarkerType::FilledSquare, 1, 0};
        graph.styles.area.style = graph.styles.column.style = solid_fill(1);
        graph.features = session.arena().add_low(chernoff_features_image());
    }

    // The new variable takes the next position, counted from 1. Each call replaces case_count, so
    // the variables of one graph need code lists of the same length. The returned reference is to
    // the record in the arena, so a test can change it before drawing or read its scale
    // afterwards.
    MvVariable& add(const std::vector<u8>& codes) {
        graph.case_count = static_cast<std::uint16_t>(codes.size());
        const MvVariable variable{.name = "NAME",
                                  .position = static_cast<u8>(graph.variable_count + 1),
                                  .codes = session.arena().add_high(u8{0}, codes.size())};
        std::ranges::copy(codes, deref(variable.codes, graph.case_count).begin());
        return deref(graph.mv_variables[graph.variable_count++] = session.arena().add_low(variable));
    }

    void draw() {
        canvas.device.clear_screen(0);
        (graph.icons ? gmv_draw_icons : gmv_draw_matrix)(context(), {0, 0, side, side});
    }

    /// Only the first case gets a cell, which is the whole square. Its icon has its centre near (0.5, 0.54).
    void draw_first_icon(IconType type) {
        graph.icons = true;
        graph.icon_type = type;
        graph.rows = graph.columns = 1;
        draw();
    }

    // Looks for a pixel that isn't 0 in a square of 2 * pixels + 1 around the place. Shares count
    // from the lower left corner while pixel rows count from the top, hence the flipped row. Both
    // directions use the scale of the width, as the pixels are taken to be square.
    static bool ink_near(double x, double y, int pixels = 3) {
        constexpr double scale = side * machine::graphics_width / 32768.0;
        const int column = static_cast<int>(x * scale);
        const int row = machine::graphics_height - 1 - static_cast<int>(y * scale);
        for (int down = row - pixels; down <= row + pixels; ++down)
            for (int across = column - pixels; across <= column + pixels; ++across)
                if (machine::graphics_pixels()[down * machine::graphics_width + across] != 0)
                    return true;
        return false;
    }

    // An alias into the record, so what a test sets here is what draw_graph() sees too.
    GraphMv& graph = record.gmv;
};

// The first case has the highest code of variable 1, the lowest of 2 and 3, and the constant of 4.
// Clockwise with the last ray up, these point right, down, left and up. Counted the other way, the
// long ray would point left and ink 0.3.
TEST_F(Multivariate, RaysGoClockwiseAndTheLastPointsUp) {
    add({200, 40});
    add({40, 200});
    add({40, 200});
    add({100, 100});
    draw_first_icon(IconType::Stars);
    EXPECT_TRUE(ink_near(0.9, 0.54, 12));
    EXPECT_FALSE(ink_near(0.3, 0.54, 12));
    EXPECT_FALSE(ink_near(0.5, 0.3));
    // A constant variable's ray has half the length.
    EXPECT_TRUE(ink_near(0.5, 0.72));
    EXPECT_FALSE(ink_near(0.5, 0.78));
}

TEST_F(Multivariate, SunRaysSpanTwoDeviationsToEitherSide) {
    // The missing code is left out: the mean of 100 and 120 is 110 and the deviation, divided by
    // the count, is 10, so the scale runs from 110 - 20 to 110 + 20. A constant has deviation 0
    // and both ends meet.
    const MvVariable& varying = add({100, missing, 120});
    const MvVariable& constant = add({127, 127, 127});
    draw_first_icon(IconType::SunRays);
    EXPECT_EQ(varying.scale_low, 90);
    EXPECT_EQ(varying.scale_high, 130);
    EXPECT_EQ(constant.scale_low, 127);
    EXPECT_EQ(constant.scale_high, 127);
}

TEST_F(Multivariate, APieOfOneVariableIsAFullCircleAndAMissingValueHasNoIcon) {
    add({35, 215});
    MvVariable& incomplete = add({missing, 35});
    draw_first_icon(IconType::Pies);
    EXPECT_FALSE(ink_near(0.6, 0.6));

    // With the incomplete variable hidden, its missing code no longer holds the icon back. The
    // four places probed lie in different quarters of the pie.
    incomplete.position = MvVariable::not_shown;
    draw();
    for (const double x : {0.3, 0.7})
        EXPECT_TRUE(ink_near(x, 0.35) && ink_near(x, 0.7));
}

TEST_F(Multivariate, FeaturesFollowTheirVariables) {
    const auto follow = [&](int feature, const std::vector<u8>& codes) {
        add(codes);
        // Features name their variable counted from 1, so the count just after add() is the number
        // of the new one.
        deref(graph.features)[feature].variable = graph.variable_count;
    };
    follow(0, {80, 35, 215});
    follow(1, {127, 127, 127});
    // Only two variables exist, so this feature points at none.
    deref(graph.features)[2].variable = 9;
    draw_first_icon(IconType::ChernoffFaces);
    const FeatureValues values = face_feature_values(deref(graph.features), coded_variables(graph), 0);
    // The first code, 80, lies (80 - 35) / (215 - 35) = 0.25 of the way up its variable's range.
    EXPECT_NEAR(values[Feature::FaceWidth], 0.2 + 0.25 * 0.5, 1e-6);
    EXPECT_NEAR(values[Feature::EarLevel], 0.65, 1e-6);
    EXPECT_NEAR(values[Feature::HalfHeight], 0.5, 1e-6);
}

TEST_F(Multivariate, ThePlainFaceHasItsPartsInTheirPlaces) {
    gmv_icon_face(canvas.device, graph.styles, {0, 0, side, side}, face_feature_values(deref(graph.features), {}, 0));
    const RealPoint inked[] = {{0.8, 0},      {-0.8, 0},       {0, 0.75},        {0, -0.75},      {0, 0.1875},
                               {0, -0.46875}, {0.544, 0.2438}, {-0.272, 0.2438}, {0.8 + 0.225, 0}};
    // The face has its origin in the middle of a box 3 units wide and 2 high. The point (0.8, 0)
    // is thus at 2.3 / 3 = 0.77 across and 0.5 up.
    for (const RealPoint point : inked)
        EXPECT_TRUE(ink_near((point.x + 1.5) / 3, (point.y + 1) / 2)) << point.x << ", " << point.y;
    EXPECT_FALSE(ink_near(0.5, 0.75));
}

TEST_F(Multivariate, AutomaticRowsAndColumnsAreKept) {
    for (int i = 0; i < 5; ++i)
        add(std::vector<u8>(10, 100));
    graph.matrix_type = MatrixType::RectangularScatter;
    draw();
    // The unary plus gives pairs of int, which compare and print as numbers.
    EXPECT_EQ(std::pair(+graph.rows, +graph.columns), std::pair(2, 3));

    graph.icons = true;
    // No rows asks for a new choice of both numbers, even though columns still holds 3. Ten cases
    // then fit in 3 * 4 cells.
    graph.rows = 0;
    draw();
    EXPECT_EQ(std::pair(+graph.rows, +graph.columns), std::pair(3, 4));
}

TEST_F(Multivariate, ACellPlotsItsRowAgainstItsColumn) {
    add({60, missing, 180});
    add({180, 30, 180});
    draw();
    // Code 60 lies about a quarter along a cell and 180 three quarters. The first case is at
    // (0.25, 0.75) of the lower left cell, which is (0.125, 0.375) of the square, and with its
    // axes exchanged in the upper right one.
    EXPECT_TRUE(ink_near(0.125, 0.375) && ink_near(0.875, 0.625));
    // Halfway between the two complete cases, where a joining line would run.
    EXPECT_FALSE(ink_near(0.25, 0.375));

    graph.half_matrix = true;
    graph.matrix_type = MatrixType::SquareColumn;
    draw();
    // Inside the column that stands below code 180, no longer at a point. The upper right cell is
    // left empty in a half matrix.
    EXPECT_TRUE(ink_near(0.125, 0.1));
    EXPECT_FALSE(ink_near(0.875, 0.625));
}

TEST_F(Multivariate, ALineCellTakesAnyNumberOfPointsAndPassesOverGaps) {
    std::vector<u8> x(1000, 60);
    x[998] = missing;
    x[999] = 180;
    add(x);
    add(std::vector<u8>(1000, 120));
    graph.matrix_type = MatrixType::SquareLine;
    draw();
    // Halfway between the codes 60 and 180, so the line bridges the missing case. The probe at
    // 0.45 is to the right of 180, where nothing may be drawn.
    EXPECT_TRUE(ink_near(0.25, 0.25));
    EXPECT_FALSE(ink_near(0.45, 0.25));
}

TEST_F(Multivariate, FitsCrossTheCellButAPolynomialStaysNearItsData) {
    // Equal codes in both variables put the points on the diagonal, so a fit follows it too. The
    // data span 100 to 140, and the probes at 0.14, 0.36 and 0.1 are near the codes 67, 173 and
    // 48. The polynomial must end between 48 and 67 on the low side.
    add({100, 110, 120, 130, 140, 125});
    add({100, 110, 120, 130, 140, 125});
    graph.fit.record = session.arena().add_low(FitRecord{.order = 2});
    graph.fit.has_record = true;
    for (const FitType type : {FitType::Linear, FitType::Polynomial}) {
        graph.fit.type = type;
        draw();
        EXPECT_TRUE(ink_near(0.14, 0.14) && ink_near(0.36, 0.36));
        EXPECT_EQ(ink_near(0.1, 0.1), type == FitType::Linear);
    }
}

TEST_F(Multivariate, SmoothingCurvesCrossTheWholeCell) {
    add({100, 110, 120, 130, 140, 125});
    add({100, 110, 120, 130, 140, 125});
    for (const FitType type : {FitType::LeastSquares, FitType::ExpSmoothing}) {
        graph.fit.type = type;
        draw();
        // The code 48, a whole range of the data below it.
        EXPECT_TRUE(ink_near(0.1, 0.1)) << static_cast<int>(type);
    }
}

TEST_F(Multivariate, EachCellWhosePolynomialFailsBeeps) {
    for (int i = 0; i < 3; ++i)
        add({10, 20, 30});
    graph.fit.type = FitType::Polynomial;
    // The tone count runs on, so only the difference matters. Three variables give 9 cells, and
    // without the 3 on the diagonal 6 are left to beep.
    const int before = machine.tones();
    draw();
    EXPECT_EQ(machine.tones() - before, 6);
}

TEST_F(Multivariate, NamesKeepTheirSizeInANarrowCell) {
    MvVariable& first = add({10, 20});
    first.name = "AVERYLONGNAMEINDEED";
    add({10, 20});
    graph.name_style = {.colour = 1, .size = 9};
    // A frame in colour 0 leaves no ink, so the bounds measured below are those of the name alone.
    graph.frame.colour = 0;
    draw();
    canvas.text.set_style(graph.name_style);
    const Rect cell{0, side / 2, side / 2, side};
    const Rect ink = test::ink_bounds(cell);
    EXPECT_GT(height_of(ink), canvas.text.height() / 2);
    EXPECT_GE(width_of(ink), width_of(cell) * 9 / 10);
}

TEST_F(Multivariate, ACaptionIsWrittenWholeWhereverItReaches) {
    MvVariable& hidden = add({10});
    // With its only variable hidden, the icon draws nothing and the caption is the only ink.
    hidden.position = MvVariable::not_shown;
    graph.icons = true;
    graph.rows = graph.columns = 3;
    graph.name_style = {.colour = 1, .size = 9};
    draw();
    // Centred under the icon of the first cell, it runs into the second and off the device.
    canvas.text.set_style(graph.name_style);
    EXPECT_GT(canvas.text.width(" Case # 1"), side / 3);
    EXPECT_GT(test::ink_bounds().x2, side / 3 + canvas.text.width("1"));
    EXPECT_EQ(test::ink_bounds().x1, 12);
}

TEST_F(Multivariate, AStarInAWideBoxReachesBeyondIt) {
    // The first case has the highest code of each variable, so its rays have full length, and the
    // eighth points straight up.
    for (int i = 0; i < 8; ++i)
        add({240, 0});
    graph.icons = true;
    graph.icon_type = IconType::Stars;
    graph.rows = graph.columns = 1;
    canvas.device.clear_screen(0);
    constexpr Rect wide{0, 0, 24000, 6000};
    // Called directly, since draw() fixes the box to the square.
    gmv_draw_icons(context(), wide);
    EXPECT_GT(test::ink_bounds().y2, wide.y2);
}

TEST_F(Multivariate, NoRoomEndsTheProgramWithItsError) {
    // Gives the number of the error that ended drawing, or None if it ran through. The record
    // keeps what was written before the throw, which is how the request can be read afterwards.
    const auto error_in = [&](Rect box) {
        try {
            draw_graph({canvas, record, session.arena(), box, drawn});
        } catch (const FatalError& error) {
            return error.number;
        }
        return ErrorNumber::None;
    };
    add({1, 2});
    title(0).text = "A title";
    EXPECT_EQ(error_in({0, 0, side, 500}), ErrorNumber::FrameDraw);
    EXPECT_EQ(record.request, RequestCode::MatrixLayout);

    graph.icons = graph.legend_on = true;
    graph.legend_style.size = 9;
    EXPECT_EQ(error_in({0, 0, side, 5000}), ErrorNumber::IconsFonts);
}

} // namespace
} // namespace nuv::grafwin
