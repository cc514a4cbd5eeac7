#include "grafwin/window/request_loop.hpp"
#include "tests/grafwin/test_graph.hpp"

#include <gmock/gmock.h>

namespace nuv::grafwin {
namespace {

using testing::ElementsAre;

/// Runs the graph window with commands that only write down what they were asked to do.
class RequestLoopTest : public testing::Test, public test::TestGraph {
protected:
    RequestLoopTest() {
        commands.redraw_page_objects = [this](GraphWindowState&) {
            ++drawings;
            // The exchange empties the string, so the keys interrupt one drawing only and a test
            // that wants them again must set them again.
            machine.burst(std::exchange(keys_while_drawing, ""));
        };
        commands.load_graph_file = [this](GraphWindowState& window, FileNaming naming) {
            log.push_back(naming == FileNaming::Review ? "review" : "load " + window.current_name);
            // Names that begin with BAD play a file that cannot be loaded. The capitals matter, as
            // the file list gives names in upper case.
            return !window.current_name.starts_with("BAD");
        };
        commands.merge_graph_file = [this](GraphWindowState&, FileNaming) {
            // The merged graph is turned into a page and stored, so that the next drawing again
            // needs no data.
            record.graph_kind = GraphKind::Page;
            session.store();
            return note("merge");
        };
        commands.save_graph_file = [this](GraphWindowState& window) { note("save " + window.current_name); };
        commands.batch_print = [this](GraphWindowState& window, const std::function<void()>& draw, PrintRun) {
            note("print " + std::to_string(static_cast<int>(record.print_request.get())));
            // Drawing goes through the callback, so a print counts as a drawing and can be
            // interrupted like one.
            draw();
            window.leave_graphics_mode();
        };
        commands.show_menu_help = [this](GraphWindowState&, HelpTopic topic) {
            note("help " + std::to_string(static_cast<int>(topic)));
        };
        commands.draw_enter_object = [this](GraphWindowState&) { return note("draw"); };
        commands.embed_graph_file = [this](GraphWindowState& window, FileNaming) {
            return note("embed " + window.meta_name);
        };
        commands.select_embedded_graph = [this](GraphWindowState&, ObjectAction action) {
            return note(action == ObjectAction::Modify ? "modify" : "cancel");
        };
        commands.g3d_rotate_view = [this](const GraphContext&) { return note("rotate"); };
    }

    bool note(std::string entry) {
        log.push_back(std::move(entry));
        return true;
    }

    /// The graph is drawn as an empty page; `kind` is what the first menu takes it for.
    int run(std::string_view keys, GraphKind kind = GraphKind::Page) {
        record.graph_kind = GraphKind::Page;
        session.store();
        machine.keys(keys);
        WindowCommands disguised = commands;
        disguised.redraw_page_objects = [&](GraphWindowState& window) {
            // The kind changes inside the drawing command, when the loop has already chosen to
            // draw a page. The first drawing puts in the wanted kind and leaves Page in `kind`, so
            // the second drawing turns the record back into a page.
            record.graph_kind = std::exchange(kind, GraphKind::Page);
            commands.redraw_page_objects(window);
        };
        GraphWindowState window(session, disguised);
        // The loop ends by ending the program, which the simulated machine reports as ProgramExit;
        // this is the only way to a return value.
        try {
            run_request_loop(window);
        } catch (const machine::ProgramExit& exit) {
            return exit.code;
        }
    }

    WindowCommands commands;
    std::vector<std::string> log;
    std::string keys_while_drawing;
    int drawings = 0;
};

TEST_F(RequestLoopTest, TheBarLeadsToTheEditorOfItsFamily) {
    struct Case {
        GraphKind kind;
        const char* keys;
        int exit_code;
        RequestCode request;
    };
    // Exit codes 206, 207 and 208 go with 2D, 3D and multivariate graphs, and a page shares 208
    // with the last. Leaving gives 213 and keeps the request at ShowGraph. Left from the first
    // entry wraps round to the last, which leaves as well.
    const Case cases[] = {
        {GraphKind::Graph2D, "Space g", 206, RequestCode::GeneralLayout},
        {GraphKind::Graph2D, "Space Right Right Right Enter", 206, RequestCode::DataLayout},
        {GraphKind::Graph3D, "Space o", 207, RequestCode::OutputOptions},
        {GraphKind::Multivariate, "Space g", 208, RequestCode::GeneralLayout},
        {GraphKind::Page, "Space g o", 208, RequestCode::OutputOptions},
        {GraphKind::Graph2D, "Esc w Esc", 213, RequestCode::ShowGraph},
        {GraphKind::Graph2D, "Space Left Enter", 213, RequestCode::ShowGraph},
        {GraphKind::Multivariate, "Space d g Esc", 213, RequestCode::ShowGraph},
    };
    for (const Case& way : cases) {
        // The previous case may have left its own request in the record.
        record.request = RequestCode::ShowGraph;
        EXPECT_EQ(run(way.keys, way.kind), way.exit_code) << way.keys;
        EXPECT_EQ(record.request, way.request) << way.keys;
    }
}

TEST_F(RequestLoopTest, TheFileMenuSavesLoadsAndReviews) {
    machine.drive_c().write("old.ngf", "");
    // The load is offered the name from the save before it. Choosing from the F1 list writes no
    // entry of its own; the choice shows in the name of the last save.
    run("Space f a b Enter  Space f Down Space Enter  Space f F1 Enter  f Enter  Esc Esc");
    EXPECT_THAT(log, ElementsAre("save ab", "load ab", "save OLD.NGF"));
    EXPECT_EQ(deref(record.graph_file_name).view(), "OLD.NGF");
}

TEST_F(RequestLoopTest, TheFileMenuAlwaysStartsOnSave) {
    // Help is asked for on the second entry, yet Enter in the reopened menu saves, and the typed
    // name is still there.
    run("Space f a Down Space F9  f Enter  Esc Esc");
    EXPECT_THAT(log, ElementsAre("help 4", "save a"));
}

TEST_F(RequestLoopTest, DrawMetaAndHelpReachTheirCommands) {
    run("Space w e  Space m x Enter  Space m Down c  Space h f F9 F9 Esc");
    EXPECT_THAT(log, ElementsAre("draw", "embed x", "cancel", "help 2", "help 4", "help 3"));
    EXPECT_EQ(drawings, 2);
}

TEST_F(RequestLoopTest, OnlyGraphsWithDataCanBeMerged) {
    run("Space f Down Backspace Enter Esc Esc", GraphKind::Graph2D);
    run("Space f Down Backspace F1 Esc Esc", GraphKind::Multivariate);
    EXPECT_THAT(log, ElementsAre("merge", "review"));
}

TEST_F(RequestLoopTest, TabRotateAndPrintDrawTheGraphAgain) {
    run("Space r  Space Tab  Space t  Esc Esc", GraphKind::Graph3D);
    EXPECT_THAT(log, ElementsAre("rotate", "print 2"));
    // One drawing at the start, one after the rotation, one for Tab, and two for the print: its
    // own and the one that restores the screen.
    EXPECT_EQ(drawings, 5);
    EXPECT_EQ(machine.drive_c().list("spool").size(), 1u);
}

TEST_F(RequestLoopTest, CtrlCBringsTheBarUpAtOnce) {
    keys_while_drawing = "Ctrl+C";
    record.edited_object = 3;
    // One Esc is enough because the bar is already up; otherwise the first Esc or Space would only
    // call it.
    EXPECT_EQ(run("Esc"), 213);
    EXPECT_EQ(record.edited_object, 0);
}

TEST_F(RequestLoopTest, CtrlCWhilePrintingLeavesNoOutput) {
    for (const auto& [request, exit_code] : {std::pair(RequestCode::PrintAndReturn, 213), {RequestCode::Print, 205}}) {
        keys_while_drawing = "Ctrl+C";
        record.request = request;
        record.print_request = OutputDevice::Printer;
        session.store();
        // No keys are queued, so the run must end without asking. The request must be back at
        // Screen in the stored record too, or the next start would print again.
        EXPECT_EQ(run(""), exit_code);
        EXPECT_EQ(session.stored_record().print_request, OutputDevice::Screen);
    }
    EXPECT_THAT(machine.drive_c().list("spool"), testing::IsEmpty());
}

TEST_F(RequestLoopTest, EscDuringAPrintEndsTheSeries) {
    keys_while_drawing = "Esc";
    record.request = RequestCode::PrintAndReturn;
    record.print_request = OutputDevice::Printer;
    record.batch_mode = true;
    EXPECT_EQ(run(""), 213);
    EXPECT_TRUE(record.batch_broken);
    // Unlike Ctrl+C, Esc lets the output under way be kept and only stops those that would follow.
    EXPECT_EQ(machine.drive_c().list("spool").size(), 1u);
}

TEST_F(RequestLoopTest, AStartWithoutAGraphEndsUnlessAFileIsLoaded) {
    machine.drive_c().write("bad.ngf", "");
    machine.drive_c().write("good.ngf", "");
    // BAD.NGF comes first in the list, so Enter alone picks the file that fails to load, which
    // ends like Esc. Down reaches GOOD.NGF, the only case that draws.
    const std::pair<const char*, RequestCode> cases[] = {
        {"Esc", RequestCode::SelectCancelled},
        {"Enter", RequestCode::SelectCancelled},
        {"Down Enter Esc Esc", RequestCode::GraphSelected},
    };
    for (const auto& [keys, request] : cases) {
        record.request = RequestCode::SelectGraphFile;
        EXPECT_EQ(run(keys), 213);
        EXPECT_EQ(record.request, request) << keys;
    }
    EXPECT_EQ(drawings, 1);
}

TEST_F(RequestLoopTest, ClearGraphKeepsPageOptionsAndPatternsThatLayInTheGraphsMemory) {
    PageOptions loaded = deref(record.page_options);
    loaded.width = 55;
    // Both tables are moved into the arena that clearing the graph frees, so their contents must
    // be copied out before it is emptied.
    record.page_options = session.arena().add_low(loaded);
    ColourPatternTable patterns;
    patterns.fill(7);
    record.colour_patterns = session.arena().add_low(patterns);
    record.object_count = 2;
    run("Space m Down l Esc", GraphKind::Graph2D);

    // Fills the freed memory with 0xFF; a pointer still leading there would find those bytes
    // instead of 55 and the pattern 7.
    session.arena().add_low(u8{0xFF}, 5000);
    EXPECT_EQ(record.graph_kind, GraphKind::Page);
    EXPECT_EQ(record.object_count, 0);
    EXPECT_EQ(deref(record.page_options).width, 55);
    EXPECT_EQ(deref(record.colour_patterns), patterns);
}

} // namespace
} // namespace nuv::grafwin
