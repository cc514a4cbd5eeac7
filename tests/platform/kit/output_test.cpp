/*
 * Prints to the printer, plotter and metafile devices and checks the files they leave on the test
 * machine's drive C. Configuration lines choose drivers and file names, and a job takes effect
 * only when its workstation is closed. PostScript and HP-GL files are turned into bitmaps by
 * Ghostscript and hp2xx, then compared with the same card on the screen by their share of ink in a
 * grid of squares. Other tests read the files' bytes directly, or check which failure a bad
 * configuration or a full disk brings.
 */
#include "platform/machine/files.hpp"
#include "platform/machine/screen.hpp"
#include "tests/platform/kit/test_card.hpp"
#include "tests/support/test_machine.hpp"

#include <gmock/gmock.h>

#include <sstream>

namespace nuv::kit {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

/// Which pixels of a picture have ink, top row first.
struct Ink {
    int width = 0, height = 0;
    std::vector<bool> pixels;

    /// The share of ink in a rectangle given in fractions of the picture.
    double share(double left, double top, double right, double bottom) const {
        // The count of pixels is the divisor, so the rectangle must hold at least one pixel. Edges
        // are cut to whole pixels, so neighbouring rectangles with a common fraction neither
        // overlap nor leave a gap.
        int inked = 0, all = 0;
        for (int y = int(top * height); y < int(bottom * height); ++y)
            for (int x = int(left * width); x < int(right * width); ++x, ++all)
                inked += pixels[y * width + x];
        return double(inked) / all;
    }
};

/// Reads a binary PBM file.
Ink parse_bitmap(const std::string& file) {
    std::istringstream text(file);
    Ink ink;
    std::string line;
    // Skips the format line and any comment lines, to stop at the width.
    while (text.peek() == 'P' || text.peek() == '#')
        std::getline(text, line);
    text >> ink.width >> ink.height;
    // Reading the height stops right behind its last digit, and exactly one white space character
    // separates it from the bits.
    const std::string bits = file.substr(std::size_t(text.tellg()) + 1);
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            ink.pixels.push_back(bits.at(y * ((ink.width + 7) / 8) + x / 8) >> (7 - x % 8) & 1);
    return ink;
}

Ink card_on_screen() {
    Workstation screen(Device::Display);
    test::draw_test_card(screen);
    const auto pixels = machine::graphics_pixels();
    // Conversion to bool makes every colour but 0 ink, just as the rendered pages show all but the
    // paper as black.
    return {machine::graphics_width, machine::graphics_height, {pixels.begin(), pixels.end()}};
}

/// The greatest difference in ink between two pictures, over a grid of 32 by 24 squares.
double greatest_difference(const Ink& a, const Ink& b) {
    // Shares are taken by fractions, so the pictures may differ in resolution. On the screen a
    // square is 40 by 40 pixels, and a limit of 0.25 lets its ink differ by fewer than 400 of
    // them.
    double greatest = 0;
    for (int row = 0; row < 24; ++row) {
        for (int column = 0; column < 32; ++column) {
            const auto share = [&](const Ink& ink) {
                return ink.share(column / 32.0, row / 24.0, (column + 1) / 32.0, (row + 1) / 24.0);
            };
            greatest = std::max(greatest, std::abs(share(a) - share(b)));
        }
    }
    return greatest;
}

class Output : public testing::Test {
protected:
    /// Puts lines above the default configuration, where they win.
    void configure(const std::string& lines) { folder_.write("cgi.cfg", lines + *machine::read_file("N:\\CGI.CFG")); }

    static void print_card(Device device) {
        Workstation station(device);
        test::draw_test_card(station);
        // Closing finishes the job. A workstation that is merely destroyed abandons it and leaves
        // an existing file as it was.
        station.close();
    }

    // Covers failures on opening, drawing and closing alike. An empty result means that the card
    // was printed, and so never equals an expected Result.
    static std::optional<Result> failure_of_printing() {
        try {
            print_card(Device::Printer);
            return std::nullopt;
        } catch (const Failure& failure) {
            return failure.result;
        }
    }

    /// Runs a reader that is to write out.pbm without a complaint.
    Ink render(const std::string& command) {
        // The command runs in the folder of drive C, where the device files lie. Any output counts
        // as a complaint, hence the quiet options of the readers.
        const auto result = test::run_shell("cd " + folder_.path() + " && " + command);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.output, "");
        return parse_bitmap(folder_.read("out.pbm"));
    }

    /// The printed area of out.ps at four times the screen's resolution, with every colour but the paper's black.
    Ink render_postscript(bool landscape) {
        // At 512 dots per inch, 5120 by 3840 pixels are 720 by 540 points. The second translation
        // puts the corner (28, 36) of the printed area at the origin, and for landscape the turn
        // carries it on to (0, 540), the top left of the picture. The transfer function keeps 1,
        // the paper's white, and sends every other level to 0.
        return render(std::string("gs -q -dSAFER -sDEVICE=pbmraw -r512 -o out.pbm ") +
                      (landscape ? "-g5120x3840 -c '0 540 translate -90 rotate'" : "-g3840x5120") +
                      " -c '-28 -36 translate {1 eq {1} {0} ifelse} settransfer' -f out.ps");
    }

    test::TestMachine machine_;
    // Refers into machine_, which therefore has to be declared first.
    const test::Folder& folder_ = machine_.drive_c();
};

TEST_F(Output, GhostscriptShowsTheCardAsTheScreenDoes) {
    for (const std::string driver : {"PSCOLOR", "PSMONO"}) {
        configure("ORIENTATION=LANDSCAPE\nPRINTER=" + driver + "\n" + driver + "=out.ps\n");
        // This workstation is opened only for its colours and dropped without closing, so it
        // leaves no out.ps behind.
        EXPECT_EQ(Workstation(Device::Printer).info().colours, driver == "PSMONO" ? 2 : 16);
        print_card(Device::Printer);
        EXPECT_LT(greatest_difference(render_postscript(true), card_on_screen()), 0.25) << driver;
    }
}

TEST_F(Output, Hp2xxShowsTheCardAsTheScreenDoes) {
    configure("ORIENTATION=LANDSCAPE\nHPGL=out.plt\n");
    print_card(Device::Plotter);
    const Ink plot = render("hp2xx -q -t -m pbm -d 390 -p 22222222 -f out.pbm out.plt");
    // The plot is 250 mm wide, which at 390 dots per inch makes about 3839 pixels, three times the
    // screen's 1280.
    EXPECT_NEAR(plot.width, 250 / 25.4 * 390, 20);
    EXPECT_LT(greatest_difference(plot, card_on_screen()), 0.25);
}

TEST_F(Output, APortraitPageIsUprightOnThePrinterAndTurnedOnThePlotter) {
    configure("PSCOLOR=out.ps\nHPGL=out.plt\n");
    for (const Device device : {Device::Printer, Device::Plotter}) {
        Workstation station(device);
        ASSERT_EQ(station.info().max_x, 24575);
        ASSERT_EQ(station.info().max_y, 32767);
        // Fills the upper left quarter, because y grows upward. The line along the top edge then
        // shows on the plotter which way the page was turned.
        station.bar({0, 16384, 12287, 32767});
        station.polyline({{{0, 32767}, {24575, 32767}}});
        station.close();
    }
    const Ink page = render_postscript(false);
    EXPECT_GT(page.share(0, 0, 0.5, 0.5), 0.99);
    EXPECT_NEAR(page.share(0, 0, 1, 1), 0.25, 0.01);
    // The top edge from (0, 32767) to (24575, 32767) is plotted from (0,0) to (0,7500): the page's
    // x has become the plotter's y, and its top lies at plotter x = 0.
    EXPECT_THAT(folder_.read("out.plt"), testing::HasSubstr("PU0,0;PD0,7500;"));
}

TEST_F(Output, ThePlotterLeavesOutWhatLaterAreasHide) {
    configure("ORIENTATION=LANDSCAPE\nHPGL=out.plt\n");
    constexpr int step = 2048; // 625 units of the plotter
    Workstation plotter(Device::Plotter);
    plotter.polyline({{{0, step}, {4 * step, step}, {4 * step, 0}}});
    plotter.polyline({{{2 * step, 0}, {2 * step, 2 * step}}});
    plotter.text({step, step}, "a");
    plotter.set_fill_style({.colour = 0});
    // An area in colour 0 plots nothing itself but hides what was drawn before it between x = 625
    // and 1250. The first line is split there, while the upright on the area's edge and the text
    // vanish. The diagonal comes later and stays whole.
    plotter.bar({step, 0, 2 * step, 2 * step});
    plotter.polyline({{{step, 0}, {2 * step, step}}});
    plotter.close();
    EXPECT_EQ(folder_.read("out.plt"), "IN;PA;\r\nPU;SP1;\r\n"
                                       "PU0,625;PD625,625;\r\n"
                                       "PU1250,625;PD2500,625,2500,0;\r\n"
                                       "PU625,0;PD1250,625;\r\n"
                                       "PU;SP0;\r\n");
}

TEST_F(Output, AMetafileIsAChainOfElements) {
    configure("");
    Workstation station(Device::Metafile);
    test::draw_test_card(station);
    // 9000 points of 4 bytes are 36000 bytes, more than the 32767 that a 15-bit length can hold.
    // In the file x is counted from the middle, so 16383 + 0x1234 is stored as 0x1234.
    station.polyline(std::vector<Point>(9000, {32767 / 2 + 0x1234, 0x0567})); // needs two partitions
    station.close();

    const std::string file = folder_.read("metafile.cgm");
    std::size_t position = 0;
    const auto word = [&] {
        // Advances first and then reads the two bytes passed over, high byte first. Reading beyond
        // the end throws from at().
        return position += 2, std::uint8_t(file.at(position - 2)) << 8 | std::uint8_t(file.at(position - 1));
    };
    std::vector<int> delimiters;
    std::string last_polyline;
    while (position < file.size()) {
        // A header packs the class in 4 bits, the id in 7 and the length in 5: 0x20C8 is class 2,
        // id 6 with 8 bytes.
        const int header = word(), element_class = header >> 12, id = header >> 5 & 127;
        std::string parameters;
        // A length of 31 announces length words of their own, where the top bit says that another
        // partition follows. The short form never has that bit and leaves after one round.
        for (int length = (header & 31) < 31 ? header & 31 : word();; length = word()) {
            parameters += file.substr(position, length & 0x7FFF);
            // Data of odd length is followed by a padding byte. The flag 0x8000 is even, so length
            // % 2 may be taken with it still set.
            position += (length & 0x7FFF) + length % 2;
            if (length < 0x8000)
                break;
        }
        if (element_class == 0)
            delimiters.push_back(id);
        if (element_class == 4 && id == 1)
            last_polyline = parameters;
    }
    EXPECT_EQ(position, file.size());
    // Begin metafile, begin picture, begin picture body, end picture, end metafile.
    EXPECT_THAT(delimiters, ElementsAre(1, 3, 4, 5, 2));
    EXPECT_EQ(last_polyline.size(), 9000u * 4);
    EXPECT_THAT(last_polyline, EndsWith("\x12\x34\x05\x67"));
}

TEST_F(Output, APortraitMetafileIsWidenedToSixteenByNine) {
    configure("METAORIENTATION=PORTRAIT\n");
    Workstation(Device::Metafile).close();
    // The size 10 must be given, since the literal contains zero bytes and would otherwise end at
    // the first. The width of 58251 over the height of 32767 is 16 to 9.
    const std::string extent_element("\x20\xC8\x8E\x3B\x00\x00\x71\xC6\x7F\xFF", 10); // (-29125, 0), (29126, 32767)
    EXPECT_THAT(folder_.read("metafile.cgm"), testing::HasSubstr(extent_element));
}

TEST_F(Output, PrinterAndPlotterGoToTheirPortsByDefault) {
    print_card(Device::Printer); // with the installation's own cgi.cfg
    print_card(Device::Plotter);
    EXPECT_THAT(folder_.list("spool"), testing::UnorderedElementsAre(EndsWith(".ps"), EndsWith(".plt")));
}

TEST_F(Output, FiguresWithoutExtentLeaveThePageBlank) {
    configure("PSCOLOR=out.ps\nHPGL=out.plt\nMETAOUTPUT=out.cgm\n");
    const auto page = [&](Device device, bool with_figures) {
        Workstation station(device);
        if (with_figures) {
            station.set_line_style({.width = 300});
            station.polyline({});
            station.polyline({{{5000, 5000}}});
            station.fill_area({});
            station.fill_area({{{5000, 5000}, {9000, 9000}}});
            station.pie({{5000, 5000}, 0, 0});
            station.pie({{5000, 5000}, 0, 4000}, {0, 900});
            station.pie({{5000, 5000}, 4000, 4000}, {900, 900});
            station.text({5000, 5000}, "");
            station.set_clip({9000, 9000, 8000, 8000});
            // The clip's top is at 9000 and the text starts at 9100, so none of it may show.
            station.text({9000, 9100}, "x");
        }
        station.close();
        return folder_.read(device == Device::Printer ? "out.ps" : device == Device::Plotter ? "out.plt" : "out.cgm");
    };
    for (const Device device : {Device::Printer, Device::Plotter, Device::Metafile})
        EXPECT_TRUE(page(device, true) == page(device, false)) << int(device);
}

TEST_F(Output, ABrokenJobLeavesTheOldFile) {
    configure("PSCOLOR=out.ps\n");
    folder_.write("out.ps", "old");
    {
        Workstation abandoned(Device::Printer);
        test::draw_test_card(abandoned);
    }
    {
        const test::DiskLimit full(4096);
        // The disk fills up in the middle of the job. The list below shows that no partial file is
        // left next to the old one.
        EXPECT_EQ(failure_of_printing(), Result::DeviceNotReady);
    }
    EXPECT_EQ(folder_.read("out.ps"), "old");
    EXPECT_THAT(folder_.list(), ElementsAre("cgi.cfg", "out.ps"));
}

TEST_F(Output, AWrongConfigurationSaysWhatIsWrong) {
    folder_.write("odd.drv", "BRAILLE   PRINTER   ");
    // In turn: a name with no driver, a driver whose file is absent, the plotter's driver used as
    // a printer, a driver file with unusable contents, and output to a folder that does not exist.
    // The spaces and small letters in the fourth must not keep its line from being recognised.
    const std::pair<std::string, Result> cases[] = {
        {"PRINTER=OTHER\n", Result::DriverNotInstalled},
        {"PRINTER=GONE\nDRIVER=gone.drv\n", Result::DriverNotFound},
        {"PRINTER=HPGL\n", Result::InvalidDriver},
        {" printer = odd\nDRIVER=odd.drv\n", Result::InvalidDriver},
        {"PSCOLOR=nowhere\\out.ps\n", Result::CannotRedirect},
    };
    for (const auto& [lines, result] : cases) {
        configure(lines);
        EXPECT_EQ(failure_of_printing(), result) << lines;
    }
    EXPECT_THROW(Workstation(Device::Printer, "C:\\NOWHERE"), Failure);
}

} // namespace
} // namespace nuv::kit
