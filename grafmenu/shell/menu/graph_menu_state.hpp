#pragma once

#include "grafmenu/shell/console.hpp"
#include "grafmenu/shell/data/data_set.hpp"
#include "grafmenu/shell/menu/graph_request.hpp"
#include "grafmenu/shell/options/option_defaults.hpp"
#include "records/menu_settings.hpp"

namespace nuv::grafmenu {

/// A basic plot that is drawn for one variable after another, one graph to each run of the program.
struct Batch {
    bool running = false;
    std::vector<int> variables;
    /// How many of the variables have had their turn.
    int done = 0;

    bool finished() const { return done >= std::ssize(variables); }
};

/// What the user has chosen in the main menu and behind it. It outlives the run.
struct GraphMenuState {
    OptionValues options;
    MenuSwitches switches;
    GraphType graph_type = GraphType::Basic;
    int subtype = 1;
    RoleAssignment roles;
    Batch batch;
    std::string graph_header;

    /// Ends a batch, running or only switched on, and gives the OPTIONS window back.
    void end_batch() {
        if (batch.running)
            switches.options_window_on = switches.saved_options_window;
        switches.batch_on = false;
        batch = {};
    }
};

/// The three things that every screen of the main menu works on.
struct FrontEnd {
    Console& console;
    DataSet& data;
    GraphMenuState& state;
};

/// What the options need to know of a data set.
inline DataFacts facts_of(const DataSet& data) {
    return {.cases = data.case_count(),
            .variables = data.variable_count(),
            .case_names = data.loaded() && data.file->has_case_names(),
            .value_labels = data.loaded() && data.file->has_value_labels()};
}

/// What the main menu asks of the programs that follow.
enum class MenuResult {
    ShowGraph,
    LoadGraphFile,
    GeneralLayout,
    SaveStyle,
    PrintAndReturn,
    BatchPrinting,
    AnalysisDiagrams,
    Leave,
};

/// Whether a result comes with a graph that was just prepared.
constexpr bool has_new_graph(MenuResult result) {
    return result == MenuResult::ShowGraph || result == MenuResult::GeneralLayout ||
           result == MenuResult::PrintAndReturn;
}

} // namespace nuv::grafmenu
