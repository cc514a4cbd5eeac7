/*
 * Builds a typeface for code page 437 out of pen strokes. One Hershey file gives the glyphs for '
 * ' to '~'. From these, marked letters are made by laying strokes over plain ones, and further
 * signs by shrinking, turning or joining. The remaining characters are copied from a Greek and a
 * mathematical font or drawn from number lists in the tables below. stroke_typeface() runs these
 * steps in order, and the Latin glyphs must be read first because the marked and derived ones are
 * made of them.
 */
#include "package/fontmaker/stroke_fonts.hpp"

#include "platform/machine/code_page.hpp"

#include <fstream>
#include <sstream>

namespace nuv::fontmaker {

namespace {

// The height of small letters above the base line. without_dot() uses it to tell a dot from a
// stem, and upside_down() turns signs within it.
constexpr double x_height = 14;

// Figures that are drawn here are written as pairs of numbers, with ";" where the pen is lifted.

// Accents stand on the middle of a letter's top, the other marks on the middle of its base line.
struct Mark {
    std::string_view figures;
    bool is_accent = true;
};
// The numbers are offsets from the point that marked() chooses. Over a letter 14 high this stroke
// runs from y = 17 to y = 21, which leaves a gap of 3.
constexpr Mark acute{"-2 3 3 7"};
constexpr Mark grave{"2 3 -3 7"};
constexpr Mark circumflex{"-4 3 0 7 4 3"};
constexpr Mark diaeresis{"-4 4 -3 5 -2 4 -3 3 -4 4; 2 4 3 5 4 4 3 3 2 4"};
constexpr Mark ring{"-1 2 -2 3 -2 5 -1 6 1 6 2 5 2 3 1 2 -1 2"};
constexpr Mark tilde{"-5 3 -4 5 -2 6 2 3 4 4 5 6"};
constexpr Mark cedilla{"1 0 0 -3 2 -3 3 -5 1 -7 -2 -7", false};
constexpr Mark upright_bar{"1 18 1 -4", false};
constexpr Mark two_bars{"-5 9 5 9; -5 5 5 5", false};

// The character at each index of `characters` is the letter at the same index of `letters` with
// the mark added. The two must be equally long, as the loop counts by `letters` alone.
struct MarkedLetter {
    std::u32string_view characters;
    std::string_view letters;
    Mark mark;
};

struct DrawnSign {
    char32_t character;
    double advance;
    std::string_view figures;
};

// clang-format off
constexpr MarkedLetter marked_letters[] = {
    {U"áéíóúÉ",    "aeiouE",    acute},
    {U"àèìòù",     "aeiou",     grave},
    {U"âêîôû",     "aeiou",     circumflex},
    {U"äëïöüÿÄÖÜ", "aeiouyAOU", diaeresis},
    {U"åÅ",        "aA",        ring},
    {U"ñÑ",        "nN",        tilde},
    {U"çÇ",        "cC",        cedilla},
    {U"¢",         "c",         upright_bar},
    {U"¥",         "Y",         two_bars},
};

constexpr DrawnSign drawn_signs[] = {
    {U'^', 18, "3 13 9 21 15 13"},
    {U'≤', 24, "20 20 4 12 20 4; 4 0 20 0"},
    {U'≥', 24, "4 20 20 12 4 4; 4 0 20 0"},
    {U'≈', 24, "3 11 5 13 8 14 16 11 19 12 21 14; 3 4 5 6 8 7 16 4 19 5 21 7"},
    {U'«', 20, "9 13 3 7 9 1; 16 13 10 7 16 1"},
    {U'»', 20, "4 13 10 7 4 1; 11 13 17 7 11 1"},
    {U'¬', 24, "4 11 20 11 20 5"},
    {U'⌐', 24, "20 11 4 11 4 5"},
    {U'£', 20, "16 18 14 21 11 21 8 19 7 16 7 4 4 0 17 0; 3 11 12 11"},
    {U'ß', 20, "4 0 4 17 6 20 10 21 13 20 15 17 14 14 10 12 14 11 17 8 17 3 14 0 9 0"},
};
// clang-format on

/// Characters of the code page, and the codes that they have in the Greek and in the mathematical font.
constexpr std::u32string_view greek_letters = U"αΓπΣσµτΦΘΩδφε";
// Paired by position with the characters above, so both strings must change together: Γ is 'C', Σ
// is 'R' and σ is 'r' in the Greek file.
constexpr std::string_view greek_codes = "aCpRrlsUHXdue";
constexpr std::u32string_view maths_signs = U"±·∙≡∞°√∩÷";
// '$' stands twice because both · and ∙ take the same glyph.
constexpr std::string_view maths_codes = "!$$@_`bgx";

/// A line of a Hershey file: five columns of glyph number, three of count, then pairs of coordinates as letters round
/// 'R', y downwards. The first pair is the cell's left and right edge, and " R" lifts the pen.
Glyph parse_hershey_line(std::string_view line) {
    constexpr std::size_t first_pair = 8;
    // Subtracting from this turns y upwards and puts the base line at 0. 'R' is 82, so the base
    // line is 91, and a point at 'F' (70) gets y = 91 - 70 = 21, the height of a capital.
    constexpr int base_line = 'R' + 9;
    // Coordinates become distances from the cell's left edge. With the edges "JZ" (74 and 90) the
    // advance is 16, and a point at 'R' gets x = 8. at() throws on a line too short to hold the
    // edges.
    const int left = static_cast<unsigned char>(line.at(first_pair));
    Glyph glyph{.advance = double(line.at(first_pair + 1) - left)};
    bool pen_is_up = true;
    for (std::size_t i = first_pair + 2; i + 1 < line.size(); i += 2) {
        // A figure is opened at the first point after a lift, not at the lift itself. So a lift at
        // the end of the line leaves no empty figure behind, which bounds_of() could not take as
        // the first one.
        if (line[i] != ' ' && pen_is_up)
            glyph.figures.emplace_back();
        pen_is_up = line[i] == ' ';
        if (!pen_is_up)
            glyph.figures.back().push_back({double(line[i] - left), double(base_line - line[i + 1])});
    }
    return glyph;
}

// Line n, counted from 0, holds the glyph of code ' ' + n, so 95 lines are needed and any after
// them are ignored. A file that does not open fails at the first getline() and gives the same
// error as one that is too short.
Typeface read_hershey_font(const std::string& folder, std::string_view name) {
    const std::string path = folder + "/" + std::string(name) + ".jhf";
    std::ifstream file(path);
    Typeface typeface;
    std::string line;
    for (char code = ' '; code <= '~'; ++code) {
        if (!std::getline(file, line))
            throw std::runtime_error("cannot read " + path);
        typeface[code] = parse_hershey_line(line);
    }
    return typeface;
}

// Every stretch between semicolons becomes a figure, even one without numbers, so the tables must
// not hold blank stretches. Marks leave the advance at 0, and overlaid() then keeps the letter's
// own.
Glyph drawn(std::string_view figures, double advance = 0) {
    Glyph glyph{.advance = advance};
    std::istringstream text{std::string(figures)};
    for (std::string figure; std::getline(text, figure, ';');) {
        std::istringstream numbers(figure);
        Path& path = glyph.figures.emplace_back();
        for (Vertex v; numbers >> v.x >> v.y;)
            path.push_back(v);
    }
    return glyph;
}

Glyph moved(const Glyph& glyph, Vertex move) {
    return transformed(glyph, {1, 1}, move);
}

// Drops the figures that lie wholly at y = 13 or above. A stem that starts at the base line stays,
// even where it reaches just as high.
Glyph without_dot(Glyph letter) {
    std::erase_if(letter.figures, [](const Path& figure) { return kit::vertical_range(figure).low >= x_height - 1; });
    return letter;
}

/// The middle of a letter's top, which in a slanted letter lies right of its cell's middle.
Vertex top_of(Glyph letter) {
    // Only points in the upper third count: for a capital 21 high, those from y = 14 up. Taking
    // the whole letter would pull the accent of a slanted one to the left.
    const double top = bounds_of(letter).high.y;
    for (Path& figure : letter.figures)
        std::erase_if(figure, [&](Vertex v) { return v.y < top * 2 / 3; });
    // Figures that lay wholly below the limit are empty now and must go before bounds_of() reads
    // the first point of the first figure.
    std::erase_if(letter.figures, [](const Path& figure) { return figure.empty(); });
    const Bounds bounds = bounds_of(letter);
    return {(bounds.low.x + bounds.high.x) / 2, top};
}

Glyph marked(const Glyph& letter, Mark mark) {
    return overlaid(letter,
                    moved(drawn(mark.figures), mark.is_accent ? top_of(letter) : Vertex{letter.advance / 2, 0}));
}

/// The second glyph after the first, reaching back into it.
Glyph joined(const Glyph& first, const Glyph& second, double overlap) {
    // With advances 20 and 18 and an overlap of 7, the second glyph starts at x = 13 and the whole
    // is 31 wide. The greater advance that overlaid() sets is therefore replaced.
    Glyph both = overlaid(first, moved(second, {first.advance - overlap, 0}));
    both.advance = first.advance - overlap + second.advance;
    return both;
}

constexpr double small_size = 0.6;

Glyph lowered(const Glyph& glyph) {
    return transformed(glyph, {small_size, small_size});
}

// The shift is 21 * 0.4 = 8.4, so a shrunken capital, 12.6 high, again ends at 21.
Glyph raised(const Glyph& glyph) {
    return moved(lowered(glyph), {0, cap_height * (1 - small_size)});
}

// Digits 20 wide shrink to 12. With the bar that makes 12 - 7 + 14 = 19, and with the denominator
// 19 - 4 + 12 = 27.
Glyph fraction(const Glyph& numerator, const Glyph& denominator) {
    return joined(joined(raised(numerator), drawn("0 0 14 21", 14), 7), lowered(denominator), 4);
}

// Half a turn: x becomes advance - x, and y becomes 14 - y. A sign from 0 to 21 then hangs from 14
// down to -7, below the base line.
Glyph upside_down(const Glyph& glyph) {
    return transformed(glyph, {-1, -1}, {glyph.advance, x_height});
}

// Adds an empty glyph when the code has none yet. value() throws for a character outside the code
// page. References to other glyphs stay valid meanwhile, because a map does not move its elements.
Glyph& at(Typeface& typeface, char32_t character) {
    return typeface[machine::from_unicode(character).value()];
}

// The 'i' loses its dot first, since the accent takes its place and would otherwise be set above
// the dot.
void add_marked_letters(Typeface& face) {
    for (const auto& [characters, letters, mark] : marked_letters)
        for (std::size_t i = 0; i < letters.size(); ++i)
            at(face, characters[i]) = marked(letters[i] == 'i' ? without_dot(face['i']) : face[letters[i]], mark);
}

void add_derived_signs(Typeface& face) {
    at(face, U'½') = fraction(face['1'], face['2']);
    at(face, U'¼') = fraction(face['1'], face['4']);
    at(face, U'²') = raised(face['2']);
    at(face, U'ⁿ') = raised(face['n']);
    at(face, U'ª') = raised(face['a']);
    at(face, U'º') = raised(face['o']);
    at(face, U'¿') = upside_down(face['?']);
    at(face, U'¡') = upside_down(face['!']);
    at(face, U'æ') = joined(face['a'], face['e'], 7);
    at(face, U'Æ') = joined(face['A'], face['E'], 6);
    at(face, U'₧') = joined(face['P'], face['t'], 3);
    at(face, U'ƒ') = face['f'];
}

// The lender's at() throws if its font lacks a code, whereas the borrowing face gains a glyph
// where it had none.
void borrow(Typeface& face, std::u32string_view characters, const Typeface& lender, std::string_view codes) {
    for (std::size_t i = 0; i < codes.size(); ++i)
        at(face, characters[i]) = lender.at(codes[i]);
}

} // namespace

Typeface stroke_typeface(const std::string& folder, std::string_view latin_name, std::string_view greek_name) {
    Typeface face = read_hershey_font(folder, latin_name);
    add_marked_letters(face);
    add_derived_signs(face);
    borrow(face, greek_letters, read_hershey_font(folder, greek_name), greek_codes);
    borrow(face, maths_signs, read_hershey_font(folder, "mathlow"), maths_codes);
    // These come last, so that the '^' drawn here replaces the one read from the Latin file.
    for (const DrawnSign& sign : drawn_signs)
        at(face, sign.character) = drawn(sign.figures, sign.advance);
    return face;
}

} // namespace nuv::fontmaker
