#pragma once

#include "grafwin/render/canvas.hpp"
#include "grafwin/render/multivariate/coded_variable.hpp"

/// Chernoff faces.
namespace nuv::grafwin {

/// The measures of a face, in the order of `ChernoffFeatures`.
enum class Feature : std::uint8_t {
    FaceWidth,
    EarLevel,
    HalfHeight,
    UpperEccentricity,
    LowerEccentricity,
    NoseLength,
    MouthPosition,
    MouthCurvature,
    MouthLength,
    EyeHeight,
    EyeSeparation,
    EyeSlant,
    EyeEccentricity,
    EyeLength,
    PupilPosition,
    EyebrowHeight,
    EyebrowAngle,
    EyebrowLength,
    EarRadius,
    NoseWidth,
};

/// What each measure is in one face.
using FeatureValues = EnumArray<Feature, double, std::tuple_size_v<ChernoffFeatures>>;

/// The variable that drives a feature; null when there is none.
const CodedVariable* variable_of(const ChernoffFeature& feature, std::span<const CodedVariable> variables);

/// The measures of a case's face. One without a variable, or without a value, has its default.
FeatureValues face_feature_values(const ChernoffFeatures& features, std::span<const CodedVariable> variables,
                                  int index);

/// Draws a face, stretched to the proportions of its box.
void gmv_icon_face(Device& device, const MvStyles& styles, Rect box, const FeatureValues& features);

} // namespace nuv::grafwin
