/*
 * Shows frames of palette pixels in a resizable SDL window, scaled to 4:3 with black borders.
 * `show` compares a new frame with the last one and passes the span of changed rows to `paint`,
 * which scales that band and copies it to the window. `repaint` does the whole picture from the
 * stored frame, so it needs no new one. Scaling weighs source pixels by the area they cover, first
 * down the rows and then across the columns.
 */
#include "package/nuv/window/monitor.hpp"

#include "package/nuv/supervisor/supervisor.hpp"

#include <algorithm>

namespace nuv::package {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The largest 4:3 rectangle in the middle of an area.
SDL_Rect fit_into(int width, int height) {
    // Whichever side is scarcer decides: 1000 by 600 gives a width of 800 and a height of 600,
    // with 100 pixels free on the left.
    const int fitted_width = std::min(width, height * 4 / 3);
    const int fitted_height = fitted_width * 3 / 4;
    return {(width - fitted_width) / 2, (height - fitted_height) / 2, fitted_width, fitted_height};
}

SDL_Window* open_window() {
    // Room for the window's frame and title.
    constexpr int margin = 64;
    // These values stand if SDL cannot tell the bounds, and then give the full graphics size.
    SDL_Rect desktop{0, 0, machine::graphics_width + margin, machine::graphics_height + margin};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const SDL_Rect size = fit_into(std::min(desktop.w - margin, machine::graphics_width),
                                   std::min(desktop.h - margin, machine::graphics_height));
    SDL_Window* window =
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h, SDL_WINDOW_RESIZABLE);
    if (window == nullptr)
        throw Failure(std::string("cannot open a window: ") + SDL_GetError());
    return window;
}

/// The source pixels that one pixel of the scaled picture covers, with their shares of 256.
struct Coverage {
    // The first source pixel covered; the shares belong to it and its successors and add up to
    // 256.
    int first = 0;
    std::vector<int> shares;
};

/// Averaging over the covered area keeps one-pixel lines visible at every window size.
std::vector<Coverage> coverage(int source, int target) {
    std::vector<Coverage> result(target);
    for (int i = 0; i < target; ++i) {
        const int from = i * source;
        result[i].first = from / target;
        // Counted in units where a source pixel is `target` wide and a target pixel `source` wide.
        // Each share is the difference of two running totals, so rounding never spoils the sum.
        // Shrinking 3 pixels to 2 gives the first one shares 170 and 86 of pixels 0 and 1, and the
        // second one 85 and 171 of pixels 1 and 2.
        for (int pixel = from / target, given = 0; given < 256; ++pixel) {
            const int upto = std::min((pixel + 1) * target - from, source) * 256 / source;
            result[i].shares.push_back(upto - std::exchange(given, upto));
        }
    }
    return result;
}

/// Red, green and blue in lanes of 20 bits, so that one multiplication weighs all three.
std::array<std::uint64_t, 16> spread_palette() {
    std::array<std::uint64_t, 16> palette{};
    for (int colour = 0; colour < 16; ++colour) {
        const machine::Rgb rgb = machine::screen_colour(colour);
        // A lane has room to spare: 255 times 256 is 65280, which needs 16 of the 20 bits, so no
        // sum runs over into the next colour.
        palette[colour] = std::uint64_t{rgb.red} << 40 | std::uint64_t{rgb.green} << 20 | rgb.blue;
    }
    return palette;
}

void scale_row(const Frame& frame, const Coverage& down, std::span<const Coverage> across, Uint32* out) {
    constexpr std::uint64_t lanes = std::uint64_t{0xFF} << 40 | 0xFF << 20 | 0xFF;
    static const auto palette = spread_palette();
    std::vector<std::uint64_t> blended(frame.width);
    // The source rows lie one after another, so the pointer simply runs on from one covered row to
    // the next.
    const std::uint8_t* pixel = frame.pixels.data() + std::ptrdiff_t{down.first} * frame.width;
    for (const int share : down.shares)
        for (std::uint64_t& sum : blended)
            sum += palette[*pixel++ & 0xF] * share;
    for (const Coverage& column : across) {
        std::uint64_t sum = 0;
        // The shift takes the first weighting by 256 out again, and the mask removes bits that
        // slid in from the lane above. The second weighting is undone by the shifts of 48, 28 and
        // 8, which pick each lane's whole part.
        for (std::size_t i = 0; i < column.shares.size(); ++i)
            sum += (blended[column.first + i] >> 8 & lanes) * column.shares[i];
        *out++ = static_cast<Uint32>((sum >> 48 & 0xFF) << 16 | (sum >> 28 & 0xFF) << 8 | (sum >> 8 & 0xFF));
    }
}

} // namespace

Monitor::Library::Library() {
    // SDL would otherwise install its own handlers for SIGINT and SIGTERM, while `told_to_end`
    // relies on those of `watch_for_signals`.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Naming the drivers keeps SDL from falling back on one that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    const bool has_desktop = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (!has_desktop || SDL_Init(SDL_INIT_VIDEO) != 0)
        throw Failure("there is no display to open a window on; --script runs without one");
    // Has to be set before the first window surface is requested, as SDL chooses the kind of
    // surface then.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Monitor::Library::~Library() {
    SDL_Quit();
}

// `library_` is declared before `window_`, so SDL is running before the window opens and the
// window is gone before SDL quits.
Monitor::Monitor() : window_(open_window(), SDL_DestroyWindow) {
    SDL_SetWindowMinimumSize(window_.get(), machine::graphics_width / 4, machine::graphics_height / 4);
    // Also gives the window its first title.
    capture_mouse(false);
    // Without this there may be no text events, from which `KeyTranslator` gets ordinary
    // characters.
    SDL_StartTextInput();
}

void Monitor::capture_mouse(bool captured) {
    captured_ = captured;
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowTitle(window_.get(), captured ? "NUV:GRAPHICS - Ctrl+F10 lets go of the mouse"
                                               : "NUV:GRAPHICS - click to use the mouse");
}

void Monitor::show(const Frame& frame) {
    // A new height means a different layout, so comparing rows would make no sense. Frames of
    // equal height are taken to have equal width.
    if (frame.height != shown_.height) {
        shown_ = frame;
        repaint();
        return;
    }
    const auto same_row = [&](int row) {
        const std::ptrdiff_t start = std::ptrdiff_t{row} * frame.width;
        return std::equal(&frame.pixels[start], &frame.pixels[start] + frame.width, &shown_.pixels[start]);
    };
    // Unchanged rows are trimmed from both ends only: if rows 10 and 20 differ, rows 10 to 20 are
    // all painted.
    int first = 0;
    int end = frame.height;
    while (first < end && same_row(first))
        ++first;
    while (first < end && same_row(end - 1))
        --end;
    if (first < end) {
        shown_ = frame;
        paint(first, end);
    }
}

void Monitor::repaint() {
    if (SDL_Surface* surface = SDL_GetWindowSurface(window_.get()); surface != nullptr && shown_.height > 0) {
        // Clears the borders, which `paint` does not touch; the update of the whole window below
        // sends them too.
        SDL_FillRect(surface, nullptr, 0);
        paint(0, shown_.height);
        SDL_UpdateWindowSurface(window_.get());
    }
}

void Monitor::paint(int first_row, int end_row) {
    // Fetched anew each time, because resizing the window invalidates the old surface.
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface == nullptr)
        return;
    const SDL_Rect area = fit_into(surface->w, surface->h);
    // The top is rounded down and the bottom up, so partly covered window rows are included. With
    // 400 rows shown on 480, row 1 alone gives top 1 and bottom 3.
    const int top = first_row * area.h / shown_.height;
    const int bottom = (end_row * area.h + shown_.height - 1) / shown_.height;
    const Surface band(SDL_CreateRGBSurfaceWithFormat(0, area.w, bottom - top, 32, SDL_PIXELFORMAT_RGB888),
                       SDL_FreeSurface);
    if (!band)
        return;

    const auto across = coverage(shown_.width, area.w);
    const auto down = coverage(shown_.height, area.h);
    // `pitch` is in bytes and may include padding, hence the division by 4 to step in pixels.
    for (int row = top; row < bottom; ++row)
        scale_row(shown_, down[row], across, static_cast<Uint32*>(band->pixels) + (row - top) * band->pitch / 4);

    SDL_Rect place{area.x, area.y + top, area.w, bottom - top};
    // Converts to the window's pixel format and may clip `place`, which then names the area to
    // update.
    SDL_BlitSurface(band.get(), nullptr, surface, &place);
    SDL_UpdateWindowSurfaceRects(window_.get(), &place, 1);
}

} // namespace nuv::package
