#pragma once

#include "common/forms/markup.hpp"
#include "grafwin/render/device/scoped.hpp"
#include "grafwin/window/dialog/dialog_screen.hpp"

#include <optional>

namespace nuv::grafwin {

/// Whether a thin line runs round a dialog.
enum class DialogFrame { Line, None };

/// The picture of a dialog: lines of mark-up in a box that covers a part of the graph while it is open.
class DialogPanel {
public:
    DialogPanel(const DialogScreen& screen, const FormMarkup& lines, DialogFrame frame);

    /// Puts the upper left corner at a point, or as near as keeps the box on the screen. It must be closed.
    void place(Point top_left);
    Rect rect() const { return rect_; }
    /// The places of the fields, in reading order.
    const std::vector<FieldPlace>& fields() const { return text_.fields; }

    /// Saves the screen under the box and draws it.
    void open();
    /// Puts the screen back, as the destructor also does.
    void close() { under_.reset(); }

    /// Shows a text in a field, cut to its width.
    void paint_field(int field, std::string_view text, Attribute colours);
    /// Reverses one character of a field that was just painted in these colours.
    void paint_cursor(int field, int position, Attribute colours);

private:
    Size padding() const;
    Rect cells(int row, int column, int count) const;
    void draw_row(int row);

    DialogScreen screen_;
    FormText text_;
    DialogFrame frame_;
    Rect rect_;
    std::optional<SavedScreen> under_;
};

} // namespace nuv::grafwin
