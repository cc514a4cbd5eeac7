/*
 * Draws a Chernoff face as lines and circles, after turning a case's codes into the measures that
 * shape it. The geometry is worked out in a model whose origin is the centre of the head, and
 * becomes device coordinates only when a figure or a circle is drawn. The two halves of the head
 * are settled first, then the right eye, which has to fit into the upper half; pupils and eyebrows
 * are placed from that eye. Paired parts are built for the right side and mirrored.
 */
#include "grafwin/render/icons/face.hpp"

#include <cmath>
#include <numbers>

namespace nuv::grafwin {
namespace {

using enum Feature;
using Figure = std::vector<RealPoint>;

constexpr double pi = std::numbers::pi;

/// The box holds the model's x from -1.5 to 1.5 and its y from -1 to 1.
constexpr double model_width = 3;
constexpr double model_height = 2;

/// The square root, or 0 where there is none.
double root(double value) {
    // A height beyond the ellipse gives a negative value; the 0 makes the width there nothing,
    // where std::sqrt would put a NaN into the coordinates.
    return value > 0 ? std::sqrt(value) : 0;
}

/// Turns a measure of 0 to 1 into one of -1 to 1.
double centred(double measure) {
    return 2 * measure - 1;
}

Figure mirrored(Figure figure) {
    for (RealPoint& point : figure)
        point.x = -point.x;
    return figure;
}

/// The upper or the lower half of the head: part of an ellipse from the ears' level to the crown or the chin.
class HalfFace {
public:
    HalfFace(RealPoint ear, double tip, double eccentricity) : ear_(ear), tip_(tip), eccentricity_(eccentricity) {
        // The centre lies on the vertical axis, at the height that makes the ellipse pass through
        // both the ear and the tip. With the ear at (0.5, 0), the tip at 1 and an eccentricity of
        // 1 it is (1 + 0 - 0.25) / 2 = 0.375, and half_width(0) gives the ear's 0.5 again. A zero
        // divisor has no such ellipse; with the centre at the tip, every half-width is then 0.
        const double divisor = eccentricity * eccentricity * (tip - ear.y);
        centre_ = divisor != 0 ? (tip + ear.y - ear.x * ear.x / divisor) / 2 : tip;
    }

    double half_width(double y) const {
        return eccentricity_ * root((tip_ - centre_) * (tip_ - centre_) - (y - centre_) * (y - centre_));
    }

    /// The right side, from the ear to the tip.
    Figure side() const {
        constexpr int steps = 100;
        // The ear and the tip are put in as they are, not computed, so the upper and lower halves
        // meet exactly at the ear and the mirrored sides on the axis.
        Figure points{ear_};
        for (int step = 1; step < steps; ++step) {
            const double y = ear_.y + (tip_ - ear_.y) * step / steps;
            points.push_back({half_width(y), y});
        }
        points.push_back({0, tip_});
        return points;
    }

private:
    RealPoint ear_;
    double tip_, eccentricity_, centre_;
};

/// The right eye: an ellipse whose long axis slants.
struct Eye {
    RealPoint centre;
    double half_length, eccentricity, slant;

    /// From the centre to the rim, horizontally.
    double half_width() const {
        // The radius of an ellipse in the direction that is horizontal once the slant is undone.
        // Without a slant it is half_length. The divisor is 0 only for a flat eye that lies level,
        // whose rim is then the end of its long axis.
        const double across = std::hypot(std::sin(slant), eccentricity * std::cos(slant));
        return across > 0 ? half_length * std::abs(eccentricity) / across : half_length;
    }

    Figure outline() const {
        constexpr int steps = 80;
        Figure points;
        // Both ends of the loop are included: the last point falls on the first and closes the
        // line.
        for (int step = 0; step <= steps; ++step) {
            const double along = half_length * std::cos(2 * pi * step / steps);
            const double across = eccentricity * half_length * std::sin(2 * pi * step / steps);
            points.push_back({centre.x + along * std::cos(slant) - across * std::sin(slant),
                              centre.y + along * std::sin(slant) + across * std::cos(slant)});
        }
        return points;
    }
};

class Face {
public:
    // The initialisers build on each other: the halves need height_, and right_eye() needs height_
    // and upper_. Members are initialised in the order of their declaration, so that order must
    // stay.
    Face(Device& device, const MvStyles& styles, Rect box, const FeatureValues& features)
        : device_(device), styles_(styles), box_(box), features_(features), height_((features[HalfHeight] + 1) / 2),
          upper_(at_ear_level(0), height_, features[UpperEccentricity]),
          lower_(at_ear_level(0), -height_, features[LowerEccentricity]), eye_(right_eye()) {}

    void draw() const {
        draw_outline();
        draw_nose();
        draw_mouth();
        draw_pupils();
        draw_pair(FacePart::Eyes, eye_.outline());
        draw_eyebrows();
        draw_ears();
    }

private:
    /// A place so far outside the head, on the line from its centre through the right ear.
    RealPoint at_ear_level(double outside) const {
        // Measures of 0 to 1 give a distance of 0.5 to 1 and an angle of -45 to 45 degrees; an ear
        // level of 0.5 is level with the centre.
        const double distance = (features_[FaceWidth] + 1) / 2 + outside;
        const double angle = centred(features_[EarLevel]) * pi / 4;
        return {distance * std::cos(angle), distance * std::sin(angle)};
    }

    /// The distance from the centre to a place between an end of the nose (0) and the head's tip (1).
    double beyond_nose(Feature place) const {
        // With a height of 1, a nose length of 0.4 and a place of 0.5 this is 0.4 + 0.6 * 0.5 =
        // 0.7. The eyes use it upwards, the mouth downwards, so for measures of 0 to 1 neither
        // overlaps the nose's height.
        return height_ * (features_[NoseLength] + (1 - features_[NoseLength]) * features_[place]);
    }

    Eye right_eye() const {
        const double y = beyond_nose(EyeHeight);
        const double room = upper_.half_width(y);
        // From a quarter to three quarters of the way between the axis and the head's side. The
        // smaller of the two distances left then bounds the half-length, so a level eye crosses
        // neither the axis nor, at its own height, the outline.
        const double x = (2 * features_[EyeSeparation] + 1) * room / 4;
        return {.centre = {x, y},
                .half_length = features_[EyeLength] * std::min(room - x, x),
                .eccentricity = features_[EyeEccentricity],
                .slant = centred(features_[EyeSlant]) * pi / 5};
    }

    void draw_outline() const {
        draw_pair(FacePart::Face, upper_.side());
        draw_pair(FacePart::Face, lower_.side());
    }

    void draw_nose() const {
        // The nose reaches as far below the centre as above it, and its width is also measured by
        // the head's height.
        const double top = features_[NoseLength] * height_;
        const double half_width = features_[NoseWidth] * height_;
        draw_figure(FacePart::Nose, {{0, top}, {half_width, -top}, {-half_width, -top}, {0, top}});
    }

    /// An arc of a circle, whose ends rise when the curvature is positive.
    void draw_mouth() const {
        constexpr int steps = 25;
        const double y = -beyond_nose(MouthPosition);
        const double curvature = features_[MouthCurvature];
        const double room = lower_.half_width(y);
        // A stronger curvature means a smaller circle. The half-length may not exceed the radius,
        // as the arc has no points further out. With a height of 1 and a curvature of 0.5 the
        // radius is 2, and at x = 1 the line has risen by 2 - sqrt(3), about 0.27. No curvature
        // gives a straight line, limited by the head's width alone.
        const double radius = curvature != 0 ? height_ / std::abs(curvature) : room;
        const double half_length = features_[MouthLength] * std::min(radius, room);
        Figure points;
        for (int step = -steps; step <= steps; ++step) {
            const double x = half_length * step / steps;
            const double rise = curvature != 0 ? radius - root(radius * radius - x * x) : 0;
            points.push_back({x, y + std::copysign(rise, curvature)});
        }
        draw_figure(FacePart::Mouth, points);
    }

    /// Both look the same way.
    void draw_pupils() const {
        // Measures of 0, 0.5 and 1 put the pupil on the left rim, in the middle and on the right
        // rim.
        const double shift = centred(features_[PupilPosition]) * eye_.half_width();
        const double y = eye_.centre.y + shift * std::tan(eye_.slant);
        const double radius = features_[EyeLength] * features_[EyeEccentricity] / 10;
        for (const double x : {-eye_.centre.x, eye_.centre.x})
            draw_circle(FacePart::Pupils, {x + shift, y}, radius);
    }

    void draw_eyebrows() const {
        // The eyebrow's middle is 0.6 to 2.6 times the eye's short half-axis above the eye's
        // centre, so it comes down as the eye gets narrower.
        const double y = eye_.centre.y + 2 * (features_[EyebrowHeight] + 0.3) * eye_.eccentricity * eye_.half_length;
        // The eyebrow's own angle, up to 36 degrees either way, is added to the eye's slant: at a
        // measure of 0.5 it runs parallel to the eye.
        const double angle = eye_.slant + centred(features_[EyebrowAngle]) * pi / 5;
        const double half_length = (2 * features_[EyebrowLength] + 1) * eye_.half_width() / 2;
        const RealPoint half{half_length * std::cos(angle), half_length * std::sin(angle)};
        draw_pair(FacePart::Eyebrows, {{eye_.centre.x - half.x, y - half.y}, {eye_.centre.x + half.x, y + half.y}});
    }

    void draw_ears() const {
        const double radius = (features_[EarRadius] + 1) * height_ / 10;
        // Moving the centre outwards by the radius makes the circle just touch the head at the
        // point where its two halves meet.
        const RealPoint centre = at_ear_level(radius);
        for (const double x : {centre.x, -centre.x})
            draw_circle(FacePart::Face, {x, centre.y}, radius);
    }

    Point to_device(RealPoint point) const {
        // Width and height are scaled separately, so the face stretches with its box.
        return centre_of(box_) + Point{float_to_offset(point.x * width_of(box_) / model_width),
                                       float_to_offset(point.y * height_of(box_) / model_height)};
    }

    void use_pen(FacePart part) const {
        const LineStyle& style = styles_.face_parts[part].style;
        device_.set_line_style(solid_line({style.colour, style.width}));
    }

    void draw_figure(FacePart part, const Figure& figure) const {
        std::vector<Point> points;
        for (const RealPoint point : figure)
            points.push_back(to_device(point));
        use_pen(part);
        device_.polyline(points);
    }

    void draw_pair(FacePart part, const Figure& right) const {
        draw_figure(part, mirrored(right));
        draw_figure(part, right);
    }

    void draw_circle(FacePart part, RealPoint centre, double radius) const {
        // The radius follows the width alone: ears and pupils stay round in a box that stretches
        // the rest of the face.
        const int device_radius = float_to_device(radius * width_of(box_) / model_width);
        use_pen(part);
        device_.elliptic_arc({to_device(centre), device_radius, device_radius});
    }

    Device& device_;
    const MvStyles& styles_;
    const Rect box_;
    const FeatureValues& features_;
    const double height_; ///< from the centre to the crown
    const HalfFace upper_, lower_;
    const Eye eye_;
};

// The result runs from feature.from at the low end of the scale to feature.to at the high end:
// from 0 to 1 on a scale of 10 to 30, a code of 15 gives 0.25. The code is not clamped to the
// scale. A scale without extent gives feature.to, not the middle as in the other icons.
double feature_value(const ChernoffFeature& feature, const CodedVariable* variable, int index) {
    if (variable == nullptr || !variable->has_value(index))
        return feature.default_value;
    const double low = variable->record.scale_low;
    const double high = variable->record.scale_high;
    return high != low
               ? std::lerp(double{feature.from}, double{feature.to}, (variable->codes[index] - low) / (high - low))
               : double{feature.to};
}

} // namespace

// Features number their variables from 1; 0 or a number past the last one means none.
const CodedVariable* variable_of(const ChernoffFeature& feature, std::span<const CodedVariable> variables) {
    return feature.variable >= 1 && feature.variable <= std::ssize(variables) ? &variables[feature.variable - 1]
                                                                              : nullptr;
}

FeatureValues face_feature_values(const ChernoffFeatures& features, std::span<const CodedVariable> variables,
                                  int index) {
    FeatureValues values{};
    // Values are stored by place, so the order of the features must be that of Feature.
    std::ranges::transform(features, values.items.begin(), [&](const ChernoffFeature& feature) {
        return feature_value(feature, variable_of(feature, variables), index);
    });
    return values;
}

void gmv_icon_face(Device& device, const MvStyles& styles, Rect box, const FeatureValues& features) {
    Face(device, styles, box, features).draw();
}

} // namespace nuv::grafwin
