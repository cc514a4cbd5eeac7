/*
 * Checks how a CGI.CFG text becomes a DeviceSet, how changed keys are written back so that the
 * kit's own lines can be restored, and how environment files and output names are handled. Most
 * tests put files on the fixture's drive C, load them through rebuild, then compare the text of
 * the config or the state of the set. A config change reaches the disk when write, or a function
 * that writes by itself, is called. The later reads in a test depend on that order.
 */
#include "common/devices/device_set.hpp"
#include "common/devices/driver_registry.hpp"
#include "common/devices/env_file.hpp"
#include "common/devices/outputs.hpp"
#include "platform/machine/environment.hpp"
#include "platform/machine/files.hpp"
#include "records/files.hpp"
#include "tests/support/test_machine.hpp"

#include <gmock/gmock.h>

namespace nuv {
namespace {

using enum DriverClass;
using testing::HasSubstr;

// Divides a changed config. Lines above it are the settings now in force, and kit lines replaced
// by them stay below it behind the ";@!NUV-<<" prefix.
const std::string banner = ";@!NUV<->Do not make any changes! Call NUV:GRAPHICS!\r\n";

class Devices : public testing::Test {
protected:
    /// Loads the devices as a fresh start does.
    CgiConfig rebuild(const std::string& text) {
        folder_.write("cgi.cfg", text);
        // The flag is raised for the load alone, so the reads and writes that a test makes
        // afterwards run with it cleared.
        state_.devices_checked = true;
        CgiConfig config = cgicfg_load_devices(set_, state_).value();
        state_.devices_checked = false;
        return config;
    }

    /// Makes a driver file and returns its line.
    std::string driver(const std::string& name, const std::string& class_field, std::size_t size = 20) {
        // The class name is placed at offset 10 and blanks fill the rest. "PRINTER" ends at byte
        // 17 and is padded to the default 20. A size below 10 plus the length of the name would
        // cut the name off.
        std::string contents = std::string(10, 'x') + class_field;
        contents.resize(size, ' ');
        folder_.write(name + ".sys", contents);
        return "DRIVER=C:\\" + name + ".sys /option\r\n";
    }

    test::TestMachine machine_;
    // Refers into machine_, so it must stay declared after it: members are initialised in order of
    // declaration.
    const test::Folder& folder_ = machine_.drive_c();
    DeviceSetupState state_{};
    DeviceSet set_{};
};

// Keys match whatever their case and the blanks around them, so setting PORTRAIT again counts as
// no change. A new value adds a line above the banner and turns the old line into a comment with
// its spacing kept, which is what makes an exact restore possible.
TEST_F(Devices, AChangedKeyDisablesTheKitsLineAndComesBack) {
    CgiConfig config(" orientation = PORTRAIT\r\n");
    EXPECT_EQ(config.set_key("ORIENTATION", "PORTRAIT"), ConfigChange::Unchanged);
    EXPECT_EQ(config.set_key("ORIENTATION", "LANDSCAPE"), ConfigChange::Changed);
    const std::string changed = "ORIENTATION=LANDSCAPE\r\n" + banner + ";@!NUV-<< orientation = PORTRAIT\r\n";
    EXPECT_EQ(config.text(), changed);
    EXPECT_EQ(CgiConfig(changed).text(), changed) << "one banner is enough";
    EXPECT_EQ(CgiConfig(changed).get("orientation")->value, "LANDSCAPE");
}

TEST_F(Devices, TheKitsFileIsRestoredByteForByte) {
    // The additions are hard to reproduce: a 300-character rule, bare line feeds, and a last line
    // without an end. Restoring must give these back unchanged too.
    const std::string text = *machine::read_file("N:\\CGI.CFG") + "; " + std::string(300, '-') + "\n\nLAST=no end";
    CgiConfig config = rebuild(text);
    cgicfg_default_outputs(config, set_);
    cgicfg_select_driver(config, Printer, "PSMONO");
    config.set_key("LAST", "");
    ASSERT_TRUE(config.write(state_));
    ASSERT_TRUE(cgicfg_write_orientation(set_, state_, Orientation::Landscape));
    // Driver records stand directly above the banner. The last digit tells the drivers apart: 1
    // for the selected PSMONO, 0 for PSCOLOR.
    EXPECT_THAT(folder_.read("cgi.cfg"), HasSubstr(";@!NUVdr-PSCOLOR=000\r\n;@!NUVdr-PSMONO=001\r\n" + banner));

    EXPECT_TRUE(cgicfg_restore_kit_file(state_));
    EXPECT_EQ(folder_.read("cgi.cfg"), text);
}

TEST_F(Devices, AFailedWriteChangesNeitherFileNorSet) {
    rebuild("ORIENTATION=PORTRAIT\r\n");
    {
        // The limit ends with this block, so the checks below read the disk normally. The set may
        // take the new orientation only once the file is written, or the two would disagree after
        // a failure.
        const test::DiskLimit full(30);
        EXPECT_FALSE(cgicfg_write_orientation(set_, state_, Orientation::Landscape));
    }
    EXPECT_EQ(folder_.read("cgi.cfg"), "ORIENTATION=PORTRAIT\r\n");
    EXPECT_EQ(set_.orientation, Orientation::Portrait);
}

TEST_F(Devices, ATypedDirectoryIsTried) {
    // Without CGIPATH and with no directory typed, the read fails and sounds one tone. Setting
    // cfg_dir is then enough, and "C:\KIT" finds the folder made as "kit".
    machine::set_environment("CGIPATH", std::nullopt);
    folder_.write("kit/cgi.cfg", "A=1");
    EXPECT_FALSE(CgiConfig::read(state_));
    EXPECT_EQ(machine_.tones(), 1);
    state_.cfg_dir = "C:\\KIT";
    EXPECT_TRUE(CgiConfig::read(state_));
}

// The class comes from the driver file, not from its name. The 19-byte file is too short to count,
// leading blanks before PLOTTER are accepted, and the missing gone.sys is passed over.
// PLOTTER=MISSING names no loaded driver, so roland, the one plotter found, becomes current.
TEST_F(Devices, DriversAreClassifiedByTheirFiles) {
    const CgiConfig config = rebuild(driver("short", "PRINTER", 19) + driver("screen", "DISPLAY") +
                                     driver("roland", "  PLOTTER", 23800) + "DRIVER=gone.sys\r\nPLOTTER=MISSING\r\n");
    EXPECT_EQ(set_.devices[Printer].driver_count, 0);
    EXPECT_TRUE(set_.devices[Plotter].fixed_output);
    EXPECT_THAT(config.text(), HasSubstr(";@!NUVdr-roland=211\r\n"));
    EXPECT_EQ(config.get("PLOTTER")->value, "roland");
}

// A first digit other than 0 in the record marks a driver with a port of its own. 101 and 211
// yield AUX as a fixed value, while 010 yields nothing. The rows are filled in file order, so the
// third candidate is left out.
TEST_F(Devices, OnlyTwoRecognisedDriversGetTheirPort) {
    const CgiConfig config(";@!NUVdr-cgipost=101\r\n;@!NUVdr-plain=010\r\n;@!NUVdr-roland=211\r\n"
                           ";@!NUVdr-another=101\r\n" +
                           banner);
    for (const std::string_view name : {"CGIPOST", "roland"}) {
        EXPECT_EQ(config.get(name)->value, "AUX") << name;
        EXPECT_TRUE(config.get(name)->is_fixed) << name;
    }
    EXPECT_EQ(config.get("another"), std::nullopt) << "the two rows are taken";
    EXPECT_EQ(config.get("plain"), std::nullopt);
}

// Position outweighs the prefix here: the prefixed line above the banner supplies hpplot, although
// an open PLOTTER=other follows below. Setting the key replaces the upper line and disables the
// lower one, leaving a single value in force.
TEST_F(Devices, ADisabledLineAboveTheBannerIsStillTheSystems) {
    CgiConfig config(";@!NUV-<<PLOTTER=hpplot\r\n" + banner + "PLOTTER=other\r\n");
    EXPECT_EQ(config.get("plotter")->value, "hpplot");
    EXPECT_EQ(config.set_key("PLOTTER", "roland"), ConfigChange::Changed);
    EXPECT_EQ(config.text(), "PLOTTER=roland\r\n" + banner + ";@!NUV-<<PLOTTER=other\r\n");
}

TEST_F(Devices, SixteenDriversOfAClassStayAndTheCurrentOneIsAmongThem) {
    std::string lines;
    for (int i = 1; i <= 20; ++i)
        lines += driver("p" + std::to_string(i), "PRINTER");
    // Without a PRINTER key the last driver read, p20, is current; with PRINTER=P1 it is the
    // first. Both ends of the list are tried because a plain cut after 16 would lose p20.
    for (const auto& [key, current] : {std::pair("", "p20"), std::pair("PRINTER=P1", "p1")}) {
        rebuild(lines + key);
        EXPECT_EQ(set_.devices[Printer].driver_count, 16);
        EXPECT_EQ(set_.devices[Printer].choice.driver_name.view(), current);
    }
}

// A PRINTER variable narrows the class to the driver it names, so one of the two files remains and
// its record ends in 2. Both ways of changing the printer, by key and by redirection, must then
// refuse.
TEST_F(Devices, TheEnvironmentWinsAndCannotBeChanged) {
    machine::set_environment("PRINTER", "LASERJET");
    CgiConfig config = rebuild(driver("laserjet", "PRINTER") + driver("other", "PRINTER") + "PRINTER=other\r\n");
    EXPECT_EQ(set_.devices[Printer].driver_count, 1);
    EXPECT_THAT(config.text(), HasSubstr("laserjet=002"));
    EXPECT_EQ(config.set_key("printer", "other"), ConfigChange::Refused);
    EXPECT_EQ(cgicfg_redirect_printer(config, set_, {.output_name = "a.prt", .output_mode = OutputKind::File}),
              ConfigChange::Refused);
}

TEST_F(Devices, MetafilesAreNumberedAfterTheHighestAndWrap) {
    // The highest number in use is 998, so 999 comes next. The name metafile.cgm fits the pattern
    // but has no digits in the last three places, and must not disturb the count.
    folder_.write("metaf998.cgm", "");
    folder_.write("metafile.cgm", "");
    CgiConfig config = rebuild(*machine::read_file("N:\\CGI.CFG"));
    cgicfg_default_outputs(config, set_);
    EXPECT_EQ(config.get("METAOUTPUT")->value, "metaf999.cgm");
    ASSERT_TRUE(config.write(state_));

    // Logging records the name the job used, metaf999.cgm, and then advances METAOUTPUT in the
    // file. 999 + 1 does not fit three digits, so the number goes back to 000.
    EXPECT_TRUE(cgicfg_log_job(set_, state_, Metafile));
    EXPECT_EQ(CgiConfig::read(state_)->get("METAOUTPUT")->value, "metaf000.cgm");
    EXPECT_THAT(folder_.read("$192837.del"),
                testing::MatchesRegex("2  CGM {7}metaf999.cgm {26}../../..  ..:..:..  \r\n"));
}

TEST_F(Devices, AnEnvironmentWithCodesThatNoGraphFileTakesIsPassedOver) {
    PageOptions page = default_page_options;
    page.width = 60;
    ColourPatternTable patterns = default_colour_patterns;
    // Puts the highest valid pattern into entry 15, so the sound file already holds a value at the
    // limit.
    patterns[15] = fill_pattern_count - 1;
    DeviceChoices written{};
    written[Plotter].driver_name = "PLOTTER";
    ASSERT_EQ(envfile_write("test.env", page, patterns, written), ErrorNumber::None);
    const std::string sound = folder_.read("test.env");
    struct Case {
        std::size_t at;
        char code;
        bool taken;
    };
    // Each case patches one byte of a sound file. Landscape is code 1, the last orientation, and
    // fill_pattern_count - 1 is the last pattern; one more than either must be refused.
    const Case cases[] = {
        {offsetof(EnvFile, page_options), 1, true}, // landscape
        {offsetof(EnvFile, page_options), 2, false},
        {offsetof(EnvFile, colour_patterns), fill_pattern_count - 1, true},
        {offsetof(EnvFile, colour_patterns) + 15, fill_pattern_count, false},
        {offsetof(EnvFile, kind), 'S', false},
    };
    for (const Case& test : cases) {
        std::string contents = sound;
        contents[test.at] = test.code;
        folder_.write("test.env", contents);
        PageOptions read_page = default_page_options;
        ColourPatternTable read_patterns = default_colour_patterns;
        DeviceChoices devices{};
        EXPECT_EQ(envfile_read("test.env", read_page, read_patterns, devices),
                  test.taken ? ErrorNumber::None : ErrorNumber::ReadFile)
            << test.at;
        // A refused file must leave the caller's values alone: the width stays at the default 100,
        // not the 60 stored in the file, and the plotter name stays empty.
        EXPECT_EQ(read_page.width, test.taken ? 60 : 100) << test.at;
        EXPECT_EQ(devices[Plotter].driver_name.view(), std::string_view(test.taken ? "PLOTTER" : "")) << test.at;
    }
    PageOptions page_read = default_page_options;
    ColourPatternTable patterns_read = default_colour_patterns;
    DeviceChoices devices_read{};
    EXPECT_EQ(envfile_read("none.env", page_read, patterns_read, devices_read), ErrorNumber::FindFile);
    // One missing byte is enough for ReadFile, whereas a file that is absent gives FindFile.
    folder_.write("short.env", sound.substr(0, sound.size() - 1));
    EXPECT_EQ(envfile_read("short.env", page_read, patterns_read, devices_read), ErrorNumber::ReadFile);
    EXPECT_EQ(page_read.width, 100);
}

// An extension is looked for in the last part of the path alone, so the dots in "..\plot" and
// "v1.0\graphics" do not count. A completed name keeps at most 32 characters before its extension.
TEST(OutputNames, AreClassifiedCompletedAndNumbered) {
    EXPECT_EQ(cgicfg_output_kind("lpt1"), OutputKind::StandardPort);
    EXPECT_EQ(cgicfg_output_kind("lpt2"), OutputKind::OtherPort);
    EXPECT_EQ(cgicfg_output_kind("C:\\OUT\\A.PRT"), OutputKind::File);

    EXPECT_EQ(cgicfg_complete_name("..\\plot", Plotter), "..\\plot.plt");
    EXPECT_EQ(cgicfg_complete_name(std::string(33, 'a'), Printer), std::string(32, 'a') + ".prt");

    // Five letters of the stem and three digits make an eight-character name: report becomes
    // repor001 and graphics becomes graph027. An extension already there is kept; otherwise the
    // device supplies one.
    EXPECT_EQ(cgicfg_numbered_name("report.cgm", 1, Printer), "repor001.cgm");
    EXPECT_EQ(cgicfg_numbered_name("v1.0\\graphics", 27, Printer), "v1.0\\graph027.prt");
}

} // namespace
} // namespace nuv
