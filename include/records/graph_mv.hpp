#pragma once

#include "records/fits.hpp"
#include "records/points.hpp"

namespace nuv {

/// One variable of an icon or matrix graph.
struct MvVariable {
    static constexpr u8 not_shown = 255;
    static constexpr u8 max_code = 240;
    static constexpr u8 missing_code = 255;

    FixedText<11> name;
    FixedText<13> label;
    TextStyle legend_style;
    u8 position; ///< in the matrix or the icon, from 1; or `not_shown`
    Reserved<1> reserved1;
    FarPtr<u8> codes; ///< for each case its value scaled to 0..`max_code`, or `missing_code`
    Reserved<2> reserved2;
    le::f32 scale_low; ///< the codes of the smallest and the largest icon
    le::f32 scale_high;
    Reserved<12> reserved3;
};
static_assert(sizeof(MvVariable) == 54 && offsetof(MvVariable, position) == 26 && offsetof(MvVariable, codes) == 28 &&
              offsetof(MvVariable, scale_low) == 34);

/// One measure of a Chernoff face.
struct ChernoffFeature {
    le::f32 default_value; ///< when no variable drives it
    le::f32 from, to;
    le::i16 variable; ///< from 1; 0 for none
};
static_assert(sizeof(ChernoffFeature) == 14);

/// All measures of a face, in the order of `chernoff_features_image`.
using ChernoffFeatures = std::array<ChernoffFeature, 20>;

/// A style in the icon and matrix family's table of four-byte entries.
template <class Style>
struct StyleEntry {
    Style style;
    Reserved<3 - sizeof(Style)> reserved;
    Flag on; ///< set by the front end for the styles that a matrix uses; drawing does not depend on it
};

/// An entry whose style leaves no byte over.
template <class Style>
requires(sizeof(Style) == 3) struct StyleEntry<Style> {
    Style style;
    Flag on;
};

/// How the data of an icon or matrix graph are drawn.
struct MvStyles {
    StyleEntry<MarkerStyle> scatter;
    StyleEntry<MarkerStyle> marked_scatter;
    StyleEntry<LineStyle> line;
    StyleEntry<LineStyle> spare;
    EnumArray<FacePart, StyleEntry<LineStyle>, 6> face_parts;
    StyleEntry<FillStyle> area; ///< icons, and the histograms of a matrix
    StyleEntry<FillStyle> column;
};
static_assert(sizeof(MvStyles) == 48 && offsetof(MvStyles, area) == 40);

/// The icon and matrix family's part of the shared record. Graph files hold the `carried` bytes, not the `reserved`.
struct GraphMv {
    static constexpr int max_variables = 102;

    u8 variable_count;
    union {
        IconType icon_type;
        MatrixType matrix_type;
    };
    Flag icons; ///< an icon graph, not a matrix
    u8 rows;    ///< of icons or cells; 0 for automatic
    u8 columns;
    Reserved<3> reserved1;
    Reserved<5> carried1;
    Reserved<1> reserved2;
    le::i16 label_variable; ///< the variable that the case labels came from; 0 for the cases themselves, -1 for none
    Reserved<22> carried2;
    Flag standardized;
    u8 criterion_length;
    Reserved<4> reserved3;
    FarPtr<char> criterion; ///< the case selection's text, with a NUL after `criterion_length` characters
    LineStyle frame;        ///< between the cells
    Flag half_matrix;
    Reserved<4> carried3;
    Flag legend_on;
    Flag histograms_on;
    Reserved<2> carried4;
    TextStyle legend_style;
    Reserved<2> carried5;
    TextStyle name_style; ///< case names under icons, variable names in a matrix
    Reserved<1> carried6;
    Reserved<1> reserved4;
    le::u16 case_label_count;
    std::array<Flag, max_case_labels> framed_icons; ///< the marked cases of an icon graph
    FarPtr<CaseLabel> case_labels;                  ///< room for `case_label_count`
    MvStyles styles;
    u8 matrix_field; ///< where the editor stood when it was left
    u8 icon_field;
    FarPtr<ChernoffFeatures> features; ///< null in a matrix graph
    le::u16 case_count;
    CaseBitSet marked_cases; ///< of a matrix graph
    MatrixFit fit;
    std::array<FarPtr<MvVariable>, max_variables> mv_variables;

    /// The slots that `variable_count` covers.
    constexpr std::span<const FarPtr<MvVariable>> variables() const {
        return std::span(mv_variables).first(variable_count < max_variables ? variable_count : max_variables);
    }
};

} // namespace nuv
