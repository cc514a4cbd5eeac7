/*
 * Turns the contours of a TrueType font into a typeface of straight-sided figures at a common
 * capital height, and joins holes to the ink round them for filled fonts. outline_typeface chooses
 * a character for each code; TrueTypeFont loads it and has FreeType call the steps of Tracer,
 * which collect its contours. with_holes_cut_in is a separate, later step that tells holes from
 * ink by their direction. The area and cutting code relies on each contour ending at its first
 * point, as FreeType's decomposition leaves it.
 */
#include "package/fontmaker/outline_fonts.hpp"

#include "platform/machine/code_page.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

namespace nuv::fontmaker {

namespace {

/// The symbol fonts from code 32 on, a row of the font table to a line.
constexpr std::u32string_view symbols = U" ●■▲▼◆◀▶★✚✖✦✱♠♣♥"
                                        U"♦○□△▽◇◁▷☆◐◑◒◓◧◨◉"
                                        U"←↑→↓↔↕↖↗↘↙⇐⇑⇒⇓⇔➔"
                                        U"✓✗☐☑☒☺☹☼☾☁☂❄♀♂⚠⚑"
                                        U"☎✉✂✎✈⌂☚☛♪♫©®™§¶†"
                                        U"‡€£¥¢‰°′″…•➊➋➌➍➎"
                                        U"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠ"
                                        U"ΡΣΤΥΦΧΨΩαβγδεζηθ"
                                        U"ικλμνξοπρστυφχψω"
                                        U"±×÷≠≈≡≤≥∞√∑∏∫∂∇∝"
                                        U"∈∉⊂⊃∪∩∧∨¬∀∃∅∠⊥∴⊕";

constexpr int first_code = ' ';
constexpr int last_code = 255;

/// Gathers contours from FreeType, in its font units, as chords.
struct Tracer {
    // The furthest that a chord may lie from its curve, in font units.
    double tolerance;
    std::vector<Path> contours;

    static Vertex vertex(const FT_Vector* point) { return {double(point->x), double(point->y)}; }

    // Starts a contour; the other steps extend the last one and so need this call first, which
    // FreeType makes for each contour. Returning 0 lets the decomposition go on.
    static int move_to(const FT_Vector* to, void* self) {
        static_cast<Tracer*>(self)->contours.push_back({vertex(to)});
        return 0;
    }

    static int line_to(const FT_Vector* to, void* self) {
        static_cast<Tracer*>(self)->contours.back().push_back(vertex(to));
        return 0;
    }

    static int conic_to(const FT_Vector* control, const FT_Vector* to, void* self) {
        static_cast<Tracer*>(self)->add_parabola(vertex(control), vertex(to));
        return 0;
    }

    /// TrueType has no cubic curves.
    static int cubic_to(const FT_Vector*, const FT_Vector*, const FT_Vector*, void*) { return FT_Err_Invalid_Outline; }

    void add_parabola(Vertex control, Vertex to) {
        const Vertex from = contours.back().back(), bend = from - control * 2 + to;
        // With n chords the curve strays from them by at most |bend| / (4 n²), so this n keeps
        // within the tolerance. A bend of 400 units at a tolerance of 5.12 gives 1 + int(4.42) = 5
        // chords, which stray by 4 units.
        const int chords = 1 + int(std::sqrt(std::hypot(bend.x, bend.y) / (4 * tolerance)));
        for (int i = 1; i <= chords; ++i) {
            const double t = double(i) / chords;
            contours.back().push_back(from * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + to * (t * t));
        }
    }
};

class TrueTypeFont {
public:
    explicit TrueTypeFont(const std::string& path) {
        FT_Library library = nullptr;
        const bool started = FT_Init_FreeType(&library) == 0;
        // The library is handed over before the test, so that it is released even when the face
        // cannot be opened and the constructor throws.
        library_.reset(library);
        if (!started || FT_New_Face(library, path.c_str(), 0, &face_) != 0)
            throw std::runtime_error("cannot read " + path);
    }

    // Index 0 is FreeType's answer for a character that the font lacks.
    bool has(char32_t character) const { return FT_Get_Char_Index(face_, character) != 0; }

    /// In the font's own units.
    Glyph glyph(char32_t character) {
        static constexpr FT_Outline_Funcs steps{Tracer::move_to, Tracer::line_to, Tracer::conic_to, Tracer::cubic_to};
        // The tolerance is a 400th of the em: 5.12 units in a font of 2048 units to the em.
        Tracer tracer{.tolerance = face_->units_per_EM / 400.0};
        if (FT_Load_Char(face_, character, FT_LOAD_NO_SCALE) != 0 ||
            FT_Outline_Decompose(&face_->glyph->outline, &steps, &tracer) != 0)
            throw std::runtime_error("cannot trace character " + std::to_string(unsigned{character}));
        // Fewer than three points enclose no area.
        std::erase_if(tracer.contours, [](const Path& contour) { return contour.size() < 3; });
        return {double(face_->glyph->advance.x), std::move(tracer.contours)};
    }

private:
    // Releasing the library also releases the face, which therefore needs no deleter of its own.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    FT_Face face_ = nullptr; ///< belongs to the library
};

char32_t character_of(int code, Repertoire repertoire) {
    if (repertoire == Repertoire::Text)
        return machine::to_unicode(char(code));
    // Code 33 gives symbols[1], the filled circle. Codes past the end of the table become spaces.
    return std::size_t(code - first_code) < symbols.size() ? symbols[code - first_code] : U' ';
}

/// Negative for a clockwise contour.
double signed_area(const Path& contour) {
    double twice = 0;
    // Sums the edges between neighbouring points only, so the contour must repeat its first point
    // at the end. The square (0,0), (1,0), (1,1), (0,1), (0,0) gives +1.
    for (std::size_t i = 1; i < contour.size(); ++i)
        twice += contour[i - 1].x * contour[i].y - contour[i].x * contour[i - 1].y;
    return twice / 2;
}

// A place is inside when an odd number of the contour's crossings at its height lie to its left.
bool encloses(const Path& contour, Vertex place) {
    std::vector<double> crossings;
    kit::find_crossings(contour, place.y, crossings);
    return std::count_if(crossings.begin(), crossings.end(), [&](double x) { return x < place.x; }) % 2 == 1;
}

double dot(Vertex a, Vertex b) {
    return a.x * b.x + a.y * b.y;
}

/// A cut from a hole's vertex to a place on the outer contour's edge that ends at `edge_end`.
struct Cut {
    double squared_length = HUGE_VAL;
    std::size_t hole = 0, vertex = 0, edge_end = 0;
    Vertex place;
};

/// The shortest cut of all, which therefore crosses nothing but ink.
Cut shortest_cut(const Path& outer, const std::vector<Path>& holes) {
    Cut best;
    for (std::size_t hole = 0; hole < holes.size(); ++hole) {
        for (std::size_t vertex = 0; vertex < holes[hole].size(); ++vertex) {
            for (std::size_t end = 1; end < outer.size(); ++end) {
                const Vertex from = holes[hole][vertex], edge = outer[end] - outer[end - 1];
                // Where the nearest place lies along the edge: 0 at its start, 1 at its end,
                // clamped below to stay on it. For the edge (0,0) to (10,0) and the vertex (4,3)
                // the share is 0.4, the place (4,0) and the squared length 9. The lower bound
                // keeps an edge of no length from dividing by zero.
                const double share = dot(from - outer[end - 1], edge) / std::max(dot(edge, edge), 1e-9);
                const Vertex place = outer[end - 1] + edge * std::clamp(share, 0.0, 1.0);
                if (const double squared = dot(place - from, place - from); squared < best.squared_length)
                    best = {squared, hole, vertex, end, place};
            }
        }
    }
    return best;
}

// Makes each hole a detour of `outer`. With outer A B C A, hole h0 h1 h2 h0 and a cut from h1 to P
// on AB, the result is A P h1 h2 h0 h0 h1 P B C A. The cut is walked both ways and so has no area.
// The search is repeated after each hole, since the next cut may end on one already joined.
void cut_in(Path& outer, std::vector<Path> holes) {
    while (!holes.empty()) {
        const Cut cut = shortest_cut(outer, holes);
        // This refers into `holes`, so the hole may be erased only after the detour has copied its
        // points.
        const Path& hole = holes[cut.hole];
        Path detour{cut.place};
        detour.insert(detour.end(), hole.begin() + cut.vertex, hole.end());
        detour.insert(detour.end(), hole.begin(), hole.begin() + cut.vertex + 1);
        detour.push_back(cut.place);
        outer.insert(outer.begin() + cut.edge_end, detour.begin(), detour.end());
        holes.erase(holes.begin() + cut.hole);
    }
}

} // namespace

Typeface outline_typeface(const std::string& path, Repertoire repertoire) {
    TrueTypeFont font(path);
    // The top of H lands on cap_height. One factor for both axes keeps the letters' proportions.
    const double scale = cap_height / bounds_of(font.glyph(U'H')).high.y;
    Typeface typeface;
    for (int code = first_code; code <= last_code; ++code)
        if (const char32_t character = character_of(code, repertoire); font.has(character))
            typeface[char(code)] = transformed(font.glyph(character), {scale, scale});
    return typeface;
}

Glyph with_holes_cut_in(Glyph glyph) {
    // Taken from the smallest up, each hole goes to the innermost contour round it that runs the other way.
    std::vector<Path> contours = std::exchange(glyph.figures, {}), holes;
    std::sort(contours.begin(), contours.end(),
              [](const Path& a, const Path& b) { return std::abs(signed_area(a)) < std::abs(signed_area(b)); });
    // The largest contour cannot lie inside another, so its direction is that of ink, whichever
    // way the font runs.
    const bool ink_is_clockwise = !contours.empty() && signed_area(contours.back()) < 0;
    for (Path& contour : contours) {
        if ((signed_area(contour) < 0) != ink_is_clockwise) {
            holes.push_back(std::move(contour));
            continue;
        }
        const auto inside =
            std::partition(holes.begin(), holes.end(), [&](const Path& hole) { return !encloses(contour, hole[0]); });
        // Holes taken here are erased from the waiting list, so a larger contour further out
        // cannot claim them again. For a ring round a dot, the dot comes first and finds no holes,
        // the ring's inner edge then waits, and its outer edge takes it.
        cut_in(contour, {inside, holes.end()});
        holes.erase(inside, holes.end());
        glyph.figures.push_back(std::move(contour));
    }
    glyph.figures.insert(glyph.figures.end(), holes.begin(), holes.end()); // nothing is round them: they are ink
    return glyph;
}

} // namespace nuv::fontmaker
