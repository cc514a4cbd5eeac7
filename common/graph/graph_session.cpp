#include "common/graph/graph_session.hpp"

#include "common/graph/shared_arena.hpp"

#include <csignal>
#include <new>
#include <unistd.h>

namespace nuv {
namespace {

void leave_number(GraphSession& session, ErrorNumber number) {
    session.record().error_number = number;
    session.stored_record().error_number = number; // an abandoned session does not store its copy
}

int report(GraphSession& session, ErrorNumber number) {
    leave_number(session, number);
    return static_cast<int>(ExitCode::Error);
}

GraphSession* faulting_session = nullptr;

/// A division that the processor refuses ends the program as any error does: the record goes back with the error of
/// numbers, and errbox tells of it. Floating-point operations give infinities and NaNs and do not come here.
extern "C" void on_arithmetic_fault(int /*signal*/) {
    if (faulting_session != nullptr) {
        leave_number(*faulting_session, ErrorNumber::FloatingPoint);
        faulting_session->end();
    }
    _exit(static_cast<int>(ExitCode::Error));
}

/// Sends the arithmetic faults of a session's time to `on_arithmetic_fault`.
class ArithmeticFaultWatch {
public:
    explicit ArithmeticFaultWatch(GraphSession& session) {
        faulting_session = &session;
        struct sigaction action {};
        action.sa_handler = on_arithmetic_fault;
        sigaction(SIGFPE, &action, &before_);
    }
    ~ArithmeticFaultWatch() {
        sigaction(SIGFPE, &before_, nullptr);
        faulting_session = nullptr;
    }
    ArithmeticFaultWatch(const ArithmeticFaultWatch&) = delete;
    ArithmeticFaultWatch& operator=(const ArithmeticFaultWatch&) = delete;

private:
    struct sigaction before_ {};
};

} // namespace

GraphSession::GraphSession(SharedRecord& shared, RunState program) : shared_(shared), program_(program) {
    load();
}

GraphSession::~GraphSession() {
    end();
}

void GraphSession::end() {
    if (abandoned_)
        return;
    copy_.run_state = program_;
    store();
}

void GraphSession::store() {
    arena_.store_marks(copy_.arena_state);
    shared_ = copy_;
}

void GraphSession::load() {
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
    const ArithmeticFaultWatch watch(session);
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
