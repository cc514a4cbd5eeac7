#pragma once

#include "records/fields.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

/// The values of the OPTIONS screen, as the settings area and the user graph files hold them.
namespace nuv {

/// A number with the range that its entry accepts. All bits set means "not set", shown as OFF.
template <class T>
struct NumberOption {
    le::Value<T> stored, min, max;

    constexpr NumberOption(std::optional<T> value, T lowest, T highest)
        : stored(value ? le::Value<T>(*value) : unset()), min(lowest), max(highest) {}

    constexpr bool is_set() const { return std::bit_cast<Bytes>(stored) != std::bit_cast<Bytes>(unset()); }
    constexpr std::optional<T> value() const { return is_set() ? std::optional<T>(stored.get()) : std::nullopt; }
    constexpr T value_or(T fallback) const { return is_set() ? stored.get() : fallback; }
    constexpr void set(T value) { stored = value; }
    constexpr void clear() { stored = unset(); }

private:
    using Bytes = std::array<std::uint8_t, sizeof(T)>;

    static constexpr le::Value<T> unset() {
        Bytes ones{};
        ones.fill(0xFF);
        return std::bit_cast<le::Value<T>>(ones);
    }
};

using ShortOption = NumberOption<std::int16_t>;
using LongOption = NumberOption<std::int32_t>;
using RealOption = NumberOption<float>;

/// One of several named choices. It reads and assigns like its Enum, which counts from 1.
template <class Enum, std::size_t Size>
struct ChoiceOption {
    std::uint8_t current = 1;
    std::uint8_t count;
    /// `count` + 1 positions, counted from `current`, and then the texts that lie between them.
    std::array<std::uint8_t, Size - 2> labels{};

    constexpr ChoiceOption(std::initializer_list<std::string_view> texts)
        : count(static_cast<std::uint8_t>(texts.size())) {
        auto position = labels.begin();
        auto end = position + count + 1;
        for (const std::string_view text : texts) {
            *position++ = static_cast<std::uint8_t>(end - labels.begin() + 2);
            end = std::copy(text.begin(), text.end(), end);
        }
        *position = Size;
    }

    constexpr Enum get() const { return static_cast<Enum>(current); }
    constexpr operator Enum() const { return get(); }
    constexpr ChoiceOption& operator=(Enum choice) {
        current = static_cast<std::uint8_t>(choice);
        return *this;
    }
};

/// What a TextOption holds.
enum class TextMode : std::uint8_t {
    Off = 0,
    NoRule = 252,     ///< Categories that nothing defines; treated as Off.
    EqualSteps = 253, ///< `count` categories of one width.
    Integer = 254,    ///< Every whole number is a category.
    Text = 255,       ///< Category boundaries, a formula or a condition.
};

/// Categories, a formula or a condition.
struct TextOption {
    /// How many characters the entry fields take.
    static constexpr std::size_t capacity = 152;

    TextMode mode;
    std::uint8_t count;
    std::array<char, 158> padded_text{};

    constexpr TextOption(TextMode first_mode = TextMode::Off, std::uint8_t categories = ' ')
        : mode(first_mode), count(categories) {
        padded_text.fill(' ');
    }

    constexpr bool on() const { return mode != TextMode::Off; }

    /// The text without its padding.
    constexpr std::string_view text() const {
        std::string_view field(padded_text.data(), capacity);
        field = field.substr(0, field.find('\0'));
        return field.substr(0, field.find_last_not_of(' ') + 1);
    }

    constexpr void set_text(std::string_view text) {
        padded_text.fill(' ');
        std::copy_n(text.begin(), std::min(text.size(), capacity), padded_text.begin());
    }
};

/// How the values of a variable fall into categories.
using CategoryOption = TextOption;

enum class Standardize : std::uint8_t { On = 1, Off, Twice };
enum class BoxStyle : std::uint8_t { Boxes = 1, Lines, ColumnsSd, ColumnsSe, ColumnsConstant };
enum class IntervalChoice : std::uint8_t { Calculated = 1, Specific };
enum class EllipseChoice : std::uint8_t { Off = 1, Range, Confidence };
enum class ScalesChoice : std::uint8_t { Common = 1, Independent };
enum class OrientationChoice : std::uint8_t { Horizontal = 1, Vertical };
enum class CurveFit : std::uint8_t {
    Off = 1,
    Linear,
    Logarithmic,
    Exponential,
    Spline,
    Polynomial,
    LeastSquares,
    NegExp
};
enum class SurfaceFit : std::uint8_t { Off = 1, Linear, Quadratic, LeastSquares, NegExp, Spline };
enum class HistogramFit : std::uint8_t { Off = 1, Spline, Normal };
enum class LogBaseChoice : std::uint8_t { Off = 1, E, Ten };
enum class ContourChoice : std::uint8_t { Lines = 1, Colours };
enum class PieChoice : std::uint8_t { Flat = 1, Solid };

/// The options by number; each has the field of the same name in OptionValues.
enum class Option : std::uint8_t {
    FirstCategories = 1,
    SecondCategories,
    XCategories,
    YCategories,
    OptimizeOn = 7,
    OptimizePoints,
    CasesFrom,
    CasesTo = 10,
    Aggregation,
    MinMaxMarks,
    RangeMarks,
    Standardize,
    DeviationLevel = 16,
    AlphaCategories,
    CaseLabels,
    SliceLabels,
    RawDataSpikes = 20,
    DataPoints,
    BoxStyle,
    IntervalChoice,
    IntervalValue,
    Ellipse = 25,
    EllipseCoefficient,
    MatrixHistograms,
    HalfMatrix,
    Columns,
    Rows = 30,
    ScalesChoice,
    Legend,
    SecondLegend,
    Orientation,
    ExplodedSlice = 35,
    LinearFit,
    LogarithmicFit,
    ExponentialFit,
    SplineFit,
    PolynomialFit = 40,
    LeastSquaresFit,
    NegExpFit,
    CurveFit,
    SurfaceFit,
    FittedFunction = 45,
    Order,
    LogBase,
    Stiffness,
    DisplayFunction,
    ConfidenceLevel = 50,
    FitFunction,
    CustomFunction,
    ContourProjection,
    ContourStyle,
    PieStyle = 55,
    PieEllipse,
    SelectPoints,
    OutliersLevel,
    MinX,
    MaxX = 60,
    MinY,
    MaxY,
    MinZ,
    MaxZ = 64,
};

/// The value of every option, in the order of their numbers and with the values of a fresh start.
/// An option keeps its value while a graph does not offer it, so ask whether it is offered first.
struct OptionValues {
    CategoryOption first_categories{TextMode::Integer, 16};
    CategoryOption second_categories{TextMode::Integer, 16};
    CategoryOption x_categories{TextMode::Integer, 36};
    CategoryOption y_categories{TextMode::Integer, 36};
    Flag optimize_on = false;
    LongOption optimize_points{std::nullopt, 2, 1000};
    LongOption cases_from{1, 1, 1};
    LongOption cases_to{1, 1, 1};
    LongOption aggregation{std::nullopt, 2, 2};
    Flag min_max_marks = false;
    Flag range_marks = false;
    ChoiceOption<Standardize, 16> standardize{"ON", "OFF", "TWICE"};
    /// 255 leaves the line of the case selection out of a graph's titles. No screen shows it.
    std::uint8_t selection_title = 0;
    RealOption deviation_level{std::nullopt, -999999.0f, 999999.0f};
    Flag alpha_categories = false;
    /// The variable that labels the points; 0 stands for the case names.
    ShortOption case_labels{std::nullopt, 0, 0};
    ShortOption slice_labels{std::nullopt, 1, 1};
    Flag raw_data_spikes = false;
    Flag data_points = true;
    ChoiceOption<BoxStyle, 44> box_style{"BOXES", "LINES", "COL/sd  ", "COL/se  ", "COL/const "};
    ChoiceOption<IntervalChoice, 23> interval_choice{"CALCULATED", "SPECIFIC"};
    RealOption interval_value{std::nullopt, 0.001f, 1.0e15f};
    ChoiceOption<EllipseChoice, 31> ellipse{"OFF", "GAUSS/range", "GAUSS/conf."};
    RealOption ellipse_coefficient{std::nullopt, 0.00001f, 0.99999f};
    Flag matrix_histograms = true;
    Flag half_matrix = false;
    ShortOption columns{0, 0, 0};
    ShortOption rows{0, 0, 0};
    ChoiceOption<ScalesChoice, 22> scales_choice{"COMMON", "INDEPENDENT"};
    Flag legend = false;
    Flag second_legend = false;
    ChoiceOption<OrientationChoice, 23> orientation{"HORIZONTAL", "VERTICAL"};
    ShortOption exploded_slice{std::nullopt, 1, 300};
    Flag linear_fit = false;
    Flag logarithmic_fit = false;
    Flag exponential_fit = false;
    Flag spline_fit = false;
    Flag polynomial_fit = false;
    Flag least_squares_fit = false;
    Flag neg_exp_fit = false;
    ChoiceOption<CurveFit, 90> curve_fit{"OFF",    "LINEAR",     "LOGARITHMIC",   "EXPONENTIAL",
                                         "SPLINE", "POLYNOMIAL", "LEAST SQUARES", "NEG.EXP-W SMOOTHING"};
    ChoiceOption<SurfaceFit, 73> surface_fit{
        "OFF", "LINEAR", "QUADRATIC", "DIST-W LEAST SQUARES", "NEG. EXP-W SMOOTHING", "SPLINE"};
    /// The curve over a histogram.
    ChoiceOption<HistogramFit, 21> fitted_function{"OFF", "SPLINE", "NORMAL"};
    ShortOption order{std::nullopt, 2, 5};
    ChoiceOption<LogBaseChoice, 12> log_base{"OFF", "e", "10"};
    RealOption stiffness{std::nullopt, 0.0f, 1.0f};
    Flag display_function = true;
    RealOption confidence_level{0.95f, 0.00001f, 0.99999f};
    TextOption fit_function;
    TextOption custom_function;
    Flag contour_projection = false;
    ChoiceOption<ContourChoice, 24> contour_style{"LINES    ", "COLORS    "};
    ChoiceOption<PieChoice, 9> pie_style{"2D", "3D"};
    Flag pie_ellipse = false;
    TextOption select_points;
    RealOption outliers_level{std::nullopt, 0.001f, 4.0f};
    RealOption min_x{0.0f, -1.0e7f, 1.0e7f};
    RealOption max_x{100.0f, -1.0e7f, 1.0e7f};
    RealOption min_y{0.0f, -1.0e7f, 1.0e7f};
    RealOption max_y{100.0f, -1.0e7f, 1.0e7f};
    RealOption min_z{0.0f, -1.0e7f, 1.0e7f};
    RealOption max_z{100.0f, -1.0e7f, 1.0e7f};
};
static_assert(sizeof(OptionValues) == 1757 && offsetof(OptionValues, standardize) == 691 &&
              offsetof(OptionValues, box_style) == 735 && offsetof(OptionValues, orientation) == 895 &&
              offsetof(OptionValues, curve_fit) == 931 && offsetof(OptionValues, custom_function) == 1318 &&
              offsetof(OptionValues, select_points) == 1513 && offsetof(OptionValues, min_x) == 1685);

} // namespace nuv
