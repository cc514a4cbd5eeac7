/*
 * Checks how values fall into categories and which labels an axis keeps when there are too many.
 * Some tests build category records directly, by equal steps, integers or boundaries, and ask them
 * for the place of a value. The tests on the fixture set data and options first, announce the
 * message they expect, and only then run the code on a Preparation that reads both. The set-up may
 * write back to the options, so the tests look there as well as at the slots.
 */
#include "grafmenu/plotprep/categories/cells.hpp"
#include "grafmenu/plotprep/categories/set_up.hpp"
#include "grafmenu/plotprep/labels/axis_labels.hpp"
#include "grafmenu/plotprep/labels/case_labels.hpp"
#include "grafmenu/plotprep/labels/names.hpp"
#include "grafmenu/plotprep/points/cell_grid.hpp"
#include "tests/grafmenu/plotprep/prep_fixture.hpp"

#include <gmock/gmock.h>

namespace nuv::grafmenu {
namespace {

TEST(CategoryRecord, PlaceAValueByTheirKind) {
    // Centres lie at 0, 2, 4 and 6, and the range reaches half a step beyond them, from -1 to 7. A
    // lower edge belongs to its category and the upper one does not, so 1 goes to category 1 and 7
    // is outside. Boundaries work the other way round: 1 is outside, 2 is in category 0 and 4
    // still in category 2.
    const CategoryRecord steps = CategoryRecord::equal_steps({0, 6}, 4);
    const CategoryRecord integers = CategoryRecord::integers({2.6f, 7.4f});
    const CategoryRecord bounded = CategoryRecord::boundaries({1, 2, 3, 4});
    const struct {
        const CategoryRecord& categories;
        float value;
        std::optional<int> index;
    } table[] = {
        {steps, 0, 0},       {steps, 1, 1},       {steps, 6, 3},       {steps, missing_value, {}},
        {integers, 2.6f, 0}, {integers, 3.5f, 1}, {integers, 7.4f, 4}, {integers, 1e30f, {}},
        {bounded, 1, {}},    {bounded, 2, 0},     {bounded, 4, 2},     {bounded, 4.1f, {}},
        {steps, -1.5f, {}},  {steps, 7, {}},      {steps, 1e30f, {}},
    };
    for (const auto& [categories, value, index] : table) {
        EXPECT_EQ(categories.index_of_value(value), index) << value;
        std::array<float, 8> values;
        values.fill(value);
        // A place folds in the category after those of the axes before, and an outside place stays outside.
        std::array<int, 8> places{};
        places.fill(2);
        places[5] = -1;
        categories.fold_places(values, -1, places);
        // For 6 in the four steps this is 2 * 4 + 3 = 11. Place 5 was outside before the fold and
        // must stay -1 even when the value itself lies inside.
        const int folded = index ? 2 * categories.count() + *index : -1;
        EXPECT_THAT(std::span(places).first(5), testing::Each(folded)) << value;
        EXPECT_THAT(std::span(places).last(3), testing::ElementsAre(-1, folded, folded)) << value;
    }
    EXPECT_EQ(steps.range().min, -1);
    EXPECT_EQ(integers.centre(0), 3);
}

TEST(CategoryRecord, AValueOnAnEdgeFallsWhereTheStoredStepAndStartPutIt) {
    // Four steps over 0..1: the step is stored as 0.333333343 and the start as -0.166666672, so the edge between the
    // second and the third category lies at 0.500000015, above 0.5.
    EXPECT_EQ(CategoryRecord::equal_steps({0, 1}, 4).index_of_value(0.5f), 1);
    // The smallest float above 0.5 already lies beyond the stored edge.
    EXPECT_EQ(CategoryRecord::equal_steps({0, 1}, 4).index_of_value(0.50000006f), 2);
}

TEST(CategoryRecord, IntegersTakeTheNearestWholeNumberHalvesAwayFromZeroAtAnySize) {
    const CategoryRecord negative = CategoryRecord::integers({-3.4f, -0.6f});
    // These whole numbers do not fit a signed 32-bit integer, and floats of this size lie 256
    // apart, so the next one has index 256. The 1e20 below exceeds 64 bits as well; 5 must still
    // come out as outside, not as an overflowed index.
    const CategoryRecord large = CategoryRecord::integers({3e9f, 3e9f + 512});
    const CategoryRecord huge = CategoryRecord::integers({1e20f, 1e20f});
    const CategoryRecord huge_negative = CategoryRecord::integers({-1e20f, -1e20f});
    const struct {
        const CategoryRecord& categories;
        float value;
        std::optional<int> index;
    } table[] = {
        {negative, -2.5f, 0},       {negative, -0.5f, 2},
        {negative, -3.5f, {}},      {negative, -0.49f, {}},
        {large, 3e9f + 256, 256},   {large, 3e9f + 512, 512},
        {large, 3e9f + 768, {}},    {large, 5, {}},
        {huge, 1e20f, 0},           {huge, 5, {}},
        {huge_negative, -1e20f, 0}, {huge_negative, 5, {}},
    };
    for (const auto& [categories, value, index] : table)
        EXPECT_EQ(categories.index_of_value(value), index) << value;
}

// Without a span, or with one step, there is nothing to derive the step width from. Constant data
// then starts half a unit below its value; at 1e20 a float cannot show that half, yet the value
// must land in category 0. One bound alone encloses nothing, so even its own value has no
// category.
TEST(CategoryRecord, ConstantDataAndASingleStepStillHoldTheirValues) {
    EXPECT_EQ(CategoryRecord::equal_steps({5, 5}, 4).range().min, 4.5f);
    EXPECT_EQ(CategoryRecord::equal_steps({1e20f, 1e20f}, 4).index_of_value(1e20f), 0);
    EXPECT_EQ(CategoryRecord::equal_steps({0, 6}, 1).index_of_value(6), 0);
    EXPECT_FALSE(CategoryRecord::boundaries({3}).index_of_value(3));
}

// The bounds get as many digits as it takes to keep them apart: 1.504 against 3.5 needs one
// decimal, 2.001 against 2.002 needs three, and 1e-15 shrinks to 0 beside 2.5e-8.
TEST(CategoryRecord, NarrowOnesAreNamedWithTheDigitsThatTellThemApart) {
    const std::pair<std::vector<float>, std::string> table[] = {
        {{1.504f, 3.5f}, "<1.5;3.5>"},
        {{-0.001f, 0.0015f}, "<-.001;.0015>"},
        {{2.001f, 2.002f}, "<2.001;2.002>"},
        {{1e-15f, 2.5e-8f}, "<0;.25E-7>"},
    };
    for (const auto& [bounds, text] : table)
        EXPECT_EQ(interval_text(CategoryRecord::boundaries(bounds), 0), text);
}

TEST(CellGrid, GrowsItsBlocksUntilTheWeightedMeansFitTheBudget) {
    const CategoryRecord steps = CategoryRecord::equal_steps({0, 3}, 4);
    CellGrid grid({{steps, steps}});
    for (int i = 0; i < 1000; ++i)
        grid.add(0, {0, 0});
    grid.add(0, {0, 1});
    grid.add(0, {1, 0});
    // Three occupied cells fit a budget of 3 as they are. With 2, cells (0,0) and (0,1) merge, and
    // their mean is 1/256, as if 255 cases lay at 0 and one at 1; the 1000 cases added would give
    // 1/1001.
    EXPECT_EQ(condense_2d(grid, 3)[0].size(), 3u);
    ASSERT_EQ(condense_2d(grid, 2)[0].size(), 2u);
    EXPECT_FLOAT_EQ(condense_2d(grid, 2)[0][0][1], 1 / 256.0f);
}

class CategorySetUp : public PrepFixture {
protected:
    /// Sets the categories up as a histogram does, and gives the count of each slot.
    std::vector<int> counts(GraphNumber graph, const Roles& roles) {
        const GraphRequest wanted = request(graph, roles);
        Preparation prep(console, data, wanted, sampler);
        categ_from_option_text(prep.plotted().front(), options.x_categories);
        // The grouping variables take the first slots and X follows at index group_count, hence
        // one slot more than there are groups.
        categ_setup_slots(prep, {.ranged = prep.group_count + 1, .required = prep.group_count});
        std::vector<int> found;
        for (const Slot& slot : std::span(prep.slots).first(prep.group_count + 1))
            found.push_back(slot.categories.count());
        return found;
    }
};

TEST_F(CategorySetUp, TooManyIntegersBecomeEqualStepsInTheUsersOption) {
    use_rows({{1}, {200}});
    expect_message("More than 127 Integer Categories");
    EXPECT_EQ(counts(GraphNumber::Histogram, {{Role::X, {1}}}), std::vector{127});
    EXPECT_EQ(options.x_categories.mode, TextMode::EqualSteps);
    EXPECT_EQ(options.first_categories.mode, TextMode::Integer);
}

TEST_F(CategorySetUp, PanelsAreLimitedAndCellsOnlyByTheFreeMemory) {
    use_rows({{1, 1, 1, 0}, {20, 15, 3, 0}});
    const Roles roles{{Role::FirstCategory, {1}}, {Role::SecondCategory, {2}}, {Role::X, {3}}, {Role::Y, {4}}};
    expect_message("More than 14 Integer Categories");
    EXPECT_EQ(counts(GraphNumber::CategorizedBoxPlot, roles), (std::vector{20, 14, 3})) << "285 div 20";

    // 280 panels of 100 boxes at five numbers each exceed the 25600 free paragraphs: 3000 div 5 div 280 = 2.
    use_rows({{1, 1, 1, 0}, {20, 14, 100, 0}});
    expect_message("More than 2 Integer Categories");
    EXPECT_EQ(counts(GraphNumber::CategorizedBoxPlot, roles), (std::vector{20, 14, 2}));
}

using Labels = PrepFixture;

TEST_F(Labels, ALongSequenceLabelsEveryFewCases) {
    use_cases(100, [](int i) { return Row{i + 1.25}; });
    options.case_labels.set(1);
    const GraphRequest wanted = request(GraphNumber::LinePlot, {{Role::X, {1}}});
    const std::vector<AxisLabel> labels = case_labels_place(Preparation(console, data, wanted, sampler), 100);
    // Every third case, 3, 6 and so on up to 99, makes 33 labels. Positions count from 1, so
    // position 6 belongs to i = 5 with the value 6.25.
    ASSERT_EQ(labels.size(), 33u);
    EXPECT_EQ(labels[1].position, 6);
    EXPECT_EQ(labels[1].text, "#6.250");
}

TEST_F(Labels, ManyValueLabelsAreTakenEverySoManyFromBothEndsAndOnlyInTheRange) {
    // 80 labels give every (80 div 35)-th: the walk from the top passes the labels above the range of 1..40 and
    // meets the walk from the bottom, which takes 1, 3, ..., 39.
    std::vector<ValueLabel> labels;
    for (int value = 1; value <= 80; ++value)
        labels.push_back({static_cast<float>(value), "L" + std::to_string(value)});
    use_cases(
        40, [](int i) { return Row{i + 1.0}; }, labels);
    const GraphRequest wanted = request(GraphNumber::Histogram, {{Role::X, {1}}});
    Preparation prep(console, data, wanted, sampler);
    prep.slots[0].range = {1, 40};
    std::vector<AxisLabel> found = axis_value_labels(prep, prep.slots[0]);
    std::ranges::sort(found, {}, &AxisLabel::position);
    std::vector<float> positions;
    for (const AxisLabel& label : found)
        positions.push_back(label.position);
    std::vector<float> odd;
    for (int value = 1; value < 40; value += 2)
        odd.push_back(static_cast<float>(value));
    EXPECT_EQ(positions, odd);
}

TEST(AxisLabels, ManyBoundsAreTakenEverySoManyFromBothEnds) {
    // n bounds give m = min(n, 36) labels, n div (m - 1) apart, walking in from both ends.
    const auto every = [](int from, int to, int stride) {
        std::vector<int> bounds;
        for (int bound = from; bound <= to; bound += stride)
            bounds.push_back(bound);
        return bounds;
    };
    const auto both = [](std::vector<int> low, const std::vector<int>& high) {
        low.insert(low.end(), high.begin(), high.end());
        return low;
    };
    // For 75 bounds m is 36 and the stride 75 div 35 = 2: 18 labels run up from 0 to 34 and 18
    // down from 74 to 40. What the division leaves over shows as a wider gap in the middle, here
    // from 34 to 40.
    const std::pair<int, std::vector<int>> cases[] = {
        {2, {0, 1}},
        {36, every(0, 35, 1)},
        {37, both(every(0, 17, 1), every(19, 36, 1))}, // stride 1; the middle bound is left out
        {74, both(every(0, 34, 2), every(39, 73, 2))}, // stride 2
        {75, both(every(0, 34, 2), every(40, 74, 2))},
    };
    for (const auto& [count, wanted] : cases) {
        std::vector<float> bounds(count);
        for (int i = 0; i < count; ++i)
            bounds[i] = 10.0f * i;
        std::vector<AxisLabel> labels = axis_category_labels({.categories = CategoryRecord::boundaries(bounds)});
        std::ranges::sort(labels, {}, &AxisLabel::position);
        std::vector<int> found;
        for (const AxisLabel& label : labels) {
            found.push_back(static_cast<int>(label.position) / 10);
            EXPECT_EQ(label.text, std::to_string(static_cast<int>(label.position)));
        }
        EXPECT_EQ(found, wanted) << count << " bounds";
    }
}

} // namespace
} // namespace nuv::grafmenu
