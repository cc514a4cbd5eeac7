/*
 * Answers questions about a graph's cases, namely whether one is marked and what its label says,
 * and treats an absent table or an index out of range as unmarked or unlabelled.
 */
#include "common/graph/cases.hpp"

#include "platform/machine/memory.hpp"

namespace nuv {
namespace {

template <class Label>
std::string label_text(FarPtr<Label> labels, int count, int index) {
    if (!labels || index < 0 || index >= count)
        return {};
    return CaseLabel(deref(labels + index).view()).str();
}

} // namespace

bool case_marked(const CaseBitSet& set, int index) {
    if (!set.bits || index < 0 || index >= set.count)
        return false;
    // Eight cases share a byte, lowest bit first: case 10 is bit 2 of byte 1.
    return (deref(set.bits + index / 8) >> (index % 8) & 1) != 0;
}

CaseBitSet marked_points_of(const Graph3D& graph) {
    if (!graph.marking || !graph.marked_points)
        return {};
    // The graph's bits come without a count, so the first plot's number of values bounds them.
    return {.count = deref(graph.plot_records.front()).value_count, .bits = graph.marked_points};
}

std::string case_label_text(const Graph2D& graph, int index) {
    return label_text(graph.case_labels, graph.case_label_count, index);
}

std::string case_label_text(const Graph3D& graph, int index) {
    return label_text(graph.point_labels, graph.point_label_count, index);
}

std::string case_label_text(const GraphMv& graph, int index) {
    return label_text(graph.case_labels, graph.case_label_count, index);
}

std::string numbered_case_caption(int number) {
    return std::string(case_caption_prefix) + std::to_string(number);
}

} // namespace nuv
