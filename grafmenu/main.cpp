/*
 * Starts the graph menu on a block of shared memory that its caller names in the single argument.
 * `run` checks the block, then lets the shell work and call back into `lay_out_graph` whenever a
 * graph is to be prepared. A new graph is finished into the shared record before the outcome is
 * concluded as the exit code.
 */
#include "grafmenu/plotprep/dispatcher.hpp"
#include "grafmenu/shell/dialogs/fatal.hpp"
#include "grafmenu/shell/menu/gridlines.hpp"
#include "grafmenu/shell/program/run_driver.hpp"
#include "platform/machine/screen.hpp"

namespace nuv::grafmenu {
namespace {

ExitCode shell_refuse_start() {
    machine::clear_screen();
    machine::teletype("This program must be run from the NUV main menu\r\n");
    return ExitCode::RefusedStart;
}

bool lay_out_graph(Console& console, const DataSet& data, GraphRequest& request, Sampler& sampler,
                   GraphDescription& description) {
    try {
        if (!prepare_graph(console, data, request, sampler, description))
            return false;
    } catch (const ArenaFull& error) {
        shell_fatal_box(console, arena_error_number(error));
    }
    // Must follow the preparation, which makes the builder. Without a default, or for a graph that
    // is not 2D, the grid mode stays as prepared.
    const auto gridlines = default_gridlines(request);
    if (Builder2D* graph = description.graph_2d(); graph && gridlines)
        graph->general().grid_mode = *gridlines;
    return true;
}

ExitCode run(machine::Arguments arguments) {
    // Without exactly one argument the pointer stays null, and the start is refused just as for a
    // block of another version.
    const auto block = arguments.size() == 1 ? decode_block_segment(arguments.front()) : FarPtr<SharedBlock>{};
    if (const SharedBlock* found = try_deref(block); !found || found->block_version != SharedBlock::current_version)
        return shell_refuse_start();

    HandOver hand_over(block);
    // Builds in the arena of `hand_over`, which is declared first and therefore destroyed last.
    GraphDescription description(hand_over.arena());
    Console console;
    DataSet data;
    Sampler sampler;
    const MenuResult result = shell_run(console, data, hand_over, [&](GraphRequest& request) {
        return lay_out_graph(console, data, request, sampler, description);
    });
    if (has_new_graph(result))
        description.finish(hand_over.record());
    return hand_over.conclude(result);
}

} // namespace
} // namespace nuv::grafmenu

int main(int argc, char** argv) {
    return nuv::machine::run_program(
        argc, argv, [](nuv::machine::Arguments arguments) { return static_cast<int>(nuv::grafmenu::run(arguments)); });
}
