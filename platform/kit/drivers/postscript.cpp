/*
 * Gathers PostScript commands in a string as lines, areas and characters are put down, and wraps
 * them in header, prolog and page setup once the page is asked for. Coordinates go out in device
 * units, and the setup's single transformation turns and scales them, so the marks themselves
 * never depend on the orientation. Colour and width are written only when they change, which works
 * because the last values are remembered and the prolog's `t` restores the state it alters.
 */
#include "platform/kit/drivers/postscript.hpp"

#include "platform/machine/code_page.hpp"
#include "platform/machine/glyphs.hpp"

#include <utility>

namespace nuv::kit {

namespace {

/// The fixed font is Courier, stretched to a cell of 16 dots with capitals of 20.
constexpr std::string_view prolog = R"(%%BeginProlog
/Nuv 16 dict def Nuv begin
/m /moveto load def
/l /lineto load def
/s /stroke load def
/f /eofill load def
/w /setlinewidth load def
/cap /setlinecap load def
/h { moveto lineto stroke } bind def
/c { 3 { 255 div 3 1 roll } repeat setrgbcolor } bind def
/t { gsave matrix astore concat 0 0 moveto ( ) dup 0 4 -1 roll put show grestore } bind def
end
%%EndProlog
%%BeginSetup
/Courier findfont dup length dict begin
{ 1 index /FID ne { def } { pop pop } ifelse } forall
/Encoding ISOLatin1Encoding def
currentdict end /Courier-Latin1 exch definefont pop
%%EndSetup
%%Page: 1 1
save Nuv begin
/Courier-Latin1 findfont [26.67 0 0 34 0 0] makefont setfont
1 setlinecap 1 setlinejoin
)";

std::string operands(Vertex vertex) {
    const Point point = to_point(vertex);
    return std::to_string(point.x) + ' ' + std::to_string(point.y) + ' ';
}

bool is_latin1_letter(char32_t code) {
    return (code > 0x20 && code < 0x7F) || (code > 0xA0 && code <= 0xFF);
}

} // namespace

std::string PostScriptDriver::document() const {
    std::string text = "%!PS-Adobe-3.0\n"
                       "%%Creator: NUV:GRAPHICS\n"
                       "%%LanguageLevel: 2\n"
                       "%%BoundingBox: 28 36 568 756\n"
                       "%%DocumentNeededResources: font Courier\n"
                       "%%Pages: 1\n";
    text += job().landscape ? "%%Orientation: Landscape\n" : "%%Orientation: Portrait\n";
    text += "%%EndComments\n";
    text += prolog;
    text += job().landscape ? "568 36 translate 90 rotate\n" : "28 36 translate\n";
    // The long side's 32768 units become 720 points and the short side's 24576 become 540, which
    // fills the bounding box: 28 + 540 = 568 and 36 + 720 = 756.
    text += "720 32768 div dup scale\n";
    return text + body_ + "end restore showpage\n%%EOF\n";
}

void PostScriptDriver::clear(Colour) {
    body_.clear();
    // The commands that set these went with the body, so the next mark must write them again.
    colour_.reset();
    width_.reset();
}

void PostScriptDriver::put_line(const Path& line, Pen pen) {
    use_pen(pen);
    put_path(line);
    put("s\n");
}

void PostScriptDriver::put_strokes(std::span<const Segment> strokes, Pen pen) {
    use_pen(pen);
    // Round caps would lengthen each stroke by half its width. They are switched back on
    // afterwards because `put_line` counts on them.
    put("0 cap\n");
    // The `moveto` in `h` takes the topmost pair, so a stroke's end is pushed before its start.
    for (const Segment& stroke : strokes)
        put(operands(stroke.to) + operands(stroke.from) + "h\n");
    put("1 cap\n");
}

void PostScriptDriver::put_area(const Path& area, Colour colour) {
    use_colour(colour);
    put_path(area);
    // `f` closes the outline itself and fills by the even-odd rule, so doubly covered parts stay
    // empty.
    put("f\n");
}

bool PostScriptDriver::put_character(const Character& character) {
    const char32_t code = machine::to_unicode(character.code);
    // On false, `PageDriver::character` draws the glyph as filled blocks instead.
    if (!is_latin1_letter(code))
        return false;
    use_colour(character.colour);
    const Vertex along = to_vertex(character.along) * character.dot;
    // The code goes first because `t` takes the six matrix numbers above it before it rolls the
    // code up.
    put(std::to_string(unsigned{code}) + ' ');
    for (const double entry : {along.x, along.y, -along.y, along.x})
        put(std::to_string(entry) + ' ');
    put(operands(character.at(0, machine::glyph_height - machine::glyph_ascent)) + "t\n");
    return true;
}

void PostScriptDriver::put_path(const Path& path) {
    for (std::size_t i = 0; i < path.size(); ++i)
        put(operands(path[i]) + (i == 0 ? "m\n" : "l\n"));
}

void PostScriptDriver::use_colour(Colour colour) {
    // An empty `colour_` equals no colour, so the first use always writes one.
    if (std::exchange(colour_, colour) == colour)
        return;
    if (job().monochrome)
        return put(colour == 0 ? "1 setgray\n" : "0 setgray\n");
    const auto [red, green, blue] = paper_colour(colour);
    put(std::to_string(red) + ' ' + std::to_string(green) + ' ' + std::to_string(blue) + " c\n");
}

void PostScriptDriver::use_pen(Pen pen) {
    use_colour(pen.colour);
    if (std::exchange(width_, pen.width) != pen.width)
        put(std::to_string(pen.width) + " w\n");
}

} // namespace nuv::kit
