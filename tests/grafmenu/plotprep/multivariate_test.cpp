/*
 * Prepares icon graphs and scatterplot matrices and checks the byte codes that stand for their
 * values, along with titles, marks and case labels. Codes are read from the record that the latest
 * prepare filled. Matrices of large files also draw on the sampler, whose state carries over from
 * one prepare to the next.
 */
#include "common/graph/cases.hpp"
#include "tests/grafmenu/plotprep/prep_fixture.hpp"

namespace nuv::grafmenu {
namespace {

using enum GraphNumber;
using Codes = std::vector<int>;

class Multivariate : public PrepFixture {
protected:
    const MvVariable& variable(int index) const { return deref(record.gmv.mv_variables.at(index)); }

    // Copies one byte per case into a vector, so the result can still be compared after a later
    // prepare has changed the record.
    Codes codes_of(int index) const {
        const std::span<u8> stored = deref(variable(index).codes, record.gmv.case_count);
        return {stored.begin(), stored.end()};
    }
};

TEST_F(Multivariate, IconCodesSpanEachVariable) {
    use_rows({{0, 7}, {missing, 7}, {1, 7}, {8, missing}});
    const Roles roles{{Role::XList, {1, 2}}};
    options.standardize = Standardize::Off;
    ASSERT_TRUE(prepare(StarIcons, roles));
    // The range of a variable maps to 35 to 215, rounded down: 1 of 0 to 8 gives 35 + 180 / 8 =
    // 57. Code 255 means missing, and a variable without spread gets the middle, 127.
    EXPECT_EQ(codes_of(0), (Codes{35, 255, 57, 215}));
    EXPECT_EQ(codes_of(1), (Codes{127, 127, 127, 255}));

    // Standard scores take the mean, here 3, for a missing value. A variable without spread keeps its mean, 7, in
    // every case, and its missing value becomes 0, so that the range runs from 0 to 7.
    options.standardize = Standardize::On;
    ASSERT_TRUE(prepare(StarIcons, roles));
    EXPECT_EQ(codes_of(0), (Codes{35, 102, 57, 215}));
    EXPECT_EQ(codes_of(1), (Codes{215, 215, 215, 35}));
}

TEST_F(Multivariate, StandardizingTwiceLeavesOnlyWhichVariableLeads) {
    use_rows({{1, 20}, {2, 10}, {4, 90}, {9, 60}});
    options.standardize = Standardize::Twice;
    ASSERT_TRUE(prepare(StarIcons, {{Role::XList, {1, 2}}}));
    // The second pass works across the variables of a case. Two values then become equal and
    // opposite, so just the higher and the lower remain: case 1 scores about -0.84 and -0.68,
    // which gives the first variable 35.
    EXPECT_EQ(codes_of(0), (Codes{35, 215, 35, 215}));
}

TEST_F(Multivariate, IconsKeepTheirCaseNumbersAndMarks) {
    use_cases(400, [](int i) { return Row{i + 1.0}; });
    select("V1=52");
    options.select_points.mode = TextMode::Text;
    GraphRequest wanted = request(ChernoffFaces, {{Role::XList, {1}}});
    wanted.first_case = 51;
    ASSERT_TRUE(prepare(wanted));
    EXPECT_EQ(record.gmv.case_count, 256);
    EXPECT_EQ(title_text(0), "INCLUDED IF V1=52");
    EXPECT_EQ(title_text(1), "Truncated Data");
    // Icon 1 is the second from case 51 on. It keeps its number in the file, 52, and the condition
    // frames it without removing the other icons.
    EXPECT_EQ(case_label_text(record.gmv, 1), " Case # 52");
    EXPECT_TRUE(record.gmv.framed_icons[1] && !record.gmv.framed_icons[0]);
}

TEST_F(Multivariate, IconsAreNamedByTheirCasesAndHaveALegendWhenTheOptionAsks) {
    use_rows({{1, 2}, {3, 4}});
    for (const bool legend : {false, true}) {
        options.legend = legend;
        ASSERT_TRUE(prepare(StarIcons, {{Role::XList, {1, 2}}}));
        EXPECT_EQ(record.gmv.label_variable, 0) << "the cases themselves";
        EXPECT_EQ(record.gmv.legend_on, legend);
    }
}

TEST_F(Multivariate, ARectangularMatrixHasItsYVariablesInTheRows) {
    use_sample("iris");
    ASSERT_TRUE(prepare(RectangularMatrix, {{Role::XList, {1, 2, 3}}, {Role::YList, {4, 5}}}));
    EXPECT_EQ(record.gmv.rows, 2);
    EXPECT_EQ(record.gmv.columns, 3);
    // The Y variables are stored before the X variables, so index 0 is variable 4 and index 2 is
    // variable 1.
    EXPECT_EQ(variable(0).name.str(), "PETALWID");
    EXPECT_EQ(variable(2).name.str(), "SEPALLEN");
    EXPECT_EQ(codes_of(1)[50], 125);
}

TEST_F(Multivariate, ALargeMatrixIsASampleOfTheWholeFileThatRunsOnThroughTheRun) {
    use_cases(60000, [](int i) { return Row{i + 0.0, i % 2 + 0.0}; });
    select("V2=1");
    options.select_points.mode = TextMode::Text;
    ASSERT_TRUE(prepare(SquareMatrix, {{Role::XList, {1, 2}}}));
    const Codes first = codes_of(0);
    const Codes odd = codes_of(1);
    EXPECT_NEAR(std::ssize(first), 7400, 100);
    // The values rise with the case number, so a middle code near 125, halfway from 35 to 215,
    // shows that the sample covers the file evenly and is not its first cases.
    EXPECT_NEAR(first[first.size() / 2], 125, 3);
    // More cases than a table of values holds keep the codes of 180 steps, from 35 to 214.
    for (int index = 0; index < std::ssize(odd); ++index)
        ASSERT_EQ(case_marked(record.gmv.marked_cases, index), odd[index] == 214);
    EXPECT_EQ(std::ranges::min(odd), 35);
    EXPECT_EQ(title_text(1), "");

    ASSERT_TRUE(prepare(SquareMatrix, {{Role::XList, {1, 2}}}));
    EXPECT_NE(codes_of(0), first) << "the random numbers run on";
    sampler = Sampler();
    ASSERT_TRUE(prepare(SquareMatrix, {{Role::XList, {1, 2}}}));
    EXPECT_EQ(codes_of(0), first) << "a new run starts them afresh";
    for (const int count : {6, 7, 30, 100})
        EXPECT_TRUE(prepare(SquareMatrix, {{Role::XList, std::vector(count, 1)}})) << count;
}

// The first draw is the seed itself, not yet reduced, so it lies above 1. Later draws multiply by
// 8197 and keep the remainder: 131075 leaves 3, and 3 * 8197 = 24591 gives about 0.188.
TEST(Sampler, StartsJustAboveOneAndThenMultiplies) {
    Sampler sampler;
    EXPECT_EQ(sampler.random_uniform(), 131075 / 131072.0);
    EXPECT_EQ(sampler.random_uniform(), 131075 * 8197 % 131072 / 131072.0);
    // The product of three factors is too large for a 32-bit int, hence the ULL.
    EXPECT_EQ(sampler.random_uniform(), 131075ULL * 8197 * 8197 % 131072 / 131072.0);
}

} // namespace
} // namespace nuv::grafmenu
