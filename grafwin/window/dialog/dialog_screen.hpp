#pragma once

#include "common/forms/colours.hpp"
#include "grafwin/render/canvas.hpp"

namespace nuv::grafwin {

/// What the dialogs over a graph share.
struct DialogScreen {
    Device& device;
    KeySource& keys;
    Size cell; ///< The room of one character.
    /// As for a text-mode form, but each half of an attribute is a colour of the graphics kit.
    FormColours colours;

    /// The point so many characters from the screen's left edge and so many lines above its bottom.
    Point at(int columns, int lines) const { return {columns * cell.width, lines * cell.height}; }
    /// The left edge that centres a dialog of so many characters.
    int centred(int columns) const;
    /// The top edge of a one-line dialog that stands on the bottom of the screen.
    int bottom_line() const;
};

/// Measures the screen, and takes the user's screen colours when the display has colours.
DialogScreen gdlg_setup(Canvas& canvas, const SharedRecord& record);

} // namespace nuv::grafwin
