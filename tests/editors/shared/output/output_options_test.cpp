/*
 * Drives the output options screen with queued keys and checks what reaches the configuration
 * file, the page options, and the environment and style files. The fixture builds a graph,
 * attaches the set-up areas in shared memory to its record and writes a configuration to the
 * simulated drive. A test then changes the page or the process environment, queues keys and screen
 * checks, and calls run_screen(), which works through them until Esc. Files and records are
 * examined after that, since the screen has then finished with them.
 */
#include "editors/shared/output/output_options.hpp"

#include "common/devices/env_file.hpp"
#include "editors/shared/program/editor_program.hpp"
#include "editors/spec2d/screen_loop.hpp"

#include "platform/machine/environment.hpp"
#include "tests/support/built_graph.hpp"

#include <gmock/gmock.h>

namespace nuv::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Counted from the field where the screen opens, with the orientation free to be entered.
constexpr std::string_view to_first_device = "Down Down Down Down Down Down";

/// A configuration with two printers and a metafile driver, but no plotter.
class OutputOptions : public testing::Test, protected BuiltGraph {
protected:
    OutputOptions() {
        pc.drive_c().write("cgi.cfg", "DRIVER=N:\\DRIVERS\\PSMONO.DRV\r\nDRIVER=N:\\DRIVERS\\PSCOLOR.DRV\r\n"
                                      "DRIVER=N:\\DRIVERS\\CGM.DRV\r\nPRINTER=PSCOLOR\r\nMETAOUTPUT=all.cgm\r\n");
    }

    /// The graph, its page options and the device set-up as the front end hands them over.
    SharedRecord& prepare() {
        // The areas lie at a fixed segment, so these are far pointers into shared memory and not
        // copies.
        const BlockAreas areas =
            areas_of(FarPtr<SharedBlock>{.offset = std::uint16_t{0}, .segment = machine::shared_block_segment});
        description.begin_2d(0);
        SharedRecord& record = finish();
        // The pointers are attached after finish() has returned the record, and must be in place
        // before page is bound through them.
        record.device_setup = areas.setup;
        record.device_records = areas.devices;
        record.page_options = areas.page_options;
        record.colour_patterns = areas.colour_patterns;
        deref(record.device_setup).devices_checked = true;
        return record;
    }

    // Blocks until the script leaves the screen, so keys and checks have to be queued first.
    void run_screen() {
        FormKit kit;
        editors::outopt_screen(kit, prepared);
    }

    std::string configuration() const { return pc.drive_c().read("cgi.cfg"); }

    // Member initialisers run in order of declaration and before the constructor's body: prepare()
    // comes first, then page, which reads prepared, and only then is cgi.cfg written.
    SharedRecord& prepared = prepare();
    PageOptions& page = deref(prepared.page_options);
};

TEST_F(OutputOptions, AClassWithoutDriversIsBlankAndPassedOver) {
    // The seventh Down skips the empty plotter class and lands on the metafile, whose name gains
    // the extension .cgm.
    pc.keys(to_first_device).keys("Down").type("other").keys("Enter");
    pc.then([&] { EXPECT_THAT(pc.row(20), EndsWith("PLOTTER:")); }).keys("Esc");
    run_screen();
    EXPECT_THAT(configuration(), HasSubstr("METAOUTPUT=other.cgm"));
}

TEST_F(OutputOptions, WhatTheEnvironmentFixesCannotBeEntered) {
    machine::set_environment("ORIENTATION", "LANDSCAPE");
    machine::set_environment("PSCOLOR", "fixed.ps");
    // The fixed orientation is no stop for the cursor, so 12 goes into Origin X, and five Downs
    // instead of six reach the devices.
    pc.keys("Up").type("12").keys("Enter Down Down Down Down Down Right Right");
    pc.then([&] {
        EXPECT_THAT(pc.screen(), HasSubstr("LANDSCAPE"));
        EXPECT_THAT(pc.screen(), HasSubstr("Origin X, Y:    12"));
        EXPECT_THAT(pc.screen(), HasSubstr("PSCOLOR   ON       fixed.ps"));
    });
    pc.keys("Space Right Space Esc"); // the cursor has stayed on the driver, and the other one is free
    run_screen();
    EXPECT_THAT(configuration(), HasSubstr("PSMONO=print001.prt"));
    // A value from the environment is displayed but must not leak into the file.
    EXPECT_THAT(configuration(), Not(HasSubstr("ORIENTATION")));
    // Both variables are removed again, since they were set through a free function and not
    // through the fixture.
    machine::set_environment("ORIENTATION", std::nullopt);
    machine::set_environment("PSCOLOR", std::nullopt);
}

TEST_F(OutputOptions, PercentagesAreShownAndKeptWithoutTheirFractions) {
    // Fractions are cut, not rounded: 12.7 becomes 12 and 99.9 becomes 99. The script only presses
    // Esc, so showing the screen is enough to change the stored page.
    page.origin_x = 12.7f;
    page.origin_y = 25.0f;
    page.width = 150.0f;
    page.height = 99.9f;
    pc.then([&] {
        EXPECT_THAT(pc.screen(), HasSubstr("Origin X, Y:    12  %, 25  %"));
        EXPECT_THAT(pc.screen(), HasSubstr("Width:          150 %"));
        EXPECT_THAT(pc.screen(), HasSubstr("Height:         99  %"));
    });
    pc.keys("Esc");
    run_screen();
    EXPECT_EQ(page.origin_x, 12.0f);
    EXPECT_EQ(page.origin_y, 25.0f);
    EXPECT_EQ(page.width, 150.0f);
    EXPECT_EQ(page.height, 99.0f);
}

TEST_F(OutputOptions, AStyleSavedStraightFromTheMenuHasAnEnvironmentOfWholePercentages) {
    page.origin_x = 12.7f;
    page.width = 150.0f;
    // With this request the program goes to the style name at once, so the percentages must be
    // made whole without the options screen having been used.
    prepared.request = RequestCode::SaveStyle;
    pc.type("mine").keys("Enter Enter");
    const std::string arguments[] = {"CAAA"};
    EXPECT_EQ(editors::run_editor_program(arguments, GraphFamily::Graph2D, editors::spec2d_screen_loop), 213);
    PageOptions saved{};
    ColourPatternTable patterns{};
    DeviceChoices devices{};
    // An assertion, because the checks below would otherwise look at the zeros that saved starts
    // with.
    ASSERT_EQ(envfile_read("mine.env", saved, patterns, devices), ErrorNumber::None);
    EXPECT_EQ(saved.origin_x, 12.0f);
    EXPECT_EQ(saved.width, 150.0f);
    EXPECT_TRUE(pc.drive_c().has("mine.g2d"));
}

TEST_F(OutputOptions, TheEnvironmentTakesTheStyleNameUpToItsFirstDot) {
    // Both dots count as the end of the name, so the style is written as mine.g2d too.
    pc.keys("Ctrl+S").type("mine.new.g2d").keys("Enter Enter Esc");
    run_screen();
    EXPECT_TRUE(pc.drive_c().has("mine.env"));
    EXPECT_TRUE(pc.drive_c().has("mine.g2d"));
    EXPECT_FALSE(pc.drive_c().has("mine.new.env"));
}

TEST_F(OutputOptions, AnEnvironmentThatCannotBeWrittenIsShownAndTheStyleSaved) {
    prepared.g2d.plot_count = 1; // a style of 103 bytes
    std::optional<DiskLimit> full;
    // 150 lies between the two sizes: the style of 103 bytes fits and the environment of 195 does
    // not. The limit starts inside the script, when the screen is already running.
    pc.then([&] { full.emplace(150); }); // no room for the 195 bytes of an environment
    pc.keys("Ctrl+S").type("mine").keys("Enter Enter");
    pc.then([&] { EXPECT_THAT(pc.screen(), HasSubstr("Cannot write file")); }).keys("Space");
    pc.then([&] {
        EXPECT_THAT(pc.screen(), HasSubstr("OUTPUT OPTIONS"));
        // Lifted while the screen is still open, so that leaving it no longer meets a full disk.
        full.reset();
    });
    pc.keys("Esc");
    run_screen();
    EXPECT_EQ(pc.drive_c().read("mine.g2d").size(), 103u);
    // An environment that was not written must not be marked for reloading.
    EXPECT_FALSE(deref(prepared.device_setup).env_reload);
}

} // namespace
} // namespace nuv::test
