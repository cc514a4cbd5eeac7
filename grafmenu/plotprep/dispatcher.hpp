#pragma once

#include "grafmenu/plotprep/builders/graph_description.hpp"
#include "grafmenu/plotprep/statistics/sampler.hpp"
#include "grafmenu/shell/console.hpp"
#include "grafmenu/shell/data/data_set.hpp"
#include "grafmenu/shell/menu/graph_request.hpp"

namespace nuv::grafmenu {

/// Reads the cases of the loaded data file and lays the requested graph out in `description`.
/// False when the user broke the work off or has been told why there is no graph; the description is then empty.
bool prepare_graph(Console& console, const DataSet& data, const GraphRequest& request, Sampler& sampler,
                   GraphDescription& description);

} // namespace nuv::grafmenu
