/*
 * Ties option numbers to their screen line, their field in an OptionValues and their stored bytes
 * through one constant table, so that callers can treat options alike without naming the fields.
 * The lookups go through `row_of` and then call the accessor found in the row. `sanitised` walks
 * the whole table instead and carries stored values over to a freshly defaulted set, where the
 * `adopt` overload for the kind of field decides what is taken.
 */
#include "grafmenu/shell/options/option_table.hpp"

namespace nuv::grafmenu {
namespace {

using O = Option;
using V = OptionValues;

// Supplies what is fixed for a choice field, its count and its labels, while the table is built at
// compile time.
constexpr OptionValues defaults;

// The accessors receive the OptionValues as an argument, so one constant table serves any number
// of value sets.
struct OptionRow {
    Option option;
    std::string_view text;
    OptionRef (*field)(OptionValues&);
    std::span<u8> (*bytes)(OptionValues&);
    std::span<const std::uint8_t> choice_labels;
};

// The member pointer is a template argument, not a parameter, so the lambdas capture nothing and
// convert to the plain function pointers of OptionRow.
template <auto Member>
constexpr OptionRow row(Option option, std::string_view text) {
    const auto bytes = [](OptionValues& values) { return stored_bytes(values.*Member); };
    // A field with `labels` counts as a choice. It is wrapped in a ChoiceRef, so that the variant
    // needs one alternative for all choices; other fields go in as pointers to themselves.
    if constexpr (requires { (defaults.*Member).labels; }) {
        const auto field = [](OptionValues& values) -> OptionRef {
            return ChoiceRef{&(values.*Member).current, (defaults.*Member).count};
        };
        return {option, text, field, bytes, (defaults.*Member).labels};
    } else {
        return {option, text, [](OptionValues& values) -> OptionRef { return &(values.*Member); }, bytes, {}};
    }
}

// clang-format off
constexpr OptionRow option_rows[] = {
    row<&V::first_categories>(O::FirstCategories, "c - 1-st  Categories:"),
    row<&V::second_categories>(O::SecondCategories, "r - 2-nd  categoRies:"),
    row<&V::x_categories>(O::XCategories, "x - var.X categories:"),
    row<&V::y_categories>(O::YCategories, "y - var.Y categories:"),
    row<&V::optimize_on>(O::OptimizeOn, "o - Optimize ?:"),
    row<&V::optimize_points>(O::OptimizePoints, "n - Optimize:"),
    row<&V::cases_from>(O::CasesFrom, "f - display cases From:"),
    row<&V::cases_to>(O::CasesTo, "t - display cases To:"),
    row<&V::aggregation>(O::Aggregation, "a - Aggr. index:"),
    row<&V::min_max_marks>(O::MinMaxMarks, "m - Min/Max marks:"),
    row<&V::range_marks>(O::RangeMarks, "h - range Hi-lo marks:"),
    row<&V::standardize>(O::Standardize, "t - sTandardize:"),
    row<&V::deviation_level>(O::DeviationLevel, "d - Deviation level:"),
    row<&V::alpha_categories>(O::AlphaCategories, "a - Alphanumeric category values:"),
    row<&V::case_labels>(O::CaseLabels, "l - case Labels:"),
    row<&V::slice_labels>(O::SliceLabels, "l - Label slices:"),
    row<&V::raw_data_spikes>(O::RawDataSpikes, "r - Raw data spikes:"),
    row<&V::data_points>(O::DataPoints, "p - display data Points:"),
    row<&V::box_style>(O::BoxStyle, "s - Style:"),
    row<&V::interval_choice>(O::IntervalChoice, "c - Conf. intervals:"),
    row<&V::interval_value>(O::IntervalValue, "v - conf. interval Value:"),
    row<&V::ellipse>(O::Ellipse, "e - Ellipse:"),
    row<&V::ellipse_coefficient>(O::EllipseCoefficient, "i - coeffIcient:"),
    row<&V::matrix_histograms>(O::MatrixHistograms, "h - Histograms:"),
    row<&V::half_matrix>(O::HalfMatrix, "f - halF matrix:"),
    row<&V::columns>(O::Columns, "c - number of Columns:"),
    row<&V::rows>(O::Rows, "r - number of Rows:"),
    row<&V::scales_choice>(O::ScalesChoice, "e - scalEs:"),
    row<&V::legend>(O::Legend, "e - lEgend:"),
    row<&V::second_legend>(O::SecondLegend, "l - Legend:"),
    row<&V::orientation>(O::Orientation, "o - Orientation:"),
    row<&V::exploded_slice>(O::ExplodedSlice, "o - explOded:"),
    row<&V::linear_fit>(O::LinearFit, "l - Linear fit:"),
    row<&V::logarithmic_fit>(O::LogarithmicFit, "g - loGarithmic fit:"),
    row<&V::exponential_fit>(O::ExponentialFit, "e - Exponential fit:"),
    row<&V::spline_fit>(O::SplineFit, "s - Spline fit:"),
    row<&V::polynomial_fit>(O::PolynomialFit, "p - Polynomial fit:"),
    row<&V::least_squares_fit>(O::LeastSquaresFit, "q - least sQuares fit:"),
    row<&V::neg_exp_fit>(O::NegExpFit, "x - neg.eXp-w smooth:"),
    row<&V::curve_fit>(O::CurveFit, "f - Fitted function:"),
    row<&V::surface_fit>(O::SurfaceFit, "f - Fitted function:"),
    row<&V::fitted_function>(O::FittedFunction, "f - Fitted function:"),
    row<&V::order>(O::Order, "o - Order:"),
    row<&V::log_base>(O::LogBase, "b - Base:"),
    row<&V::stiffness>(O::Stiffness, "t - sTiffness coeff:"),
    row<&V::display_function>(O::DisplayFunction, "y - displaY function:"),
    row<&V::confidence_level>(O::ConfidenceLevel, "l - confidence Level:"),
    row<&V::fit_function>(O::FitFunction, "f - Fit function:"),
    row<&V::custom_function>(O::CustomFunction, "f - overlay custom Function:"),
    row<&V::contour_projection>(O::ContourProjection, "c - Contour projectn.:"),
    row<&V::contour_style>(O::ContourStyle, "s - Style:"),
    row<&V::pie_style>(O::PieStyle, "t - sTyle:"),
    row<&V::pie_ellipse>(O::PieEllipse, "e - Ellipse:"),
    row<&V::select_points>(O::SelectPoints, "s - Select points:"),
    row<&V::outliers_level>(O::OutliersLevel, "o - outliers level:"),
    row<&V::min_x>(O::MinX, "x - min.X:"),
    row<&V::max_x>(O::MaxX, "a - mAx.X:"),
    row<&V::min_y>(O::MinY, "i - mIn.Y:"),
    row<&V::max_y>(O::MaxY, "b - max.Y:"),
    row<&V::min_z>(O::MinZ, "z - min.Z:"),
    row<&V::max_z>(O::MaxZ, "m - Max.Z:"),
};
// clang-format on

const OptionRow& row_of(Option option) {
    // The result of the search is used without a test for a miss, so an option must have a row in
    // the table before it is passed to any of the lookups.
    return *std::ranges::find(option_rows, option, &OptionRow::option);
}

void adopt(Flag* to, Flag* from) {
    *to = static_cast<bool>(*from);
}

// Choices are numbered from 1. With a count of 4, a stored 0 or 5 is dropped and the default
// stays.
void adopt(ChoiceRef to, ChoiceRef from) {
    if (*from.current >= 1 && *from.current <= to.count)
        *to.current = *from.current;
}

// An option that is on with a mode below NoRule is refused as a whole and keeps its default text
// and count. One that is off is still copied, so its text is there when it is switched on again.
void adopt(TextOption* to, TextOption* from) {
    if (from->on() && from->mode < TextMode::NoRule)
        return;
    to->mode = from->mode;
    to->count = from->count;
    to->set_text(from->text());
}

// The limits come from the default field, not from the stored one, so limits that arrive with the
// stored values have no say. Being unset is a value of its own and is carried over; a number out
// of range leaves the default.
template <class T>
void adopt(NumberOption<T>* to, NumberOption<T>* from) {
    if (!from->is_set())
        to->clear();
    else if (from->stored >= to->min && from->stored <= to->max)
        to->stored = from->stored;
}

} // namespace

// The result points into `values`, so it must not outlive that object, and writing through it
// changes the option.
OptionRef option_field(OptionValues& values, Option option) {
    return row_of(option).field(values);
}

std::span<u8> option_bytes(OptionValues& values, Option option) {
    return row_of(option).bytes(values);
}

// Hot keys repeat across the table, such as 'o' for both OptimizeOn and Orientation, so a key
// alone does not identify an option.
std::string_view option_text(Option option) {
    return row_of(option).text;
}

// The labels begin with offsets, and a text runs from its own offset to the next one, so there is
// one more offset than there are choices. Offsets count from two bytes before the span: with
// offsets 8 and 11, choice 1 is the three characters from index 6. `number` must be at least 1.
std::string_view choice_text(Option option, int number) {
    constexpr int labels_offset = 2;
    const auto labels = row_of(option).choice_labels;
    const auto text = labels.subspan(labels[number - 1] - labels_offset, labels[number] - labels[number - 1]);
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

OptionValues sanitised(OptionValues stored) {
    OptionValues values;
    for (const OptionRow& row : option_rows) {
        const OptionRef from = row.field(stored);
        // Both variants come from the same row and so hold the same alternative, which is why
        // `std::get` can take the type from the target.
        std::visit([&](auto to) { adopt(to, std::get<decltype(to)>(from)); }, row.field(values));
    }
    // These fields replace whatever the loop settled for them. A case number beyond the default
    // limits therefore survives here, to be fitted once the data file is known.
    values.optimize_points = stored.optimize_points;
    values.cases_from = stored.cases_from;
    values.cases_to = stored.cases_to;
    values.aggregation = stored.aggregation;
    values.case_labels = stored.case_labels;
    values.slice_labels = stored.slice_labels;
    return values;
}

} // namespace nuv::grafmenu
