#pragma once

#include "grafwin/render/break_check.hpp"
#include "grafwin/render/device/device.hpp"
#include "grafwin/render/device/drawing_area.hpp"
#include "grafwin/render/device/markers.hpp"
#include "grafwin/render/text/text_layer.hpp"
#include "records/shared_record.hpp"

namespace nuv::grafwin {

/// An open device and all that draws on it. It lives from entering graphics mode until leaving it.
class Canvas {
public:
    /// Opens the device of the record's `print_request`, with its page options and its font.
    /// Throws `kit::Failure` or `FatalError`.
    Canvas(const SharedRecord& record, BreakCheck& breaks);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Device device;
    const DrawingArea area;
    Markers markers;
    FontLibrary fonts;
    TextLayer text;

    /// The view scale in force, which `ScopedViewScale` changes.
    ViewScale scale() const { return scale_; }
    /// The gaps at that scale.
    const ViewLengths& lengths() const { return lengths_; }

    /// Throws `UserBreak` when Ctrl+C was pressed. Long drawings call it now and then.
    void check_user_break() { breaks_.check_user_break(); }
    /// For the drawings that wait for the user.
    KeySource& keys() { return breaks_.keys(); }

private:
    friend class ScopedViewScale;

    /// Multiplies the view scale by the factors, one level more.
    void view_scale_push(ViewScale factors);
    /// Goes back to the scale in force before the last push.
    void view_scale_pop(ViewScale before);
    /// Sizes texts, markers, lines and gaps for a view scale.
    void view_scale_apply(ViewScale scale);

    BreakCheck& breaks_;
    ViewScale scale_;
    int scale_levels_ = 0; ///< How many `ScopedViewScale` are in force.
    ViewLengths lengths_;
};

/// Multiplies the view scale, and with it the sizes of texts, markers, lines and gaps, for as long as it lives.
/// A change of scale resets the text style.
class [[nodiscard]] ScopedViewScale {
public:
    /// Ends the program with `ErrorNumber::ViewScale` unless both factors are positive, and with
    /// `ErrorNumber::PageArea` when five are in force already.
    ScopedViewScale(Canvas& canvas, ViewScale factors);
    ~ScopedViewScale();
    ScopedViewScale(const ScopedViewScale&) = delete;
    ScopedViewScale& operator=(const ScopedViewScale&) = delete;

private:
    Canvas& canvas_;
    ViewScale before_;
};

} // namespace nuv::grafwin
