#pragma once

#include "grafmenu/shell/program/run_driver.hpp"
#include "platform/machine/files.hpp"
#include "tests/support/test_machine.hpp"

#include <gmock/gmock.h>

namespace nuv::grafmenu {

/// Runs the front end again and again on one shared block, as `nuv` does, with the preparation left out.
class FrontEndRuns : public testing::Test {
protected:
    /// What a preparation was asked for.
    struct Prepared {
        GraphNumber graph;
        std::vector<int> variables;
        OptionValues options;
        int first_case, last_case;
        bool marks, selects;
        std::optional<std::string> graph_header;
        int font_number;
    };

    FrontEndRuns() {
        folder.add_samples();
        folder.write("cgi.cfg", *machine::read_file("N:\\cgi.cfg"));
        deref(block).fresh_start = true;
    }

    void open_iris() { machine.keys("F1").type("iris").keys("Enter"); }

    /// Checks the screen once the keys lined up so far are used.
    void then_expect(std::string text) {
        machine.then([this, text] { EXPECT_THAT(machine.screen(), testing::HasSubstr(text)); });
    }

    /// One run on the keys lined up and then these; gives the exit code.
    int run(std::string_view keys = "") {
        machine.keys(keys);
        HandOver hand_over(block);
        Console console;
        DataSet data;
        const MenuResult result = shell_run(console, data, hand_over, [&](GraphRequest& request) {
            prepared.push_back({request.graph(), request.variables, request.options, request.first_case,
                                request.last_case, request.mark_selected_cases, data.selection.active,
                                request.graph_header, request.font_number});
            std::fill(deref(block).arena.begin() + 2000, deref(block).arena.end(), static_cast<u8>(prepared.size()));
            return preparation_succeeds;
        });
        if (has_new_graph(result)) {
            record().graph_kind = GraphKind::Graph3D;
            record().arena_state = hand_over.arena().state();
        }
        deref(block).fresh_start = false;
        return static_cast<int>(hand_over.conclude(result));
    }

    SharedRecord& record() { return deref(areas_of(block).arena.as<SharedRecord>()); }

    test::TestMachine machine;
    const test::Folder& folder = machine.drive_c();
    FarPtr<SharedBlock> block = decode_block_segment("CAAA");
    std::vector<Prepared> prepared;
    bool preparation_succeeds = true;
};

} // namespace nuv::grafmenu
