#pragma once

#include "grafmenu/shell/menu/graph_menu_state.hpp"
#include "grafmenu/shell/program/hand_over.hpp"

#include <functional>

namespace nuv::grafmenu {

/// Lays out the graph of a request. False when that has failed or was stopped, of which the user has been told.
using GraphPreparer = std::function<bool(GraphRequest&)>;

/// Takes a chosen graph through its variables, its options and its preparation to the hand-over.
class GraphRunner {
public:
    GraphRunner(FrontEnd front, HandOver& hand_over, GraphPreparer prepare_graph)
        : front_(front), hand_over_(hand_over), prepare_graph_(std::move(prepare_graph)) {}

    /// Runs the graph or, while a batch runs, the batch's next one. Nothing when the menu is to go on.
    std::optional<MenuResult> execute(const GraphEntry& entry);

    /// Sets up the output for a command or a prepared graph. `Leave` when that cannot be done.
    std::optional<MenuResult> finish(MenuResult result);

private:
    bool choose_variables(GraphRequest& request);
    bool take_batch_variable(GraphRequest& request);
    bool batch_interrupted();
    bool prepare(GraphRequest& request);
    DeviceSetupResult set_up_output(bool print_and_return);

    FrontEnd front_;
    HandOver& hand_over_;
    GraphPreparer prepare_graph_;
};

/// Asks where "cgi.cfg" is, and has it looked for there from now on. False after Esc.
bool gmenu_ask_cgi_path(Console& console, Place at, HandOver& hand_over);

} // namespace nuv::grafmenu
