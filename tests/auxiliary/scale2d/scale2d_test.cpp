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
        finish();
        const std::string arguments[] = {"CAAA"};
        return editors::run_new_graph_program(arguments, editors::ensure_config_g2d, scale_automatic_axes);
    }

    grafmenu::Builder2D& builder = description.begin_2d(0);
    SharedRecord& record = deref(shared.record);
};

TEST_F(Scale2D, StylesAndScalesANewGraph) {
    test::add_points(builder, 0, {{-3.0f, 3.2f}, {5.0f, 47.9f}});
    deref(shared.graph_file_name) = "old.ngf";
    EXPECT_EQ(run(), 205);
    EXPECT_THAT(builder.scale(AxisId::LowerX), FieldsAre(_, _, -4, 6, 2));
    EXPECT_THAT(builder.scale(AxisId::LeftY), FieldsAre(_, _, 0, 55, 11));
    EXPECT_THAT(builder.scale(AxisId::RightY), FieldsAre(_, _, 0, 55, 11));
    EXPECT_EQ(record.border.colour, 1);
    EXPECT_EQ(record.run_state, RunState::Auxiliary);
    EXPECT_TRUE(deref(shared.graph_file_name).empty());
}

TEST_F(Scale2D, AnAxisWithoutDataTakesDefaultsOrFollowsTheOther) {
    builder.scale(AxisId::LowerX).type = ScaleType::Logarithm;
    builder.scale(AxisId::RightY) = {ScaleType::Logarithm, ScalingMode::Manual, 2, 8, 3};
    EXPECT_EQ(run(), 205);
    EXPECT_THAT(builder.scale(AxisId::LowerX), FieldsAre(_, _, 1, 100, 25));
    EXPECT_THAT(builder.scale(AxisId::LeftY), FieldsAre(ScaleType::Logarithm, ScalingMode::AutoFromZero, 2, 8, 3));
}

TEST_F(Scale2D, ALogarithmOfNegativeDataIsAnError) {
    test::add_points(builder, 0, {{1.0f, -1.0f}, {2.0f, 10.0f}});
    builder.scale(AxisId::LeftY).type = ScaleType::Logarithm;
    EXPECT_EQ(run(), 209);
    EXPECT_EQ(record.error_number, ErrorNumber::LogNotPositive);
    EXPECT_EQ(builder.scale(AxisId::LeftY).type, ScaleType::Linear);
    EXPECT_LT(builder.scale(AxisId::LowerX).max, 3) << "the editor finds the other axes scaled";
}

} // namespace
} // namespace nuv::auxiliary
