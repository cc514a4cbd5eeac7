/*
 * Writes a fit as a title. Methods in the fit_methods table give their full name, lines,
 * logarithms, exponentials and polynomials give an equation with the fitted numbers, and other
 * types give the formula stored in the choice. The result goes through strip_plus_minus and is
 * then cut to what a title item can hold.
 */
#include "grafwin/render/flat/fits/formula_text.hpp"

#include "common/graph/fit_titles.hpp"
#include "common/text/strings.hpp"
#include "grafwin/render/text/title_layout.hpp"

#include <cmath>

namespace nuv::grafwin {
namespace {

constexpr std::size_t longest_title = decltype(TitleItem::text)::capacity;
// Written with %f, 1e30 already takes 31 digits before the point.
constexpr double largest_coefficient = 1e30;

// Four coefficients make a cubic, so degrees up to 3 are written with blanks.
constexpr std::size_t most_terms_with_blanks = 4;

std::string polynomial_text(const std::string& name, std::span<const double> coefficients, int decimals) {
    std::string text = name + (coefficients.size() <= most_terms_with_blanks ? " = " : "=");
    // Each term ends in a plus that leads to the next term or to the error sign: 1, 2 and 3 with
    // one decimal give "y = 1.0+2.0x+3.0x^2+".
    for (std::size_t power = 0; power < coefficients.size(); ++power) {
        text += formatted("%.*f", decimals, coefficients[power]);
        text += power == 0 ? "+" : power == 1 ? "x+" : formatted("x^%zu+", power);
    }
    return text + error_sign;
}

std::string describe_polynomial(const std::string& name, std::span<const double> coefficients) {
    // A coefficient that is not a number fails this comparison too.
    if (!std::ranges::all_of(coefficients, [](double value) { return std::abs(value) <= largest_coefficient; }))
        return std::string(unwritten_polynomial);
    // Only the long polynomials, which are written without blanks, fall back to whole numbers.
    const std::string text = polynomial_text(name, coefficients, 3);
    const bool long_form = coefficients.size() > most_terms_with_blanks;
    return text.size() <= longest_title || !long_form ? text : polynomial_text(name, coefficients, 0);
}

std::string describe(const FitChoice& choice, const Coefficients& parameters, const std::string& name) {
    for (const FitMethod& method : fit_methods)
        if (method.type == choice.type) {
            // A variable that is named like the method itself, trailing blanks aside, would only
            // repeat it, so the full name then stands alone.
            const std::string full_name(method.full_name);
            return str_trim_right(name) == method.short_name ? full_name
                                                             : name + " = " + full_name + " + " + error_sign;
        }

    const double a = parameters[0];
    const double b = parameters[1];
    switch (choice.type) {
    case FitType::Linear: return formatted("%s = %.3f+%.3fx+%c", name.c_str(), a, b, error_sign);
    case FitType::Logarithmic: {
        const char* logarithm = choice.log_base == FitLogBase::Natural ? "log" : "log10";
        return formatted("%s = %.3f+%.3f%s(x)+%c", name.c_str(), a, b, logarithm, error_sign);
    }
    case FitType::Exponential: return formatted("%s = %.3fexp( %.3f x)+%c", name.c_str(), a, b, error_sign);
    // There are six parameters, so the degree can be 5 at most.
    case FitType::Polynomial: return describe_polynomial(name, std::span(parameters).first(choice.degree + 1));
    default: return choice.formula;
    }
}

} // namespace

std::string fit_formula_text(const FitChoice& choice, const Coefficients& parameters, const std::string& name) {
    return strip_plus_minus(describe(choice, parameters, name)).substr(0, longest_title);
}

} // namespace nuv::grafwin
