/*
 * Runs batch_print on a simulated machine and looks at the text screen it shows while the graph is
 * being drawn. The drawing callback is where the tests read the screen or let time pass, because
 * that is when the messages stand there. A last test builds GraphWindowState directly, since its
 * constructor is what refuses a bad print request.
 */
#include "grafwin/window/printing/batch_print.hpp"

#include "tests/grafwin/test_graph.hpp"

#include <gmock/gmock.h>

#include <set>

namespace nuv::grafwin {
namespace {

using testing::EndsWith;

class BatchPrintTest : public testing::Test, public test::TestGraph {
protected:
    BatchPrintTest() {
        // The window member is already constructed when this body runs, so it was checked against
        // the request that TestGraph sets up; the plotter request reaches batch_print through the
        // record.
        record.device_records =
            areas_of({.offset = std::uint16_t{0}, .segment = machine::shared_block_segment}).devices;
        record.print_request = OutputDevice::Plotter;
    }

    GraphWindowState window{session, {}};
};

TEST_F(BatchPrintTest, TheScreenNamesTheOutputAndWarnsOfAnOrientationThatCannotBeHad) {
    DeviceSet& devices = deref(record.device_records);
    // With sequencing on, the number goes into the file name as three digits. Eight characters
    // leave room for five letters, so "report" and 7 give REPOR007.
    devices.devices[DriverClass::Plotter] = {.choice = {.driver_name = "HPGL",
                                                        .output_name = "report.plt",
                                                        .output_mode = OutputKind::File,
                                                        .sequencing = true},
                                             .sequence_number = 7};
    devices.orientation = Orientation::Landscape;
    devices.orientation_fixed = true;

    std::vector<std::string> rows;
    const auto look = [&] { rows = {machine.row(1), machine.row(2), machine.row(3)}; };
    batch_print(window, look, PrintRun::Single);
    EXPECT_THAT(rows, testing::ElementsAre(EndsWith("Driver: HPGL"), EndsWith("Output to file: REPOR007.PLT"),
                                           EndsWith("WARNING : Orientation cannot be PORTRAIT")));
}

TEST_F(BatchPrintTest, TheClocksTurnWhileTheGraphIsDrawn) {
    // A set drops equal screens, so a size of 3 proves that each of the three steps changed the
    // picture.
    std::set<std::string> screens;
    const auto draw_slowly = [&] {
        for (int step = 0; step < 3; ++step) {
            machine.tick(25);
            window.breaks.check_user_break();
            screens.insert(machine.screen());
        }
        EXPECT_THAT(machine.row(0), EndsWith("  PRINTING"));
    };
    batch_print(window, draw_slowly, PrintRun::Single);
    EXPECT_EQ(screens.size(), 3u);
}

TEST(BatchPrint, ARequestForADeviceBeyondTheThreeRecordsIsRefusedAsADamagedBlock) {
    // 0x0102 has the low byte 2, which alone would be a valid request, so the whole 16-bit value
    // has to be checked.
    for (const std::uint16_t request : {4, 0xFF, 0x0102}) {
        test::TestGraph graph;
        graph.record.print_request = static_cast<OutputDevice>(request);
        try {
            GraphWindowState window{graph.session, {}};
            ADD_FAILURE() << "request " << request << " was taken";
        } catch (const FatalError& error) {
            EXPECT_EQ(error.number, ErrorNumber::InvalidFile) << request;
        }
    }
}

} // namespace
} // namespace nuv::grafwin
