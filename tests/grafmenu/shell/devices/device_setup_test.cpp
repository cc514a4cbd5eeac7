/*
 * Tests how the front end brings the graphics kit's configuration file into line with the chosen
 * devices, and how it finds the installed fonts. Runs share one block of state, as successive
 * programs would, and their effect is read back from that block and from cgi.cfg on the simulated
 * drive. Flags in the block decide whether a run counts as the first and whether the saved
 * environment is read again, so the helpers set them around the calls.
 */
#include "common/devices/env_file.hpp"
#include "common/files/byte_stream.hpp"
#include "grafmenu/shell/devices/device_setup.hpp"
#include "grafmenu/shell/devices/font_scan.hpp"
#include "platform/machine/environment.hpp"
#include "platform/machine/files.hpp"
#include "records/files.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

namespace nuv::grafmenu {
namespace {

using enum DeviceSetupResult;

class DeviceSetupTest : public testing::Test {
protected:
    // Works on a copy of the configuration file, so that tests can change or remove it. Both flags
    // are set as for a first run.
    DeviceSetupTest() {
        folder_.write("cgi.cfg", *machine::read_file("N:\\CGI.CFG"));
        state_.devices_checked = state_.env_reload = true;
    }

    /// One run of the front end.
    DeviceSetupResult sync(OutputAsked asked = OutputAsked::None, std::string_view name = "") {
        // A new DeviceSetup is made for every run, so whatever carries over does so through block_
        // or the files. Clearing the flag makes the next call a later run.
        const auto result = DeviceSetup().sync_devices(block_, asked, name);
        state_.devices_checked = false;
        return result;
    }

    /// What the kit will find.
    std::string setting(std::string_view key) {
        // Read from the drive at each call. A missing key and an empty value both give an empty
        // string.
        const auto value = CgiConfig(folder_.read("cgi.cfg")).get(key);
        return value ? value->value : "";
    }

    // The width of 50 serves as a marker: it shows up in the page options if the file was
    // accepted. The reload flag makes the next run look at the file.
    void write_environment(const DeviceChoices& devices, char kind = EnvFile::kind_letter) {
        ByteWriter file;
        file.write(EnvFile{style_file_signature, kind, {.width = 50.0f}, {}, devices});
        folder_.write("config.env", file.contents());
        state_.env_reload = true;
    }

    test::TestMachine machine_;
    const test::Folder& folder_ = machine_.drive_c();
    SharedBlock block_{};
    DeviceSetupState& state_ = block_.setup_area;
};

TEST_F(DeviceSetupTest, TheFirstSetUpBuildsTheDevicesAndALaterOneLeavesTheFileAlone) {
    // With the kind letter 'F' the file is not taken, so the width is 100 and not the 50 written.
    write_environment({}, 'F');
    ASSERT_EQ(sync(), Done);
    EXPECT_EQ(block_.page_option_area.width.get(), 100.0f);
    EXPECT_EQ(block_.colour_pattern_area[3], 19);
    EXPECT_EQ(block_.device_area.devices[DriverClass::Printer].choice.driver_name.view(), "PSCOLOR");
    EXPECT_EQ(setting("METAOUTPUT"), "metaf001.cgm");

    // Without the file a later run for the printer still succeeds, as it has nothing to change.
    // Output to disk needs an edit and fails.
    folder_.remove("cgi.cfg");
    EXPECT_EQ(sync(OutputAsked::Printer), Done);
    EXPECT_EQ(sync(OutputAsked::DiskFile, "graph.prt"), ConfigUnreadable);
}

TEST_F(DeviceSetupTest, ThePrinterFollowsTheOutputAsked) {
    // The name asked for gets a number: graph.prt becomes graph001.prt.
    ASSERT_EQ(sync(OutputAsked::DiskFile, "graph.prt"), Done);
    EXPECT_EQ(setting("PSCOLOR"), "graph001.prt");
    ASSERT_EQ(sync(OutputAsked::Printer), Done);
    EXPECT_EQ(setting("PSCOLOR"), "");
}

TEST_F(DeviceSetupTest, AnEnvironmentChoosesDriversAndOutputs) {
    ASSERT_EQ(sync(), Done);
    write_environment({{{{"PSMONO", "mono.ps", OutputKind::File}, {"ELSEWHERE", "x.plt", OutputKind::File}}}});
    ASSERT_EQ(sync(), Done);
    EXPECT_EQ(block_.page_option_area.width.get(), 50.0f);
    EXPECT_EQ(setting("PRINTER"), "PSMONO");
    EXPECT_EQ(setting("PSMONO"), "mono.ps");
    EXPECT_EQ(setting("HPGL"), "AUX");
}

TEST_F(DeviceSetupTest, AFixedOutputCannotBeRedirected) {
    // Set before the first run, this fixes the driver's output. An ordinary run accepts that, and
    // just the request for a disk file is refused.
    machine::set_environment("PSCOLOR", "PRN");
    EXPECT_EQ(sync(), Done);
    EXPECT_EQ(sync(OutputAsked::DiskFile, "graph.prt"), RedirectionImpossible);
}

TEST_F(DeviceSetupTest, AFailedWriteIsReported) {
    // The limit lasts as long as this object, so it needs a name to outlive its own statement.
    const test::DiskLimit full(100);
    EXPECT_EQ(sync(), ConfigNotWritten);
}

TEST_F(DeviceSetupTest, TheFontScanListsWhatIsInstalled) {
    folder_.write("fonts/vsmrn02.f91", "");
    folder_.write("fonts/pf.otl", "");
    // FONTSIZE begins like the wanted key but must not match it. The spaces round the equals sign
    // and the second folder after the semicolon have to be coped with too.
    folder_.write("cgi.cfg", "FONTSIZE=1\r\n FONTS = C:\\FONTS ; mine\r\n");
    machine::set_environment("FONTS", std::string(64, 'x'));
    ASSERT_TRUE(setup_font_scan(state_));
    EXPECT_EQ(state_.font_count, 4);
    EXPECT_EQ(state_.font_names[2].view(), "DUPL-ROM");
    EXPECT_EQ(state_.font_indexes[3], 18);
    EXPECT_TRUE(state_.font_names[4].empty());

    // With the configuration file gone, the environment variable decides. Its 64 characters are
    // refused, while a folder that the test never made is accepted and leaves one font in the
    // list.
    folder_.remove("cgi.cfg");
    EXPECT_FALSE(setup_font_scan(state_));
    machine::set_environment("FONTS", "C:\\NOWHERE");
    ASSERT_TRUE(setup_font_scan(state_));
    EXPECT_EQ(state_.font_count, 1);
}

} // namespace
} // namespace nuv::grafmenu
