#pragma once

#include "records/graph_mv.hpp"

#include <string>
#include <vector>

namespace nuv::grafwin {

/// A variable of an icon or matrix graph, with a code for each of the graph's cases.
struct CodedVariable {
    MvVariable& record;
    std::span<const u8> codes;

    std::string name() const { return record.name.str(); }
    bool shown() const { return record.position != MvVariable::not_shown; }
    bool has_value(int index) const { return codes[index] != MvVariable::missing_code; }
};

/// All variables of a graph, shown or not, in their stored order.
std::vector<CodedVariable> coded_variables(const GraphMv& graph);

} // namespace nuv::grafwin
