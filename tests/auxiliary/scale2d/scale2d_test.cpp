/*
 * Scales the axes of 2D graphs built in memory and checks their types, limits and steps. Each test
 * sets points and scales through the builder; run() then finishes the graph and passes
 * scale_automatic_axes to the program for new graphs, which also styles it. The results are read
 * back through the same builder and record. A run ends with 205, or with 209 and an error number
 * when a logarithmic axis meets negative data.
 */
#include "auxiliary/scale2d/scale_axes.hpp"
#include "editors/shared/style/new_graph.hpp"
#include "editors/shared/style/style_file.hpp"
#include "tests/support/built_graph.hpp"

#include <gmock/gmock.h>

namespace nuv::auxiliary {
namespace {

using testing::_;
using testing::FieldsAre;

class Scale2D : public testing::Test, protected test::BuiltGraph {
protected:
    int run() {
        // Points and scales have to be set before this, as the program works on the finished
        // graph.
        finish();
        const std::string arguments[] = {"CAAA"};
        return editors::run_new_graph_program(arguments, GraphFamily::Graph2D, scale_automatic_axes);
    }

    grafmenu::Builder2D& builder = description.begin_2d(0);
    SharedRecord& record = deref(shared.record);
};

TEST_F(Scale2D, StylesAndScalesANewGraph) {
    test::add_points(builder, 0, {{-3.0f, 3.2f}, {5.0f, 47.9f}});
    deref(shared.graph_file_name) = "old.ngf";
    EXPECT_EQ(run(), 205);
    // The fields are type, mode, minimum, maximum and step. Data from -3 to 5 widen to -4 to 6,
    // and 3.2 to 47.9 to 0 to 55, five steps each.
    EXPECT_THAT(builder.scale(AxisId::LowerX), FieldsAre(_, _, -4, 6, 2));
    EXPECT_THAT(builder.scale(AxisId::LeftY), FieldsAre(_, _, 0, 55, 11));
    EXPECT_THAT(builder.scale(AxisId::RightY), FieldsAre(_, _, 0, 55, 11));
    EXPECT_EQ(record.border.colour, 1);
    EXPECT_EQ(record.run_state, RunState::Auxiliary);
    EXPECT_TRUE(deref(shared.graph_file_name).empty());
}

TEST_F(Scale2D, AnAxisWithoutDataTakesDefaultsOrFollowsTheOther) {
    builder.scale(AxisId::LowerX).type = ScaleType::Logarithm;
    // The left axis has no data and takes over type, limits and step from here, but not the manual
    // mode.
    builder.scale(AxisId::RightY) = {ScaleType::Logarithm, ScalingMode::Manual, 2, 8, 3};
    EXPECT_EQ(run(), 205);
    EXPECT_THAT(builder.scale(AxisId::LowerX), FieldsAre(_, _, 1, 100, 25));
    EXPECT_THAT(builder.scale(AxisId::LeftY), FieldsAre(ScaleType::Logarithm, ScalingMode::AutoFromZero, 2, 8, 3));
}

TEST_F(Scale2D, YAxesWithoutDataBothTakeTheLeftAxisType) {
    builder.scale(AxisId::LeftY).type = ScaleType::Logarithm;
    EXPECT_EQ(run(), 205);
    EXPECT_THAT(builder.scale(AxisId::LeftY), FieldsAre(ScaleType::Logarithm, _, 1, 100, 25));
    EXPECT_THAT(builder.scale(AxisId::RightY), FieldsAre(ScaleType::Logarithm, _, 1, 100, 25));
}

class Scale2DOfNegativeData : public Scale2D {
protected:
    /// Data from -1 to 10 on both axes, which all start automatic from 7 to 9, and one axis logarithmic.
    int run_with_logarithm(AxisId logarithmic) {
        test::add_points(builder, 0, {{-1.0f, -1.0f}, {10.0f, 10.0f}});
        // The data would never give 7 to 9, so an axis that still has these limits was not scaled.
        for (const AxisId axis : scaled_axes_2d)
            builder.scale(axis) = unscaled;
        builder.scale(logarithmic).type = ScaleType::Logarithm;
        return run();
    }

    const ScaleRecord unscaled{ScaleType::Linear, ScalingMode::Auto, 7, 9, 1};
};

TEST_F(Scale2DOfNegativeData, OnTheLeftAxisLeaveTheOthersAsTheyWere) {
    EXPECT_EQ(run_with_logarithm(AxisId::LeftY), 209);
    EXPECT_EQ(record.error_number, ErrorNumber::LogNotPositive);
    EXPECT_EQ(builder.scale(AxisId::LeftY).type, ScaleType::Linear);
    EXPECT_THAT(builder.scale(AxisId::LowerX), FieldsAre(ScaleType::Linear, ScalingMode::Auto, 7, 9, 1));
    EXPECT_THAT(builder.scale(AxisId::RightY), FieldsAre(ScaleType::Linear, ScalingMode::Auto, 7, 9, 1));
}

TEST_F(Scale2DOfNegativeData, AlongXLeaveTheRightAxisAsItWas) {
    EXPECT_EQ(run_with_logarithm(AxisId::LowerX), 209);
    EXPECT_EQ(record.error_number, ErrorNumber::LogNotPositive);
    EXPECT_EQ(builder.scale(AxisId::LowerX).type, ScaleType::Linear);
    // The left axis is scaled before x fails and the right one would come after it, so only the
    // left has lost its 7 to 9.
    EXPECT_LE(builder.scale(AxisId::LeftY).min, -1) << "scaled before";
    EXPECT_GE(builder.scale(AxisId::LeftY).max, 10);
    EXPECT_THAT(builder.scale(AxisId::RightY), FieldsAre(ScaleType::Linear, ScalingMode::Auto, 7, 9, 1));
}

} // namespace
} // namespace nuv::auxiliary
