#pragma once

#include "common/graph/point_list.hpp"
#include "editors/shared/program/editor_program.hpp"
#include "editors/shared/scaling/autoscale.hpp"
#include "editors/spec2d/screen_loop.hpp"
#include "tests/support/built_graph.hpp"

#include <gmock/gmock.h>

namespace nuv::test {

/// A scatterplot of three points in slot 0, on which spec2d runs with the keys that the test has lined up.
class EditedGraph : public testing::Test, protected BuiltGraph {
protected:
    /// Where the cursor is to start.
    struct Start {
        RequestCode screen;
        u8 field;
    };
    static constexpr Start graph_type{RequestCode::GeneralLayout, 39};
    static constexpr Start first_cell{RequestCode::DataLayout, 13};
    static constexpr Start plot_type{RequestCode::DataLayout, 82};
    static constexpr Start general(u8 field) { return {RequestCode::GeneralLayout, field}; }
    static constexpr Start data(u8 field) { return {RequestCode::DataLayout, field}; }

    /// Gives the exit code. The first run finishes the graph.
    int edit(Start start) {
        if (record.graph_kind != GraphKind::Graph2D) {
            finish();
            record.device_setup = areas_of(block).setup;
            for (const AxisId axis : scaled_axes_2d) // as on the way through the graph window
                static_cast<void>(editors::axis_autoscale(graph, axis, builder.scale(axis)));
        }
        record.request = start.screen;
        (start.screen == RequestCode::GeneralLayout ? graph.editor.general_field : graph.editor.data_field) =
            start.field;
        const std::string arguments[] = {"CAAA"};
        return editors::run_editor_program(arguments, GraphFamily::Graph2D, editors::spec2d_screen_loop);
    }

    /// Lines up a look at the screen.
    void expect_shown(const std::string& text) {
        pc.then([this, text] { EXPECT_THAT(pc.screen(), testing::HasSubstr(text)); });
    }

    /// A plot's points as text, "-" standing for a missing value: "1,2 -,4".
    std::string points_of(int slot) {
        const auto number = [](float value) { return is_missing_value(value) ? "-" : testing::PrintToString(value); };
        std::string text;
        for (const PointXY point : PointList::open_first(builder.plot(slot)).read_all())
            text += (text.empty() ? "" : " ") + number(point.x) + "," + number(point.y);
        return text;
    }

    static constexpr FarPtr<SharedBlock> block{.offset = std::uint16_t{0}, .segment = machine::shared_block_segment};
    grafmenu::Builder2D& builder = description.begin_2d(0);
    PlotRecord2D& plot = add_points(builder, 0, {{1.0f, 10.0f}, {2.0f, 30.0f}, {3.0f, 20.0f}});
    SharedRecord& record = deref(shared.record);
    Graph2D& graph = record.g2d;
};

} // namespace nuv::test
