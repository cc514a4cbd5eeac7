#pragma once

#include "common/graph/arena.hpp"
#include "common/graph/fatal_error.hpp"

#include <functional>

namespace nuv {

/// A program's working copy of the shared record, and the arena opened from it. The copy goes back when the session
/// ends, however it ends. The records that it points to are changed in place.
class GraphSession {
public:
    /// Copies the record in. `program` becomes its `run_state` at the end; until then that tells who ran before.
    GraphSession(SharedRecord& shared, RunState program);
    ~GraphSession();
    GraphSession(const GraphSession&) = delete;
    GraphSession& operator=(const GraphSession&) = delete;

    SharedRecord& record() { return copy_; }
    const SharedRecord& record() const { return copy_; }
    Arena& arena() { return arena_; }

    /// The record in the shared block, as it was last stored.
    SharedRecord& stored_record() { return shared_; }

    /// Writes the copy back now, with the arena's marks.
    void store();

    /// Does now what the end of the session does: stores the copy with the program's `run_state`, unless abandoned.
    void end();

    /// Takes the copy and the arena's marks from the stored record again.
    void load();

    /// Gives up the graph's memory, to make room for another graph.
    void clear_arena();

    /// Leaves the stored record as it is when the session ends.
    void abandon() { abandoned_ = true; }

private:
    SharedRecord& shared_;
    SharedRecord copy_;
    Arena arena_{ArenaState{}}; ///< Opened by `load`.
    RunState program_;
    bool abandoned_ = false;
};

/// The frame of grafwin, the editors and the auxiliary programs: runs `body` in a session on the record that the
/// command line names, and gives the exit code. That is `NoBlock` without a record, and `Error` after a `FatalError`,
/// a lack of memory, a stored pointer that leads nowhere, or a fault of arithmetic (`ErrorNumber::FloatingPoint`).
int run_graph_program(machine::Arguments arguments, RunState program,
                      const std::function<ExitCode(GraphSession&)>& body);

} // namespace nuv
