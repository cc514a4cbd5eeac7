// Makes the font files of drive N: from the Hershey and DejaVu fonts. The build runs it.

#include "package/fontmaker/font_writer.hpp"
#include "package/fontmaker/outline_fonts.hpp"
#include "package/fontmaker/stroke_fonts.hpp"

#include <cstdio>
#include <fstream>

namespace nuv::fontmaker {

namespace {

// `width` reaches the file only through its horizontal_scale, not through the points. So
// "vndrn02.f91" holds the same points as "vcmrn02.f91", and only the factor 1.15 in its head makes
// its letters broader.
struct StrokeFont {
    const char* file_name;
    const char* latin;
    const char* greek;
    double width = 1;
};

// One source may serve several rows: `style` decides whether holes are cut into the contours round
// them, and `width` scales the result as it does for stroke fonts.
struct OutlineFont {
    const char* file_name;
    const char* source;
    FontStyle style;
    Repertoire repertoire;
    double width = 1;
};

// clang-format off
constexpr StrokeFont stroke_fonts[] = {
    {"vsmrn02.f91", "rowmans",   "greeks"},       // simplex roman, and duplex when drawn with a wide pen
    {"vcmrn02.f91", "timesr",    "greekc"},       // complex roman
    {"vtrmn02.f91", "timesrb",   "greekc"},       // triplex roman
    {"vndrn02.f91", "timesr",    "greekc", 1.15}, // index roman: broad, to stay legible when small
    {"vcmri02.f91", "timesi",    "greekc"},       // complex italic
    {"vtrmi02.f91", "timesib",   "greekc"},       // triplex italic
    {"vsscn02.f91", "scripts",   "greeks"},       // simplex script
    {"vcscn02.f91", "scriptc",   "greekc"},       // complex script
    {"vgoen02.f91", "gothiceng", "greekc"},       // English gothic
};

constexpr OutlineFont outline_fonts[] = {
    {"pssfm02.f91", "DejaVuSans.ttf",       FontStyle::Filled,  Repertoire::Text},
    {"pssbm02.f91", "DejaVuSans-Bold.ttf",  FontStyle::Filled,  Repertoire::Text},
    {"psebm03.f91", "DejaVuSerif-Bold.ttf", FontStyle::Filled,  Repertoire::Text, 0.85},
    {"psebm02.f91", "DejaVuSerif-Bold.ttf", FontStyle::Filled,  Repertoire::Text},
    {"pseft02.f91", "DejaVuSerif.ttf",      FontStyle::Filled,  Repertoire::Text},
    {"oseft02.f91", "DejaVuSerif-Bold.ttf", FontStyle::Outline, Repertoire::Text},
    {"pf.res",      "DejaVuSans.ttf",       FontStyle::Filled,  Repertoire::Symbols},
    {"pf.otl",      "DejaVuSans.ttf",       FontStyle::Outline, Repertoire::Symbols},
};
// clang-format on

struct Folders {
    std::string hershey, dejavu, output;
};

// Replaces a file that is already there, but does not create its folder. Binary mode keeps a
// coordinate byte of 10 from being written as a line end on systems that translate those.
void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing comes before the test because buffered bytes may reach the disk only now. A failure
    // to open, write or close leaves the stream in a failed state, so one test covers all three.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

// Each file is written as soon as its font is made, so an exception leaves the earlier files in
// place and the later ones unmade.
void make_fonts(const Folders& folders) {
    for (const StrokeFont& font : stroke_fonts) {
        const Typeface typeface = stroke_typeface(folders.hershey, font.latin, font.greek);
        write_file(folders.output + "/" + font.file_name, font_file(typeface, FontStyle::Stroke, font.width));
    }
    for (const OutlineFont& font : outline_fonts) {
        Typeface typeface = outline_typeface(folders.dejavu + "/" + font.source, font.repertoire);
        // Only filled fonts need their holes joined to the ink. In an outline font the cuts would
        // be drawn as lines across the letters.
        if (font.style == FontStyle::Filled)
            for (auto& [code, glyph] : typeface)
                glyph = with_holes_cut_in(glyph);
        write_file(folders.output + "/" + font.file_name, font_file(typeface, font.style, font.width));
    }
}

} // namespace

} // namespace nuv::fontmaker

int main(int argc, char** argv) {
    // The program's own name counts as the first argument, so three folders make four.
    if (argc != 4) {
        std::fputs("usage: fontmaker HERSHEY-FOLDER DEJAVU-FOLDER OUTPUT-FOLDER\n", stderr);
        return 1;
    }
    try {
        nuv::fontmaker::make_fonts({.hershey = argv[1], .dejavu = argv[2], .output = argv[3]});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fontmaker: %s\n", error.what());
        return 1;
    }
}
