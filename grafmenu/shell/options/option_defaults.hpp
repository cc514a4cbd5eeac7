#pragma once

#include "grafmenu/shell/menu/graph_request.hpp"

namespace nuv::grafmenu {

/// What the options need to know of the open data file.
struct DataFacts {
    int cases = 0;
    int variables = 0;
    bool case_names = false;
    bool value_labels = false;
};

/// Starts the options that depend on the data afresh, for a data file that was just chosen.
void reset_options_for_data(OptionValues& options, const DataFacts& data);

/// Gives those options the ranges of this data file and brings their values inside.
void fit_options_to_data(OptionValues& options, const DataFacts& data);

/// What came before the graph that is being set up.
struct OptionHistory {
    GraphNumber last_graph = GraphNumber::None;
    bool colour_display = true;
};

/// Decides which options the request offers and, when the graph is not the last one, gives them its defaults.
void set_up_options(GraphRequest& request, const DataFacts& data, const OptionHistory& history);

} // namespace nuv::grafmenu
