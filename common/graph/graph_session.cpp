#include "common/graph/graph_session.hpp"

#include "common/graph/shared_arena.hpp"

#include <new>

namespace nuv {
namespace {

int report(GraphSession& session, ErrorNumber number) {
    session.record().error_number = number;
    session.stored_record().error_number = number; // an abandoned session does not store its copy
    return static_cast<int>(ExitCode::Error);
}

} // namespace

GraphSession::GraphSession(SharedRecord& shared, RunState program)
    : shared_(shared), copy_(shared), arena_(shared.arena_state), program_(program) {}

GraphSession::~GraphSession() {
    if (abandoned_)
        return;
    copy_.run_state = program_;
    store();
}

void GraphSession::store() {
    copy_.arena_state = arena_.state();
    shared_ = copy_;
}

void GraphSession::reload() {
    copy_ = shared_;
    arena_ = Arena(shared_.arena_state);
}

void GraphSession::clear_arena() {
    arena_ = lay_out_shared_arena(arena_.state().buf).arena;
}

int run_graph_program(machine::Arguments arguments, RunState program,
                      const std::function<ExitCode(GraphSession&)>& body) {
    SharedRecord* shared = find_shared_record(arguments);
    if (!shared)
        return static_cast<int>(ExitCode::NoBlock);

    GraphSession session(*shared, program);
    try {
        return static_cast<int>(body(session));
    } catch (const machine::ProgramExit& exit) {
        return exit.code;
    } catch (const FatalError& error) {
        return report(session, error.number);
    } catch (const ArenaFull&) {
        return report(session, ErrorNumber::Alloc);
    } catch (const std::bad_alloc&) {
        return report(session, ErrorNumber::Alloc);
    } catch (const machine::BadFarPointer&) {
        return report(session, ErrorNumber::InvalidFile);
    }
}

} // namespace nuv
