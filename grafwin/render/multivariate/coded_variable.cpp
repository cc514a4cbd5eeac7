/*
 * Pairs each variable's record with a span over its codes, one per case; the result refers to the
 * record and the codes without copying them.
 */
#include "grafwin/render/multivariate/coded_variable.hpp"

#include "platform/machine/memory.hpp"

namespace nuv::grafwin {

std::vector<CodedVariable> coded_variables(const GraphMv& graph) {
    std::vector<CodedVariable> variables;
    for (const FarPtr<MvVariable> pointer : graph.variables()) {
        MvVariable& variable = deref(pointer);
        variables.push_back({variable, deref(variable.codes, graph.case_count)});
    }
    return variables;
}

} // namespace nuv::grafwin
