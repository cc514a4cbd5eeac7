// The expected values were computed in exact fractions, from the normal equations and the spline's conditions.

#include "grafwin/render/fit/curve_fit.hpp"
#include "grafwin/render/fit/spline.hpp"
#include "grafwin/render/flat/fits/formula_text.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace nuv::grafwin {
namespace {

// The points are deliberately not in order of x, which runs from 4 to 14 like the range in the
// setting.
const std::vector<RealPoint> anscombe{{10, 8.04}, {8, 6.95}, {13, 7.58},  {9, 8.81}, {11, 8.33}, {14, 9.96},
                                      {6, 7.24},  {4, 4.26}, {12, 10.84}, {7, 4.82}, {5, 5.68}};
const FitSetting setting{.x = {4, 14}, .spline_units = {1, 1}};

TEST(Fit, ParametersAgreeWithTheReferences) {
    // Coefficients stand in rising powers of x. Changing the logarithm's base leaves the constant
    // and multiplies the slope by ln 10: 4.1337837 * 2.302585 = 9.5183886. The exponential holds
    // the factor itself, as in y = 3.80 * e^(0.0714x).
    const std::pair<FitChoice, Coefficients> cases[] = {
        {{.type = FitType::Linear}, {3.0000909, 0.5000909}},
        {{.type = FitType::Logarithmic}, {-1.2925739, 4.1337837}},
        {{.type = FitType::Logarithmic, .log_base = FitLogBase::Ten}, {-1.2925739, 9.5183886}},
        {{.type = FitType::Exponential}, {3.8046635, 0.0713774}},
        {{.type = FitType::Polynomial, .degree = 3}, {2.4775991, 0.387265, 0.0501457, -0.0030284}},
    };
    for (const auto& [choice, expected] : cases) {
        const FittedCurve curve = fit_curve(anscombe, choice, setting);
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(curve.parameters[i], expected[i], 1e-6) << static_cast<int>(choice.type) << ' ' << i;
    }
    EXPECT_NEAR(fit_linear(anscombe)->band_distance(14, 2).value(), 1.4130784, 1e-6);
}

TEST(Fit, SmoothedCurvesAgreeWithTheReferences) {
    const auto at = [](FitType type, double x) {
        // The samples are 0.05 apart from x = 4, so 5.5 is sample 30 and 12.5 is sample 170.
        // Rounding guards against a product just below the whole number, which a plain cast would
        // turn into the sample before.
        return fit_curve(anscombe, {.type = type}, setting).points.at(std::lround((x - 4) * 20)).y;
    };
    EXPECT_NEAR(at(FitType::LeastSquares, 5.5), 5.8696763, 1e-6);
    EXPECT_NEAR(at(FitType::LeastSquares, 12.5), 9.2291935, 1e-6);
    EXPECT_NEAR(at(FitType::ExpSmoothing, 5.5), 5.6794018, 1e-6);
    EXPECT_NEAR(at(FitType::ExpSmoothing, 12.5), 9.1802497, 1e-6);
}

TEST(Fit, TheSplineAgreesWithTheReferenceAndPassesOverRepeats) {
    // The second (3, 4) adds no length to the path. The last two points share x = 6, which a curve
    // through a parameter can follow and a function of x could not.
    const auto curve = fit_parametric_spline(std::vector<RealPoint>{{0, 0}, {3, 4}, {3, 4}, {6, 0}, {6, 10}}, {1, 1});
    // The loop below indexes up to 199, so a shorter curve has to end the test here.
    ASSERT_EQ(curve.size(), 200U);
    const std::pair<int, RealPoint> expected[] = {
        {25, {1.2353312, 2.2666678}}, {75, {4.7622228, 2.1941587}}, {150, {6.4364015, 4.0088080}}, {199, {6, 10}}};
    for (const auto& [index, point] : expected) {
        EXPECT_NEAR(curve[index].x, point.x, 1e-6);
        EXPECT_NEAR(curve[index].y, point.y, 1e-6);
    }
}

TEST(Fit, SamplingStepsThroughThePointsByTheCountStored) {
    // 200 points on y = 0 but for a spike at the second. When the plot stores 400, every second one is taken.
    std::vector<RealPoint> points;
    for (int i = 0; i < 200; ++i)
        points.push_back({static_cast<double>(i), i == 1 ? 5.0 : 0.0});
    const auto highest = [&](std::optional<int> stored) {
        const FitSetting sampled{.x = {0, 400}, .spline_units = {1, 1}, .stored_count = stored};
        // The comparison is by y, but the maximum returned is a copy of the whole point, so it
        // outlives the temporary curve.
        return std::ranges::max(fit_curve(points, {.type = FitType::Spline}, sampled).points, {}, &RealPoint::y).y;
    };
    EXPECT_GT(highest(std::nullopt), 4);
    EXPECT_GT(highest(200), 4);
    // With 200 points and 400 stored the step is 400 / 200 = 2. Points 0, 2, 4 and so on are
    // taken, and the spike at 1 is missed.
    EXPECT_NEAR(highest(400), 0, 1e-9);
}

TEST(Fit, APolynomialFarFromZeroKeepsItsShape) {
    std::vector<RealPoint> points;
    // 2000^5 is 3.2e16, more than a double can hold to the unit, so a fit in raw powers of the
    // year would lose the small values near 2000.
    for (double year = 1990; year <= 2010; ++year)
        points.push_back({year, std::pow(year - 2000, 5)});
    const FittedCurve curve = fit_curve(points, {.type = FitType::Polynomial}, {.x = {1900, 2015}});
    // The range asked for starts at 1900, but the curve starts at 1980, half the data's width of
    // 20 before the first point. The other end, 2015, is nearer than that and is kept.
    EXPECT_NEAR(curve.points.front().x, 1980, 1e-9);
    EXPECT_NEAR(curve.points.back().y, std::pow(15, 5), 1e-3);
}

TEST(Fit, DegenerateDataGiveNoCurveOrTheirError) {
    // Eight copies of one point give x no spread, and negative coordinates have no logarithm.
    const std::vector<RealPoint> upright(8, {-2, -1});
    // An error of None with an empty curve means that the fit is left out silently. The polynomial
    // shows both failures: 5 points are too few, while 8 are enough in number but all have the
    // same x.
    const std::tuple<FitType, std::size_t, ErrorNumber> cases[] = {
        {FitType::Linear, 0, ErrorNumber::None},
        {FitType::Linear, 8, ErrorNumber::None},
        {FitType::Logarithmic, 8, ErrorNumber::None},
        {FitType::Exponential, 8, ErrorNumber::None},
        {FitType::Spline, 8, ErrorNumber::None},
        {FitType::Polynomial, 5, ErrorNumber::FitTooFew},
        {FitType::Polynomial, 8, ErrorNumber::FitImpossible},
        {FitType::ExpSmoothing, 2, ErrorNumber::FitTooFew},
        {FitType::LeastSquares, 8, ErrorNumber::FitImpossible},
    };
    for (const auto& [type, count, error] : cases) {
        const FittedCurve curve = fit_curve(std::span(upright).first(count), {.type = type}, setting);
        EXPECT_EQ(curve.error, error) << static_cast<int>(type);
        EXPECT_TRUE(curve.points.empty());
    }
}

TEST(Fit, ACustomFunctionLosesOnlyItsBadSamples) {
    // One sample falls on x = 0. It stays in the list as a NaN, which keeps the samples on either
    // side in their places, and the last one is exactly at x = 1.
    const auto points = fit_curve({}, {.type = FitType::Custom, .formula = "y=1/x"}, {.x = {-1, 1}}).points;
    EXPECT_EQ(std::ranges::count_if(points, [](RealPoint point) { return std::isnan(point.y); }), 1);
    EXPECT_EQ(points.back().y, 1);
}

TEST(Fit, FormulaTexts) {
    // The sign of a coefficient takes the place of the plus before it. Numbers have three decimals
    // up to degree 3, while the degree 4 text below has neither decimals nor blanks round the
    // equals sign.
    EXPECT_EQ(fit_formula_text({FitType::Linear}, {1, -0.5}, "y"), "y = 1.000-0.500x+\xEE");
    EXPECT_EQ(fit_formula_text({FitType::Polynomial, 2}, {1, 2, -3}, "V"), "V = 1.000+2.000x-3.000x^2+\xEE");
    EXPECT_EQ(fit_formula_text({FitType::Polynomial, 4}, {1e11, 1e11, 1e11, 1e11, 1}, "y"),
              "y=100000000000+100000000000x+100000000000x^2+100000000000x^3+1x^4+\xEE");
    // A cubic keeps its decimals and is cut at 80 characters.
    const std::string big = "1000000000000000.000";
    // Each number takes 20 characters, so the text up to the fourth one is 91 long, and the cut
    // falls after that number's ninth character.
    EXPECT_EQ(fit_formula_text({FitType::Polynomial, 3}, {1e15, 1e15, 1e15, 1e15}, "y"),
              ("y = " + big + "+" + big + "x+" + big + "x^2+" + big).substr(0, 80));
    // A coefficient of this size gives a general name in place of the formula.
    EXPECT_EQ(fit_formula_text({FitType::Polynomial, 2}, {1e31}, "y"), "polynomial fit");
    // The name is compared without its trailing blanks. When it equals the name of the fit, it is
    // written once.
    EXPECT_EQ(fit_formula_text({FitType::Spline}, {}, "Spline    "), "Spline");
    EXPECT_EQ(fit_formula_text({FitType::Spline}, {}, "y"), "y = Spline + \xEE");
}

} // namespace
} // namespace nuv::grafwin
