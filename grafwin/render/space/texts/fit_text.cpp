/*
 * Builds the text that describes how a surface was fitted, and writes it into the titles that ask
 * for it. Coefficients become a formula, other methods a fixed name or the user's function. The
 * finished text is cleaned of doubled signs and cut to the capacity of a title. Titles take the
 * surfaces in list order.
 */
#include "grafwin/render/space/texts/fit_text.hpp"

#include "common/graph/fit_titles.hpp"
#include "common/text/strings.hpp"
#include "grafwin/render/text/title_layout.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::grafwin {
namespace {

constexpr std::size_t title_length = decltype(TitleItem::text)::capacity;

// The digits are significant digits, not decimals: 1234.56 gives "1235" with four and "1.2e+03"
// with two.
std::string term(float coefficient, int digits, const char* variables) {
    return formatted("%.*g%s", digits, coefficient, variables);
}

// The plus signs are fixed, so coefficients 1, -2 and 3 give "z=1+-2*x+3*y". That is why
// g3d_fit_text passes the result through strip_plus_minus.
std::string plane_text(const SurfaceCoefficients& c, int digits) {
    return "z=" + term(c.constant, digits, "+") + term(c.x, digits, "*x+") + term(c.y, digits, "*y");
}

std::string quadratic_text(const SurfaceCoefficients& c, int digits) {
    return plane_text(c, digits) + "+" + term(c.xx, digits, "*x*x+") + term(c.xy, digits, "*x*y+") +
           term(c.yy, digits, "*y*y");
}

std::optional<std::string> method_text(const Graph3D& graph, const SurfaceCoefficients& coefficients) {
    constexpr int digits = 4, fewer_digits = 2;
    switch (graph.surface_method) {
    case SurfaceMethod::LinearSmooth: return plane_text(coefficients, digits);
    case SurfaceMethod::QuadraticSmooth: {
        // The length is taken with any "+-" pairs still in the text. Two digits may be too long as
        // well, and then g3d_fit_text cuts the end off.
        const bool fits = quadratic_text(coefficients, digits).size() <= title_length;
        return quadratic_text(coefficients, fits ? digits : fewer_digits);
    }
    case SurfaceMethod::LeastSquares: return "LEAST SQUARES";
    case SurfaceMethod::NegativeExponential: return "NEG EXP WGHT";
    case SurfaceMethod::SplineSmooth: return "SPLINE";
    case SurfaceMethod::UserFunction: return std::string(str_trim_right(deref(graph.user_function).text.view()));
    default: return std::nullopt;
    }
}

} // namespace

std::optional<std::string> g3d_fit_text(const Graph3D& graph, int surface) {
    const std::optional<std::string> text =
        method_text(graph, graph.coefficients.at(static_cast<std::size_t>(surface)));
    return text ? std::optional(strip_plus_minus(*text).substr(0, title_length)) : std::nullopt;
}

void fill_in_fit_titles(SharedRecord& record) {
    const int surfaces = record.g3d.second_surface ? 2 : 1;
    int surface = 0;
    for (const FarPtr<TitleItem> pointer : record.title_items) {
        TitleItem* item = try_deref(pointer);
        // Once each surface has its title the text is empty, so further markers stay as they are.
        const std::optional<std::string> text = surface < surfaces ? g3d_fit_text(record.g3d, surface) : std::nullopt;
        if (!item || !text)
            continue;
        // A title that an earlier drawing has filled in counts as well.
        if (item->text.view() == *text || str_equal_ignoring_case(str_skip_blanks(item->text.view()), fit_marker)) {
            // Only a match moves on to the next surface. If the first title already holds the
            // first formula, it still raises the count to 1, and a marker after it gets the second
            // surface's text.
            item->text = *text;
            ++surface;
        }
    }
}

} // namespace nuv::grafwin
