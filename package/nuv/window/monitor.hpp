#pragma once

#include "package/nuv/display/frame.hpp"

#include <SDL.h>
#include <memory>

namespace nuv::package {

/// The desktop window that shows the display, text and graphics alike, in the proportions 4:3.
class Monitor {
public:
    /// Throws `Failure` when there is no desktop.
    Monitor();

    /// Brings the window up to date. Only the rows that have changed are sent to it.
    void show(const Frame& frame);
    /// Paints the whole window again, after it was uncovered or resized.
    void repaint();

    bool mouse_captured() const { return captured_; }
    void capture_mouse(bool captured);

private:
    struct Library {
        Library();
        ~Library();
    };

    void paint(int first_row, int end_row);

    Library library_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
    Frame shown_;
    bool captured_ = false;
};

} // namespace nuv::package
