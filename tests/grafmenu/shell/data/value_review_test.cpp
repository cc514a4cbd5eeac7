#include "grafmenu/shell/console.hpp"
#include "grafmenu/shell/data/value_review.hpp"
#include "grafmenu/shell/selection/selection_menu.hpp"
#include "tests/support/test_machine.hpp"

#include <gmock/gmock.h>

namespace nuv::grafmenu {
namespace {

/// Ten thousand cases: three words in turn, and a count down.
class ValueReview : public testing::Test {
protected:
    ValueReview() {
        const std::string words[] = {"red", "green", "blue"};
        std::string csv = "COLOUR,DOWN\n";
        for (int i = 0; i < 10000; ++i)
            csv += words[i % 3] + ',' + std::to_string(10000 - i) + '\n';
        machine_.drive_c().add_data("many.nuv", csv);
        data_.file.emplace("many.nuv");
        data_.state = DataFileState::Loaded;
    }

    std::optional<float> review(int variable) {
        return categ_review_values(console_, data_, variable, {.workspace_bytes = 1000});
    }

    test::TestMachine& expect(const std::string& text) {
        return machine_.then([this, text] { EXPECT_THAT(machine_.screen(), testing::HasSubstr(text)); });
    }

    void select(std::string condition) {
        data_.selection.program.text = std::move(condition);
        ASSERT_TRUE(selcond_recompile(data_));
    }

    test::TestMachine machine_;
    Console console_;
    DataSet data_;
};

TEST_F(ValueReview, ListsFewValuesOfManyCasesInLittleRoom) {
    expect("GREEN").keys("End Enter");
    EXPECT_EQ(review(1), 3);
}

TEST_F(ValueReview, WarnsAndListsWhatFitted) {
    expect("ALL values of variable DOWN").keys("Space Enter");
    EXPECT_EQ(review(2), 10000 - 249) << "250 values fit";
}

TEST_F(ValueReview, SeesOnlyTheSelectedCases) {
    select("V2<10 AND V1='GREEN'");
    machine_.keys("Down Enter");
    EXPECT_EQ(review(2), 6) << "of 3, 6 and 9";

    select("V2<0");
    expect("NO CASES").keys("Space");
    EXPECT_EQ(review(2), std::nullopt);
}

} // namespace
} // namespace nuv::grafmenu
