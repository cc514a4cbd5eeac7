#pragma once

#include "grafwin/render/canvas.hpp"
#include "grafwin/render/text/rich/run_layout.hpp"
#include "records/draw_objects.hpp"

namespace nuv::grafwin {

/// The text of a drawing object, laid out on the device at the view scale in force. It leaves the canvas's own text
/// state alone.
class RichText {
public:
    /// `graph` is the one whose legend symbols the text may show.
    RichText(Canvas& canvas, const SharedRecord& graph, std::string_view text, const TextAttributes& attributes,
             Point anchor);

    /// The text without the codes that mean nothing where they stand, and where those stood in the text given.
    const std::string& text() const { return text_; }
    std::span<const int> removed_codes() const { return removed_; }
    std::span<const TextRunNode> runs() const { return runs_; }
    /// Whether anything in the text takes room.
    bool has_text() const { return box_.has_value(); }
    /// The base line's angle in tenths of a degree.
    int angle() const { return angle_; }

    /// The two frames. Without text both shrink to the anchor.
    Quad box_frame() const;
    Ellipse ellipse_frame() const;
    /// The upright rectangle round a frame, which must lie on the page for the text to fit; a text without a frame
    /// keeps the room of a box.
    Rect frame_fit(TextFrame frame) const;

    /// The box of the character at a position. At the end it is that of a blank, and at a code that of a dot.
    Quad cursor_box(int position) const;

    /// Draws the letters, the legend symbols and the bars.
    void text_draw_runs() const;

private:
    TextLayer sized(int size) const;
    double advance(std::string_view text, int size) const;
    RealPoint alignment_point() const;
    Point on_device(RealPoint point) const;
    Quad on_device(const TextBox& box) const;

    Canvas& canvas_;
    const SharedRecord& graph_;
    std::string text_;
    TextAttributes attributes_;
    Point anchor_;
    TextLayer pen_;
    int angle_ = 0;
    std::vector<TextRunNode> runs_;
    std::vector<int> removed_;
    std::optional<TextBox> box_;
    RealPoint anchored_; ///< The point of the text's own frame that lies on the anchor.
};

} // namespace nuv::grafwin
