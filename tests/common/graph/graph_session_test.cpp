/*
 * Checks how a graph program takes over the block that its argument names, and how it gives the
 * block back. The fixture lays out a record and an arena in the test machine's memory, and run
 * starts a program body on them. The body changes a copy of the record, which is stored in the
 * block when the body ends, be it by exit_program or by a failure, unless the session was
 * abandoned. The tests look at the block through shared.
 */
#include "common/graph/graph_session.hpp"
#include "common/graph/shared_arena.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

#include <csignal>

namespace nuv {
namespace {

class GraphSessionTest : public testing::Test {
protected:
    // This body runs after the members below are built, so layout is ready; it puts the arena's
    // marks into the record, where a session finds them.
    GraphSessionTest() { shared.arena_state = layout.arena.state(); }

    static int run(const std::function<ExitCode(GraphSession&)>& body, std::vector<std::string> arguments = {"CAAA"}) {
        return run_graph_program(arguments, RunState::Editor, body);
    }

    test::TestMachine pc;
    SharedArena layout = lay_out_shared_arena(areas_of(decode_block_segment("CAAA")).arena);
    SharedRecord& shared = deref(layout.record);
};

TEST_F(GraphSessionTest, TheArgumentLeadsToTheArenasFirstObject) {
    // The letters A to P stand for the hex digits 0 to F, so BCDP is 0x123F. CAAA is segment
    // 0x2000, linear 0x20000, and the record lies 0x1000 bytes above that.
    EXPECT_EQ(decode_block_segment("BCDP").segment, 0x123F);
    EXPECT_EQ(decode_block_argument("CAAA").linear(), 0x21000u);
    EXPECT_EQ(layout.record.linear(), 0x21000u);
    EXPECT_EQ(layout.graph_file_name.linear(), 0x21000u + 970);
}

TEST_F(GraphSessionTest, WithoutABlockNothingRuns) {
    // No argument, one that is too short, and segment 0xFFFF, which begins 16 bytes below one
    // megabyte.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"CA"}, {"PPPP"}})
        EXPECT_EQ(run([](GraphSession&) { return ExitCode::ShowGraph; }, arguments), 255);
}

TEST_F(GraphSessionTest, TheCopyAndTheMarksGoBackAtTheEnd) {
    const int code = run([&](GraphSession& session) -> ExitCode {
        session.record().request = RequestCode::DataLayout;
        session.arena().add_high(u8{0}, 40);
        // While the body runs, the new request is in the copy and the block still has the old one.
        EXPECT_EQ(shared.request, RequestCode::ShowGraph);
        EXPECT_EQ(session.record().run_state, RunState::FreshGraph);
        exit_program(ExitCode::Edit2D);
    });
    EXPECT_EQ(code, 206);
    EXPECT_EQ(shared.request, RequestCode::DataLayout);
    EXPECT_EQ(shared.run_state, RunState::Editor);
    EXPECT_EQ(shared.arena_state.bot, 0xF000 - 40);
}

TEST_F(GraphSessionTest, AFaultOfArithmeticEndsAsAnErrorWithTheRecordStored) {
    // The block is shared memory, so what the ended child stored is seen here.
    EXPECT_EXIT(run([](GraphSession& session) -> ExitCode {
                    session.record().request = RequestCode::DataLayout;
                    std::raise(SIGFPE);
                    return ExitCode::ShowGraph;
                }),
                testing::ExitedWithCode(209), "");
    EXPECT_EQ(shared.error_number.get(), ErrorNumber::FloatingPoint);
    EXPECT_EQ(shared.request, RequestCode::DataLayout);
    EXPECT_EQ(shared.run_state, RunState::Editor);
}

TEST_F(GraphSessionTest, FailuresLeaveTheirNumber) {
    const std::pair<std::function<void(GraphSession&)>, int> cases[] = {
        {[](GraphSession&) { fatal_error(ErrorNumber::FrameDraw); }, 224},
        {[](GraphSession& session) { session.arena().add_low(u8{0}, 0xF000); }, 2},
        {[](GraphSession& session) { deref(session.record().title_items[0]); }, 604},
    };
    for (const auto& failure : cases) {
        // The comma supplies the result that the lambda has to return. A failure must end the body
        // before that, or the code would not be 209.
        EXPECT_EQ(run([&](GraphSession& session) { return failure.first(session), ExitCode::ShowGraph; }), 209);
        EXPECT_EQ(static_cast<int>(shared.error_number.get()), failure.second);
    }
}

TEST_F(GraphSessionTest, AnAbandonedSessionStoresNothing) {
    run([](GraphSession& session) {
        session.record().font_index = 5;
        session.abandon();
        return ExitCode::ShowGraph;
    });
    EXPECT_EQ(shared.font_index, 0);
    // A stored session would have left RunState::Editor here.
    EXPECT_EQ(shared.run_state, RunState::FreshGraph);
}

} // namespace
} // namespace nuv
