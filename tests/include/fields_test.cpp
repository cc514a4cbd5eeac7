/*
 * Pins down the stored form of the basic field types and of the default records, mostly by
 * comparing single bytes. Text fields, the mark for missing values and the coded pie radius are
 * checked both as stored and as read back. A change that moves or alters a byte here also changes
 * how graph files are read.
 */
#include "records/images.hpp"

#include <gmock/gmock.h>

#include <limits>

namespace nuv {
namespace {

using testing::ElementsAre;

// Plain ints compare directly with the lists in the tests and are printed as numbers when a test
// fails.
template <class T>
std::vector<int> numbers(const T& record) {
    const auto bytes = stored_bytes(record);
    return {bytes.begin(), bytes.end()};
}

TEST(FixedText, CutsClearsAndSurvivesALackingEnd) {
    FixedText<4> text = "abcdef";
    EXPECT_THAT(text.chars, ElementsAre('a', 'b', 'c', 0));
    // The source is a view into the field itself, so the assignment must not clear the characters
    // before it has copied them.
    text = text.view().substr(2);
    EXPECT_THAT(text.chars, ElementsAre('c', 0, 0, 0));
    // Without a closing zero the view still stops at three characters, as the last byte is
    // reserved for the zero.
    text.chars.fill('x');
    EXPECT_EQ(text.view(), "xxx");
}

TEST(PaddedText, FillsWithBlanksAndReadsWithoutThem) {
    const PaddedText<4> text = " a";
    EXPECT_THAT(text.chars, ElementsAre(' ', 'a', ' ', ' '));
    EXPECT_EQ(text.view(), " a");
    EXPECT_TRUE(PaddedText<4>("").empty());
    EXPECT_EQ(PaddedText<4>("abcde").view(), "abcd");
}

TEST(MissingMark, IsStoredWithAllBitsSet) {
    // All bits set make a NaN, which is unequal even to itself, so is_missing_value is needed in
    // place of a comparison. Infinity counts as missing too; the lowest finite number does not.
    EXPECT_THAT(numbers(le::f32{missing_value}), ElementsAre(255, 255, 255, 255));
    EXPECT_TRUE(point_is_missing({1.0f, missing_value}));
    EXPECT_TRUE(is_missing_value(std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(is_missing_value(std::numeric_limits<float>::lowest()));
}

TEST(PieGeometry, CodesThicknessInTheRadius) {
    const struct {
        float radius;
        bool thick;
        // A thick pie has its radius negated, 30 becoming -30. Zero cannot carry a sign that way,
        // so 1024 stands for a thick pie of radius 0 and is read back as 0.
        float coded;
    } cases[] = {{30, false, 30}, {30, true, -30}, {0, true, 1024}, {0, false, 0}};
    for (const auto& [radius, thick, coded] : cases) {
        PieGeometry pie{};
        pie.set_y_radius(radius, thick);
        EXPECT_EQ(pie.coded_y_radius, coded);
        EXPECT_EQ(pie.y_radius(), radius);
        EXPECT_EQ(pie.thick(), thick);
    }
}

TEST(Images, HaveTheBytesThatGraphFilesHold) {
    EXPECT_THAT(numbers(general_record_2d_image().axes[AxisId::LowerX]),
                ElementsAre(255, 255, 255, 1, 0, 0, 255, 255, 2, 2, 255, 255, 0, 0));
    EXPECT_THAT(numbers(graph_3d_image().axes[Axis3D::Z]),
                ElementsAre(255, 255, 0, 1, 0, 0, 255, 255, 2, 0, 2, 2, 255, 0));

    const std::vector<int> plot = numbers(plot_record_2d_image());
    // Collects the offsets of the unset bytes, so a failure shows which field moved or changed its
    // default.
    std::vector<int> unset;
    for (std::size_t i = 0; i < plot.size(); ++i)
        if (plot[i] == style_unset)
            unset.push_back(static_cast<int>(i));
    EXPECT_THAT(unset, ElementsAre(52, 53, 54, 70, 71, 72, 73, 74, 76, 77, 80, 81, 82, 84, 85, 86, 138, 139, 140));
}

} // namespace
} // namespace nuv
