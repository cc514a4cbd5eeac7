/*
 * Runs the error box on a simulated PC and checks the drawn screen, the exit code, and the request
 * and flags left in the shared record. The fixture fills a record by hand and hands it straight to
 * run_errbox. The block test goes through errbox_main instead, which is given only the name of a
 * memory block, so that it can meet a damaged pointer in it.
 */
#include "auxiliary/errbox/errbox.hpp"
#include "auxiliary/errbox/error_texts.hpp"
#include "common/graph/shared_arena.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

namespace nuv::auxiliary {
namespace {

struct Errbox : testing::Test {
    test::TestMachine pc;
    SharedRecord record{};

    int run(int number, char kind, std::string_view key = "Enter") {
        record.error_number = static_cast<ErrorNumber>(number);
        record.graph_kind = static_cast<GraphKind>(kind);
        // Set back before each call, because the error box writes its own request here and one
        // record serves a whole table of cases.
        record.request = RequestCode::ShowGraph;
        pc.keys(key);
        return static_cast<int>(run_errbox(record, {}));
    }
};

TEST_F(Errbox, ShowsTheNumberAndTheText) {
    run(234, '2');
    EXPECT_EQ(pc.row(5), "          ╔═══════════════════ NUV:GRAPHICS ════════════════════╗");
    EXPECT_EQ(pc.row(8), "          ║                  Error No  234.                     ║");
    EXPECT_EQ(pc.row(10), "          ║    Too few points or range too small for fitting.   ║");
    EXPECT_EQ(pc.row(13), "          ║                                Press any key.       ║");
    // Counted before the second run, so that the tone belongs to one box.
    EXPECT_EQ(pc.tones(), 1);
    run(224, '3');
    EXPECT_TRUE(pc.shows("check border thickness, ") && pc.shows("tickmarks,etc. "));
}

TEST_F(Errbox, LeadsToTheScreenThatCanMendTheError) {
    const struct {
        int number;
        char kind;
        int exit_code, request;
    } cases[] = {
        {234, '2', 206, 7}, {234, '3', 213, 0}, {224, '2', 206, 6}, {224, 'M', 208, 6}, {224, '3', 213, 0},
        {223, '3', 208, 6}, {225, '2', 206, 6}, {239, '2', 213, 0}, {650, '2', 255, 0},
    };
    // The graph kind matters as much as the number: 224 leads to 206 for '2', to 208 for 'M' and
    // to 213 for '3'.
    for (const auto& [number, kind, exit_code, request] : cases) {
        EXPECT_EQ(run(number, kind), exit_code) << number << kind;
        EXPECT_EQ(static_cast<int>(record.request), request) << number << kind;
    }
    EXPECT_EQ(run(234, '2', "Ctrl+C"), 255);
}

TEST_F(Errbox, StopsABatchRun) {
    run(2, '2');
    // Must still be false here, or the check below would not show that the second run set it.
    EXPECT_FALSE(record.batch_broken);
    record.batch_mode = true;
    run(234, '2');
    EXPECT_TRUE(record.batch_broken);
}

TEST(ErrboxInABlock, TellsOfColoursThatLeadNowhereAsOfAnyDamagedBlock) {
    test::TestMachine pc;
    const SharedArena layout = lay_out_shared_arena(areas_of(decode_block_segment("CAAA")).arena);
    SharedRecord& record = deref(layout.record);
    record.arena_state = layout.arena.state();
    record.error_number = ErrorNumber::FitTooFew;
    record.graph_kind = GraphKind::Graph2D;
    record.run_state = RunState::Editor;
    record.request = RequestCode::ShowGraph;
    record.colour_display = true;
    // This pointer alone spoils the block: with layout.screen_colours put back below, the same
    // error leads to 206.
    record.screen_colours = FarPtr<ScreenColours>{.offset = std::uint16_t{0}, .segment = std::uint16_t{0x9000}};
    pc.keys("Enter");
    const std::string arguments[] = {"CAAA"};

    EXPECT_EQ(errbox_main(arguments), 213);
    EXPECT_EQ(pc.row(8), "          ║                  Error No  604.                     ║");
    EXPECT_EQ(pc.row(10), "          ║                    Invalid file.                    ║");
    EXPECT_EQ(record.error_number.get(), ErrorNumber::InvalidFile);
    EXPECT_EQ(record.request, RequestCode::ShowGraph) << "the way to the editor was not taken";
    EXPECT_EQ(record.run_state, RunState::Editor);

    record.screen_colours = layout.screen_colours;
    // The run above has replaced the number with InvalidFile, so it has to be set again.
    record.error_number = ErrorNumber::FitTooFew;
    pc.keys("Enter");
    EXPECT_EQ(errbox_main(arguments), 206) << "a sound block";
    EXPECT_EQ(record.request, RequestCode::DataLayout);
    EXPECT_EQ(record.run_state, RunState::Editor);
}

TEST(ErrorTexts, EveryNumberHasOne) {
    // Numbers without a text of their own still get one: 225 and -3050 the generic text, but -4000
    // the system text.
    const std::pair<int, const char*> cases[] = {
        {1003, "Math error"},   {-3031, "CGI.CFG cannot be found"}, {0, "Generic error"}, {225, "Generic error"},
        {232, "Generic error"}, {-3050, "Generic error"},           {-1, "System error"}, {-4000, "System error"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(error_text(static_cast<ErrorNumber>(number)).first, text) << number;
}

} // namespace
} // namespace nuv::auxiliary
