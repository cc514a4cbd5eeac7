#pragma once

#include "common/graph/shared_arena.hpp"
#include "grafmenu/plotprep/builders/graph_description.hpp"
#include "tests/support/test_machine.hpp"

namespace nuv::test {

/// A machine in whose shared block the front end's builders lay a graph out.
struct BuiltGraph {
    TestMachine pc;
    SharedArena shared = lay_out_shared_arena(
        areas_of(FarPtr<SharedBlock>{.offset = std::uint16_t{0}, .segment = machine::shared_block_segment}).arena);
    grafmenu::GraphDescription description{shared.arena};

    /// Finishes the graph, and hands the record over as the front end does.
    SharedRecord& finish() {
        SharedRecord& record = deref(shared.record);
        description.finish(record);
        record.graph_file_name = shared.graph_file_name;
        record.arena_state = shared.arena.state();
        return record;
    }
};

/// Gives a slot a scatterplot of these points.
inline PlotRecord2D& add_points(grafmenu::Builder2D& builder, int slot, const std::vector<PointXY>& points) {
    const grafmenu::Series series = builder.plot_create_series(slot, {.point_count = static_cast<int>(points.size())});
    std::copy(points.begin(), points.end(), series.points.begin());
    series.plot.type = PlotType2D::Scatter;
    return series.plot;
}

} // namespace nuv::test
