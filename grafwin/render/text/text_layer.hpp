#pragma once

#include "grafwin/render/device/device.hpp"
#include "grafwin/render/device/view_scale.hpp"
#include "grafwin/render/text/font_library.hpp"
#include "records/draw_objects.hpp"

#include <functional>

namespace nuv::grafwin {

using kit::TextExtent;

/// Where a text runs; the numbers are the stored ones.
enum class Heading : std::uint8_t { Right, Up, Left, Down, UpRight, UpLeft, DownLeft, DownRight };

/// Three levels in a line of text, each as a fraction of the line's height from its bottom.
struct FontProportions {
    double low = 0;  ///< The base line.
    double mid = 0;  ///< The half line.
    double high = 0; ///< The top of the capitals.
};

/// The nominal height of each size step in the current font, before the view scale.
struct TextHeights : StepTable {};

/// Maps a place in a text's own frame (device units from its anchor, x along the base line) onto the device.
using TextPlacement = std::function<RealPoint(RealPoint)>;

/// Draws and measures the texts of a graph. Font, style and alignment stay in force until they are set again.
class TextLayer {
public:
    /// Begins with the fixed font. A point measures `base_size` device units.
    TextLayer(Device& device, FontLibrary& fonts, double base_size);

    /// Selects the installed font nearest to a number; false, with nothing changed, when its file cannot be read.
    bool use_font(int number);
    /// The same, but goes on to the fonts 2 and 3, and then to the fixed font. Throws `FatalError` with `Fonts` when
    /// none of them can be had.
    void load_font_fallback(int number);
    /// Whether texts now come out in the kit's fixed font, which only turns by quarters.
    bool is_fixed() const { return stroke_ == nullptr; }

    void set_style(TextStyle style, Heading direction = Heading::Right);
    void set_alignment(HAlign horizontal, VAlign vertical);
    /// Takes the font, style, direction and alignment of a drawing object's text. The fixed font turns by quarters
    /// only.
    void set_attributes(const TextAttributes& attributes);
    /// Replaces the height of the style's size step by another, such as a fraction of `step_height`.
    void set_height(int nominal);
    /// The same, and the text begins at its anchor, with the vertical alignment given.
    void set_height_align(VAlign vertical, int nominal);
    /// Follows a change of the view scale; the style becomes horizontal, in size 4.
    void refresh_size(ViewScale scale);

    Heading direction() const { return direction_; }
    /// The nominal height of a size step in the current font, before the view scale.
    int step_height(int step) const { return heights_[step]; }
    FontProportions proportions() const { return proportions_; }
    /// The base line's angle in tenths of a degree.
    int current_angle() const { return angle_; }
    /// How far letters lean to the right for each unit of their height. Only diagonals in an uneven view do.
    double slant_factor() const { return is_fixed() ? 0 : setting_.shear; }

    /// The length of a text along its base line.
    int width(std::string_view text) const;
    /// The height of a line: the upright side of the box of "W".
    int height() const;
    /// Where `draw` would draw. A stroke font's box stands on the font's bottom line and is as high as the font is set.
    TextExtent extent(Point anchor, std::string_view text) const;

    /// Where the pen stands before each character of a text and after the last, along the base line of the text's own
    /// frame, with the current alignment.
    std::vector<double> pen_stops(std::string_view text) const;
    /// The bottom, the base line and the top of a line, above the anchor in the text's own frame.
    struct LineLevels {
        double bottom, base, top;
    };
    LineLevels line_levels() const;

    /// +1, or -1 while texts in the planes of a 3D graph run the other way along their planes, since the last one
    /// would have been seen from behind.
    int plane_sign() const { return plane_sign_; }
    void flip_plane_sign() { plane_sign_ = -plane_sign_; }

    /// Draws a text. The device's line style and fill play no part.
    void draw(Point anchor, std::string_view text);
    /// Draws a text through a mapping in place of the direction. The fixed font just starts at the mapped anchor.
    void draw_mapped(std::string_view text, const TextPlacement& place);

private:
    /// Makes a font current, with nothing else changed; false, with nothing changed, when its file cannot be read.
    bool choose_font(int number);
    /// Makes the first font current that can be had of a font and the fallbacks.
    void choose_font_fallback(int number);
    /// Takes the proportions and the size heights of the font just chosen.
    void font_proportions();
    int fixed_font_height(double wanted);
    void apply_direction();
    void set_angle(int angle) { angle_ = angle; }
    void set_width_factor(double factor) { setting_.width_factor = factor; }
    void set_shear(double shear) { setting_.shear = shear; }
    bool fixed_font_too_coarse(double height, double width_ratio) const;
    /// The size step whose line width the strokes of the letters take.
    int line_step() const;
    kit::Workstation& with_fixed_font() const;
    TextPlacement placed_at(Point anchor) const;

    Device& device_;
    FontLibrary& fonts_;
    double base_size_;
    ViewScale view_;

    int font_ = fixed_font;
    const StrokeFont* stroke_ = nullptr; ///< Null for the fixed font.
    /// A stroke font stands in for the fixed font, which is too coarse for the style; the fixed font is to be taken
    /// back at the next style.
    bool refit_font_ = false;
    TextHeights heights_;
    FontProportions proportions_;

    TextStyle style_{.colour = 1, .size = 4};
    Heading direction_ = Heading::Right;
    Typesetting setting_;
    int angle_ = 0;
    double ratio_ = 1; ///< From a nominal height to the one drawn.
    int plane_sign_ = 1;
};

} // namespace nuv::grafwin
